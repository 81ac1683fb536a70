/*
 * Tests loading, checking and positioning of the star catalogue. The shipped byte file is decoded
 * record by record and checked for its layout, its sort order and its field ranges.
 * LoadStarCatalogue runs against temporary device directories that hold a Windows copy, a
 * storage-card copy, both or neither, some whole and some with one damaged record. PositionStars
 * is checked for how many stars each display level covers, when the cached apparent-place
 * trigonometry is worked out again, and the horizontal places it stores. ShippedRecord and
 * CatalogueWithDamage both address one fixed-size record at index * kStarRecordBytes, so every
 * test goes through the same encode and decode pair.
 */
#include "engine/star_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/coordinates.h"
#include "engine/tests/catalogue_test_support.h"

namespace {

// Slices kStarRecordBytes at offset index * kStarRecordBytes and decodes them. The index is not
// checked, so callers keep it within 0..kStarCount-1.
StarFileRecord ShippedRecord(int index) {
    const std::span<const uint8_t> bytes = ShippedStarCatalogue();
    return DecodeStarFileRecord(
        std::span<const uint8_t, kStarRecordBytes>(bytes.data() + index * kStarRecordBytes, kStarRecordBytes));
}

// Copies the fixed-width name byte for byte. Padding spaces are kept, so the expected names below
// carry their trailing blanks, e.g. "Alp Car    ".
std::string NameOf(const StarFileRecord& record) { return std::string(record.name.begin(), record.name.end()); }

TEST(ShippedStarCatalogue, IsOneFileOfFixedLittleEndianRecordsWithSiriusFirst) {
    const std::span<const uint8_t> bytes = ShippedStarCatalogue();
    // An exact byte count pins the file to whole records with nothing before or after them.
    ASSERT_EQ(bytes.size(), 218304u);
    // Sirius: name, colour class 2 (A1V), magnitude -1.46 + 1000 (multiple: ADS 5423),
    // RA 6h45m08.9s, Dec -16°42'58" as little-endian floats.
    const std::vector<uint8_t> sirius = {'9',  'A',  'l',  'p',  ' ',  'C',  'M',  'a',  ' ',  ' ',  ' ',  0x02,
                                         0x8f, 0xa2, 0x79, 0x44, 0x41, 0x14, 0xd8, 0x40, 0x98, 0xba, 0x85, 0xc1};
    // Raw bytes are compared rather than a decoded record, so the on-disk field order and byte
    // order are checked independently of DecodeStarFileRecord.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 24), sirius);

    const StarFileRecord canopus = ShippedRecord(1);
    EXPECT_EQ(NameOf(canopus), "Alp Car    ");
    EXPECT_EQ(canopus.colourClass, 3);                // F0II
    EXPECT_FLOAT_EQ(canopus.magnitude, -0.72f);       // single star: stored as is
    EXPECT_NEAR(canopus.rightAscension, 6.399194, 1e-5);
    EXPECT_NEAR(canopus.declination, -52.695833, 1e-5);
}

TEST(ShippedStarCatalogue, IsSortedFromBrightestToFaintestWithValidClasses) {
    float previous = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < kStarCount; ++i) {
        const StarFileRecord record = ShippedRecord(i);
        // The stored magnitude is passed through VisualMagnitude first. Comparing stored values
        // directly would put every multiple star, stored with its mark, after all the single
        // stars.
        const float magnitude = VisualMagnitude(record.magnitude);
        // The 1e-3 slack lets stars of equal magnitude, rounded differently as floats, pass in
        // either order.
        EXPECT_GE(magnitude + 1e-3f, previous) << "record " << i;
        previous = magnitude;
        EXPECT_LE(record.colourClass, kOtherColourClass) << "record " << i;
        // Right ascension must lie in the half-open range [0, 24) hours; declination must be at
        // most 90 degrees either side.
        EXPECT_GE(record.rightAscension, 0.0f);
        EXPECT_LT(record.rightAscension, 24.0f);
        EXPECT_LE(std::fabs(record.declination), 90.0f);
    }
    // Index kStarCount - 1, the faintest record, is the last one in the file.
    EXPECT_EQ(NameOf(ShippedRecord(kStarCount - 1)), "41The1Ori  ");
}

