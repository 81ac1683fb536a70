/*
 * Tests StarInfoText, which reads one record directly from the Windows copy of the catalogue under
 * a device root. It formats the padded name, right ascension, declination, magnitude and either
 * "Multiple star" or "*", or returns "File Error!" when the file or the record cannot serve. Each
 * case writes a recognisable catalogue with one record replaced by PutRecord, then rewrites the
 * file. Each call therefore reads the file as it currently stands rather than any loaded copy.
 */
#include "engine/star_info.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/tests/catalogue_test_support.h"

namespace {

void PutRecord(std::string& catalogue, int index, const char* name, float magnitude, float ra, float dec) {
    StarFileRecord record;
    // The name is padded with spaces and copied without a terminator, at most kStarNameLength
    // characters, as the file stores it.
    record.name.fill(' ');
    std::string(name).copy(record.name.data(), kStarNameLength);
    record.magnitude = magnitude;
    record.rightAscension = ra;
    record.declination = dec;
    EncodeStarFileRecord(record, std::span<uint8_t, kStarRecordBytes>(
                                     reinterpret_cast<uint8_t*>(catalogue.data()) + index * kStarRecordBytes,
                                     kStarRecordBytes));
}

struct InfoCase {
    const char* name;
    float magnitude;
    float ra;
    float dec;
    const char* expected;
};

TEST(StarInfoText, DescribesNamePositionMagnitudeAndMultiplicity) {
    // The name fills a 14-column field. Right ascension and declination minutes are truncated,
    // e.g. 89.264° gives 89:15 and 2.53 h gives 02:31. A magnitude of 1000 or more is shown less
    // 1000, so 999 becomes -1.00 with "Multiple star". Whole degrees are printed unpadded except
    // for a zero part, e.g. -0.5 gives -00:30 but -5.5 gives -5:30.
    const InfoCase cases[] = {
        {"9Alp CMa", 1001.5f, 6.7524724f, -16.75f, "9Alp CMa      R:06:45 D:-16:45\n\rMag: 1.50 Multiple star"},
        {"9Alp CMa", 1.5f, 6.7524724f, -16.75f, "9Alp CMa      R:06:45 D:-16:45\n\rMag: 1.50 *"},
        // Between -1 and 0 degrees the sign is shown although the whole part is 0.
        {"HR 2", 6.29f, 0.0843889f, -0.5f, "HR 2          R:00:05 D:-00:30\n\rMag: 6.29 *"},
        {"North", 6.29f, 23.99f, 0.5f, "North         R:23:59 D:00:30\n\rMag: 6.29 *"},
        {"South", -0.72f, 12.0f, -5.5f, "South         R:12:00 D:-5:30\n\rMag: -0.72 *"},
        {"Pole", 999.0f, 2.53f, 89.264f, "Pole          R:02:31 D:89:15\n\rMag: -1.00 Multiple star"},
        {"Exact", 3.0f, 6.0f, -1.0f, "Exact         R:06:00 D:-1:00\n\rMag: 3.00 *"},
    };
    TemporaryDevice device;
    for (const InfoCase& c : cases) {
        std::string catalogue = RecognisableCatalogue();
        PutRecord(catalogue, 4321, c.name, c.magnitude, c.ra, c.dec);
        device.WriteFile("Windows/starcatalog.dat", catalogue);
        EXPECT_EQ(StarInfoText(device.root, 4321), c.expected) << c.name << " " << c.dec;
    }
}

TEST(StarInfoText, ReadsTheRecordOfTheIndexFromTheShippedCatalogue) {
    TemporaryDevice device;
    device.WriteFile("Windows/starcatalog.dat", ShippedCatalogueBytes());
    // Sirius's -16°42'58" shows as -16:42 because seconds are dropped, not rounded.
    EXPECT_EQ(StarInfoText(device.root, 0), "9Alp CMa      R:06:45 D:-16:42\n\rMag: -1.46 Multiple star");
    EXPECT_EQ(StarInfoText(device.root, 6862), "HR 2          R:00:05 D:-00:30\n\rMag: 6.29 *");
    EXPECT_EQ(StarInfoText(device.root, 9095), "41The1Ori     R:05:35 D:-5:23\n\rMag: 7.96 Multiple star");
}

TEST(StarInfoText, FileErrorWhenTheWindowsCopyCannotServeTheIndex) {
    TemporaryDevice device;
    EXPECT_EQ(StarInfoText(device.root, 0), "File Error!");  // no catalogue at all

    device.WriteFile("Storage Card/starcatalog.dat", RecognisableCatalogue());
    EXPECT_EQ(StarInfoText(device.root, 0), "File Error!");  // the storage card is never read

    // A file one record short is rejected as a whole, even for index 0, which it does hold.
    device.WriteFile("Windows/starcatalog.dat", RecognisableCatalogue(kStarCount - 1));
    EXPECT_EQ(StarInfoText(device.root, 0), "File Error!");  // not a whole catalogue
    EXPECT_EQ(StarInfoText(device.root, 9095), "File Error!");

    device.WriteFile("Windows/starcatalog.dat", RecognisableCatalogue());
    EXPECT_EQ(StarInfoText(device.root, -1), "File Error!");
    EXPECT_EQ(StarInfoText(device.root, kStarCount), "File Error!");
    // In the recognisable catalogue, record i is named "S" followed by i, padded with spaces.
    EXPECT_EQ(StarInfoText(device.root, 9095).substr(0, 12), "S9095       ");
}

TEST(StarInfoText, NamesOfEightBitCharactersReadAsLatin1) {
    TemporaryDevice device;
    std::string catalogue = RecognisableCatalogue();
    PutRecord(catalogue, 7, "\xe9toile", 2.0f, 3.0f, -4.0f);
    device.WriteFile("Windows/starcatalog.dat", catalogue);
    // The byte 0xE9 is taken as Latin-1 and comes out as its two-byte UTF-8 form.
    EXPECT_EQ(StarInfoText(device.root, 7).substr(0, 7), "\xc3\xa9toile");
}

// The file may be replaced while the program runs: a record that is no star is not described.
TEST(StarInfoText, FileErrorForARecordThatIsNoStar) {
    // Each record breaks one rule: a huge magnitude, a right ascension far beyond 24 h, an
    // infinite declination, or a name of only spaces.
    const struct {
        const char* name;
        float magnitude;
        float ra;
        float dec;
    } damaged[] = {
        {"Big", 7.6015237e34f, 3.0f, 4.0f},
        {"Far", 1.0f, 3e9f, 4.0f},
        {"Pole", 1.0f, 3.0f, -std::numeric_limits<float>::infinity()},
        {"", 1.0f, 3.0f, 4.0f},
    };
    for (const auto& record : damaged) {
        TemporaryDevice device;
        std::string catalogue = RecognisableCatalogue();
        PutRecord(catalogue, 7, record.name, record.magnitude, record.ra, record.dec);
        device.WriteFile("Windows/starcatalog.dat", catalogue);
        EXPECT_EQ(StarInfoText(device.root, 7), "File Error!") << record.name;
        // The error is per record: neighbouring record 8 is still described.
        EXPECT_EQ(StarInfoText(device.root, 8).substr(0, 2), "S8") << record.name;
    }
    TemporaryDevice zeros;
    zeros.WriteFile("Windows/starcatalog.dat", std::string(kStarCatalogueBytes, '\0'));
    EXPECT_EQ(StarInfoText(zeros.root, 0), "File Error!");
}

}  // namespace