TEST(ShippedStarCatalogue, NamelessStarCarriesItsCatalogueNumber) {
    // HR 2 has no Flamsteed or Bayer name, spectral type gG9, no multiple-star mark.
    const StarFileRecord record = ShippedRecord(6862);
    EXPECT_EQ(NameOf(record), "HR 2       ");
    EXPECT_EQ(record.colourClass, 4);
    EXPECT_FLOAT_EQ(record.magnitude, 6.29f);
    EXPECT_NEAR(record.declination, -0.503056, 1e-5);
}

TEST(BrightnessClass, FollowsTheIndexInTheSortedCatalogue) {
    struct Case {
        int index;
        int brightnessClass;
    };
    // Each pair gives the last index of one class and the first of the next. For example, 47 is
    // still class 1 and 48 starts class 2.
    for (const Case c : {Case{0, 0}, {14, 0}, {15, 1}, {47, 1}, {48, 2}, {169, 2}, {170, 3}, {512, 3}, {513, 4},
                         {1603, 4}, {1604, 5}, {5022, 5}, {5023, 6}, {9045, 6}, {9046, 7}, {9095, 7}})
        EXPECT_EQ(BrightnessClass(c.index), c.brightnessClass) << "index " << c.index;
}

TEST(StarDataStatus, TextsForTheAboutBox) {
    EXPECT_EQ(StarDataStatusText(kStarDataNone), "Stardata: Fail");
    EXPECT_EQ(StarDataStatusText(kStarDataDevice), "Stardata: OK");
    EXPECT_EQ(StarDataStatusText(kStarDataStorageCard), "Stardata: OKCF");
}

// Which catalogue files a device holds, and what loading makes of them.
struct LoadCase {
    const char* description;
    // Any count other than kStarCount writes a file of the wrong size, which tests that loading
    // accepts only whole catalogues.
    std::size_t windowsRecords;      // 0: no file
    std::size_t storageCardRecords;  // 0: no file
    int expectedStatus;
};

class LoadStarCatalogueTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadStarCatalogueTest, PicksTheFirstWholeCatalogue) {
    const LoadCase& c = GetParam();
    TemporaryDevice device;
    // The two copies differ so the test can tell which one was read.
    if (c.windowsRecords) device.WriteFile("Windows/starcatalog.dat", RecognisableCatalogue(c.windowsRecords));
    // Byte kStarColourClassOffset lies in record 0, so only that record's colour class becomes 6.
    // This lets StarColourClass(catalogue, 0) tell the card copy (6) from the Windows copy (0).
    if (c.storageCardRecords) {
        std::string card = RecognisableCatalogue(c.storageCardRecords);
        card[kStarColourClassOffset] = 6;
        device.WriteFile("Storage Card/starcatalog.dat", card);
    }
    StarCatalogue catalogue;
    // The return value is true exactly when some copy was loaded, which the expected status tells.
    EXPECT_EQ(LoadStarCatalogue(catalogue, device.root), c.expectedStatus != kStarDataNone);
    EXPECT_EQ(catalogue.status, c.expectedStatus);
    EXPECT_FALSE(catalogue.outOfMemory);
    if (c.expectedStatus == kStarDataNone) return;
    // RecognisableCatalogue encodes each index in its record: colour class i % 8, right ascension
    // i / 1000 hours and declination -i / 100 degrees. For example, 1234 gives 1.234 h and
    // -12.34°.
    EXPECT_EQ(StarColourClass(catalogue, 0), c.expectedStatus == kStarDataDevice ? 0 : 6);
    EXPECT_EQ(StarColourClass(catalogue, 9095), 9095 % 8);
    EXPECT_FLOAT_EQ(catalogue.stars[1234].rightAscension, 1.234f);
    EXPECT_FLOAT_EQ(catalogue.stars[1234].declination, -12.34f);
}

// A Windows copy of the right size wins even when the card also has one. A Windows file one record
// short or one record long is passed over for the card. With no whole file anywhere, the status is
// kStarDataNone. Each case is named after its description.
INSTANTIATE_TEST_SUITE_P(
    Devices, LoadStarCatalogueTest,
    ::testing::Values(LoadCase{"Neither", 0, 0, kStarDataNone}, LoadCase{"WindowsOnly", kStarCount, 0, kStarDataDevice},
                      LoadCase{"Both", kStarCount, kStarCount, kStarDataDevice},
                      LoadCase{"StorageCardOnly", 0, kStarCount, kStarDataStorageCard},
                      LoadCase{"WindowsShortFallsBackToCard", kStarCount - 1, kStarCount, kStarDataStorageCard},
                      LoadCase{"WindowsLongFallsBackToCard", kStarCount + 1, kStarCount, kStarDataStorageCard},
                      LoadCase{"OnlyShortFiles", 100, 9000, kStarDataNone},
                      LoadCase{"OneRecordOnly", 1, 0, kStarDataNone}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.description; });

// One record of a whole catalogue changed; every other record stays recognisable.
std::string CatalogueWithDamage(int index, const std::function<void(StarFileRecord&)>& damage) {
    // Decoding, changing and re-encoding touches only the chosen record's kStarRecordBytes; every
    // other record keeps its recognisable values.
    std::string bytes = RecognisableCatalogue();
    const std::span<uint8_t, kStarRecordBytes> record(reinterpret_cast<uint8_t*>(bytes.data()) + index * kStarRecordBytes,
                                                      kStarRecordBytes);
    StarFileRecord decoded = DecodeStarFileRecord(record);
    damage(decoded);
    EncodeStarFileRecord(decoded, record);
    return bytes;
}

TEST(LoadStarCatalogue, AWholeFileWithValuesThatAreNoStarIsCorrupt) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* description;
        int index;
        std::function<void(StarFileRecord&)> damage;
    };
    // Each case breaks one rule: a non-finite or out-of-range coordinate, a magnitude no star has
    // (including 950, a marked value that gives no star magnitude), a colour class above
    // kOtherColourClass, or a name of only spaces or zero bytes.
    const Case cases[] = {
        {"NaN right ascension", 5000, [&](StarFileRecord& r) { r.rightAscension = kNaN; }},
        {"infinite declination", 0, [&](StarFileRecord& r) { r.declination = -kInfinity; }},
        {"right ascension of 25 hours", 17, [](StarFileRecord& r) { r.rightAscension = 25.0f; }},
        {"negative right ascension", 1, [](StarFileRecord& r) { r.rightAscension = -0.5f; }},
        {"declination beyond the pole", 9095, [](StarFileRecord& r) { r.declination = 90.5f; }},
        {"NaN magnitude", 3, [&](StarFileRecord& r) { r.magnitude = kNaN; }},
        {"magnitude of no star", 4, [](StarFileRecord& r) { r.magnitude = 1.0e30f; }},
        {"multiple-star mark on no magnitude", 6, [](StarFileRecord& r) { r.magnitude = 950.0f; }},
        {"colour class 8", 9095, [](StarFileRecord& r) { r.colourClass = 8; }},
        {"colour class 255", 100, [](StarFileRecord& r) { r.colourClass = 255; }},
        {"blank name", 2, [](StarFileRecord& r) { r.name.fill(' '); }},
        {"name of zero bytes", 9000, [](StarFileRecord& r) { r.name.fill('\0'); }},
        {"record of zeros", 8, [](StarFileRecord& r) { r = StarFileRecord{}; }},
    };
    for (const Case& c : cases) {
        // The damaged copy is skipped for the storage card's, as a file of the wrong size is.
        TemporaryDevice device;
        // One damaged record makes the whole Windows file rejected, so the card copy, marked with
        // class 6 in record 0, is loaded instead.
        device.WriteFile("Windows/starcatalog.dat", CatalogueWithDamage(c.index, c.damage));
        std::string card = RecognisableCatalogue();
        card[kStarColourClassOffset] = 6;
        device.WriteFile("Storage Card/starcatalog.dat", card);
        StarCatalogue catalogue;
        EXPECT_TRUE(LoadStarCatalogue(catalogue, device.root)) << c.description;
        EXPECT_EQ(catalogue.status, kStarDataStorageCard) << c.description;
        EXPECT_EQ(StarColourClass(catalogue, 0), 6) << c.description;

        // Alone it gives no stars, and a block loaded before keeps its stars.
        TemporaryDevice alone;
        alone.WriteFile("Windows/starcatalog.dat", CatalogueWithDamage(c.index, c.damage));
        // The same catalogue object is reused. A failed load sets the status to kStarDataNone but
        // leaves the previously loaded block in place, so record 0 still reads class 6 and record
        // 5000 still reads 5.0 h.
        EXPECT_FALSE(LoadStarCatalogue(catalogue, alone.root)) << c.description;
        EXPECT_EQ(catalogue.status, kStarDataNone) << c.description;
        EXPECT_EQ(StarColourClass(catalogue, 0), 6) << c.description;
        EXPECT_FLOAT_EQ(catalogue.stars[5000].rightAscension, 5.0f) << c.description;
    }
}

TEST(LoadStarCatalogue, AFileOfZerosIsNoCatalogue) {
    TemporaryDevice device;
    // The file has the exact size but fails the record checks, so size alone is not enough to
    // accept it.
    device.WriteFile("Windows/starcatalog.dat", std::string(kStarCatalogueBytes, '\0'));
    StarCatalogue catalogue;
    EXPECT_FALSE(LoadStarCatalogue(catalogue, device.root));
    EXPECT_EQ(StarDataStatusText(catalogue.status), "Stardata: Fail");
}

TEST(LoadStarCatalogue, ValuesAtTheEdgesOfTheirRangesAreStars) {
    TemporaryDevice device;
    // Each limit is inclusive at load time. A right ascension of exactly 24.0 passes here,
    // although the shipped file keeps below it. So do -90 degrees, a marked multiple-star
    // magnitude and kOtherColourClass.
    std::string bytes = CatalogueWithDamage(0, [](StarFileRecord& r) {
        r.rightAscension = 24.0f;
        r.declination = -90.0f;
        r.magnitude = 1000.0f - 1.46f;  // a multiple star
        r.colourClass = kOtherColourClass;
    });
    device.WriteFile("Windows/starcatalog.dat", bytes);
    StarCatalogue catalogue;
    EXPECT_TRUE(LoadStarCatalogue(catalogue, device.root));
    EXPECT_EQ(catalogue.status, kStarDataDevice);
}

TEST(LoadStarCatalogue, FindsTheFileWhateverTheCaseOfItsPath) {
    TemporaryDevice device;
    // Directory and file names are matched without regard to case.
    device.WriteFile("WINDOWS/StarCatalog.DAT", RecognisableCatalogue());
    StarCatalogue catalogue;
    EXPECT_TRUE(LoadStarCatalogue(catalogue, device.root));
    EXPECT_EQ(catalogue.status, kStarDataDevice);
}

TEST(LoadStarCatalogue, LoadsTheUserObjectsFirst) {
    TemporaryDevice device;
    std::string text;
    // Each line is a name, a right ascension and a declination separated by spaces.
    for (int i = 0; i < kUserObjectCount; ++i) text += "Object" + std::to_string(i) + " 1.5 -20\n";
    device.WriteFile("Windows/nx-user.txt", text);
    StarCatalogue catalogue;
    // The user objects are read before the star file is checked, so they stay available when the
    // star load fails.
    EXPECT_FALSE(LoadStarCatalogue(catalogue, device.root));  // no stars, but the objects are there
    EXPECT_TRUE(catalogue.userObjects.available);
    EXPECT_EQ(UserObjectAt(catalogue.userObjects, 9).name, "Object9");
}

TEST(ReleaseStarCatalogue, FreesTheBlockOnce) {
    TemporaryDevice device;
    device.WriteFile("Windows/starcatalog.dat", RecognisableCatalogue());
    StarCatalogue catalogue;
    ASSERT_TRUE(LoadStarCatalogue(catalogue, device.root));
    // The second release returns false because the block is already gone.
    EXPECT_TRUE(ReleaseStarCatalogue(catalogue));
    EXPECT_FALSE(ReleaseStarCatalogue(catalogue));
    // Once the block is released, StarColourClass returns 0 even for a valid index, and
    // PositionStars must just return.
    EXPECT_EQ(StarColourClass(catalogue, 9095), 0);
    PositionStars(catalogue, kMaxStarDisplayLevel, true, TimeBaseAt(1.0, 45.0));  // nothing to position
}

class PositionStarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        device.WriteFile("Windows/starcatalog.dat", ShippedCatalogueBytes());
        ASSERT_TRUE(LoadStarCatalogue(catalogue, device.root));
    }
    // Number of leading stars positioned; stars after them must be untouched.
    int PositionedCount(int level, bool smartStar) {
        // Every star's up is marked NaN, the stars are positioned, and the leading stars that
        // received a value are counted. The helper returns -1 if any later star was written, so a
        // count proves that positioning covers exactly a prefix of the brightness-sorted
        // catalogue.
        for (int i = 0; i < kStarCount; ++i) catalogue.stars[i].up = kUntouched;
        PositionStars(catalogue, level, smartStar, time);
        int count = 0;
        while (count < kStarCount && !std::isnan(catalogue.stars[count].up)) ++count;
        for (int i = count; i < kStarCount; ++i)
            if (!std::isnan(catalogue.stars[i].up)) return -1;
        return count;
    }
    // NaN serves as the mark because a positioned star always gets a number and NaN compares
    // unequal to everything.
    static constexpr float kUntouched = std::numeric_limits<float>::quiet_NaN();
    TemporaryDevice device;
    StarCatalogue catalogue;
    // Sidereal time 5.5 h at latitude 48.2° N, the values the Sirius check below relies on.
    TimeBase time = TimeBaseAt(5.5, 48.2);
};

TEST_F(PositionStarsTest, PositionsTheStarsOfTheDisplayLevel) {
    const int expected[] = {14, 47, 169, 512, 1603, 5022, 9045, 9095};
    for (int level = 0; level <= kMaxStarDisplayLevel; ++level) {
        EXPECT_EQ(StarCountForLevel(level), expected[level]);
        EXPECT_EQ(PositionedCount(level, false), expected[level]) << "level " << level;
        // With smartStar set, every star is positioned whatever the level.
        EXPECT_EQ(PositionedCount(level, true), kStarCount) << "level " << level;
    }
    // Levels outside 0..kMaxStarDisplayLevel position no star, with smartStar or without it.
    EXPECT_EQ(PositionedCount(-1, true), 0);
    EXPECT_EQ(PositionedCount(8, false), 0);
}

// The apparent places are worked out when the date moves by more than a day, not at
// every positioning: the clock's ticks within a day only turn the sky.
TEST_F(PositionStarsTest, WorksOutTheApparentPlacesOnlyWhenTheDateMoves) {
    // RefreshApparentPlaceFrame updates time.apparentFrame. PositionStars then copies that frame
    // into catalogue.trigFrame when it works out the cache.
    RefreshApparentPlaceFrame(time);
    PositionStars(catalogue, kMaxStarDisplayLevel, true, time);
    const double firstSine = catalogue.trig[0].sinDeclination;
    EXPECT_EQ(catalogue.trigFrame.centuries, time.apparentFrame.centuries);

    // Half a day is within the one-day threshold, so the frame stays the same and the cached sines
    // must be reused as they are.
    time.centuries += 0.5 / kDaysPerCentury;
    EXPECT_FALSE(RefreshApparentPlaceFrame(time));
    // 2.0 can never be a sine, so it survives only if PositionStars skips the recomputation.
    catalogue.trig[0].sinDeclination = 2.0;  // a mark: kept unless worked out again
    PositionStars(catalogue, kMaxStarDisplayLevel, true, time);
    EXPECT_EQ(catalogue.trig[0].sinDeclination, 2.0);

    // Ten centuries.
    time.centuries += 10.0;  // a thousand years on: precession moves Sirius by degrees
    EXPECT_TRUE(RefreshApparentPlaceFrame(time));
    PositionStars(catalogue, kMaxStarDisplayLevel, true, time);
    EXPECT_NE(catalogue.trig[0].sinDeclination, 2.0);
    EXPECT_GT(std::abs(catalogue.trig[0].sinDeclination - firstSine), 0.01);
    EXPECT_EQ(catalogue.trigFrame.centuries, time.apparentFrame.centuries);
}

// Positioning the brightest stars works out their places alone; a fainter star's place,
// asked for all the same, is the one a positioning of every star gives.
TEST_F(PositionStarsTest, AStarBeyondThosePositionedHasItsPlaceAllTheSame) {
    // catalogue.trigCount holds how many leading stars have cached trigonometry, here only those
    // of level 1.
    PositionStars(catalogue, 1, false, time);
    EXPECT_EQ(catalogue.trigCount, StarCountForLevel(1));
    std::vector<Horizontal> few;
    // Indexes 47, 5000 and 9095 lie beyond the 47 cached stars of level 1, so StarPlace must work
    // out their places without the cache.
    for (const int i : {0, 46, 47, 5000, 9095}) few.push_back(StarPlace(catalogue, i));
    PositionStars(catalogue, kMaxStarDisplayLevel, true, time);
    EXPECT_EQ(catalogue.trigCount, kStarCount);
    int next = 0;
    for (const int i : {0, 46, 47, 5000, 9095}) {
        const Horizontal all = StarPlace(catalogue, i);
        // The test requires exact equality, not nearness: both paths must run the same arithmetic.
        EXPECT_EQ(few[next].altitude, all.altitude) << i;
        EXPECT_EQ(few[next].azimuth, all.azimuth) << i;
        ++next;
    }
}

TEST_F(PositionStarsTest, StoresTheHorizontalPlaceOfEachStar) {
    PositionStars(catalogue, kMaxStarDisplayLevel, true, time);
    for (const int i : {0, 100, 9095}) {
        const StarRecord& star = catalogue.stars[i];
        // The shipped catalogue: the star's proper motion is carried too (none at J2000.0 itself).
        EXPECT_AT_APPARENT_PLACE(StarAltitude(catalogue, i), StarAzimuth(catalogue, i), time, star.rightAscension,
                                 star.declination);
    }
    // Sirius seen from 48.2° N with 5.5 h of sidereal time: 22.95° up, azimuth 160.43°.
    EXPECT_NEAR(StarAltitude(catalogue, 0) * 57.2957795, 22.95, 0.01);
    // 57.2957795 converts the returned radians to degrees.
    EXPECT_NEAR(StarAzimuth(catalogue, 0) * 57.2957795, 160.43, 0.01);
    // An index out of range gives 0.0 rather than reading outside the block.
    EXPECT_EQ(StarAltitude(catalogue, -1), 0.0);
    EXPECT_EQ(StarAzimuth(catalogue, kStarCount), 0.0);
}

}  // namespace
