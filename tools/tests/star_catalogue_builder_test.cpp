/*
 * Tests the catalogue builder with lines composed by MakeLine, which writes each LineFields value
 * at its 1-based column into a line of spaces. The tests cover names, positions, magnitudes,
 * multiple-star marking, proper motions, spectral classes, sort order and error line numbers. The
 * last test rebuilds both shipped files from the shared bsc5.dat and compares them byte for byte,
 * and it skips when that file is absent.
 */
#include "tools/star_catalogue_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/shipped_star_catalogue.h"
#include "engine/star_details.h"

namespace {

// A catalogue line with the fields the builder reads at their 1-based columns.
struct LineFields {
    // The defaults make a valid line, so each test changes only the fields it checks.
    int hr = 1;
    std::string name;          // columns 5-14
    char multipleCode = ' ';   // column 44
    std::string ads;           // columns 45-49
    std::string ra = "064508.9";  // columns 76-83
    std::string dec = "-164258";  // columns 84-90
    std::string magnitude = "-1.46";  // columns 103-107
    std::string spectralType = "A1Vm";  // columns 128-147
    std::string properMotion;           // columns 149-160, right ascension then declination
};

std::string MakeLine(const LineFields& f) {
    std::string line(197, ' ');
    // put overwrites text.size() characters starting at a 1-based column; an empty string leaves
    // the spaces in place.
    auto put = [&line](std::size_t column, const std::string& text) { line.replace(column - 1, text.size(), text); };
    char hr[8];
    std::snprintf(hr, sizeof hr, "%4d", f.hr);
    put(1, hr);
    put(5, f.name);
    // Column 44 is index 43.
    line[43] = f.multipleCode;
    put(45, f.ads);
    put(76, f.ra);
    put(84, f.dec);
    put(103, f.magnitude);
    put(128, f.spectralType);
    put(149, f.properMotion);
    return line;
}

BrightStar Parse(const LineFields& fields) {
    BrightStar star;
    std::string error;
    // The failure is recorded with EXPECT, so the test goes on with the star as it was left.
    EXPECT_TRUE(ParseBrightStarLine(MakeLine(fields), star, error)) << error;
    return star;
}

// The result includes the space padding of the name.
std::string NameOf(const StarFileRecord& record) { return std::string(record.name.begin(), record.name.end()); }

TEST(ParseBrightStarLine, NamesPositionAndMagnitude) {
    LineFields sirius;
    sirius.hr = 2491;
    sirius.name = "  9Alp CMa";
    sirius.ads = " 5423";
    const BrightStar star = Parse(sirius);
    EXPECT_EQ(star.hrNumber, 2491);
    // The field's leading spaces are trimmed, and the name is padded with spaces to the record's
    // 11 bytes.
    EXPECT_EQ(NameOf(star.record), "9Alp CMa   ");
    EXPECT_FLOAT_EQ(star.record.rightAscension, float(6 + 45 / 60.0 + 8.9 / 3600.0));
    EXPECT_FLOAT_EQ(star.record.declination, float(-(16 + 42 / 60.0 + 58 / 3600.0)));
    EXPECT_DOUBLE_EQ(star.visualMagnitude, -1.46);
    // The ADS number makes this a multiple star, so the stored magnitude carries the offset, which
    // this test expects to be 1000.
    EXPECT_FLOAT_EQ(star.record.magnitude, float(-1.46 + 1000.0));
    // A1Vm begins with A, which is index 2.
    EXPECT_EQ(star.record.colourClass, 2);

    LineFields nameless;
    nameless.hr = 9110;
    // +000030 is 30 arcseconds north, a small positive declination with zero degrees.
    nameless.dec = "+000030";
    nameless.magnitude = " 6.29";
    const BrightStar unnamed = Parse(nameless);
    EXPECT_EQ(NameOf(unnamed.record), "HR 9110    ");
    EXPECT_FLOAT_EQ(unnamed.record.declination, float(30 / 3600.0));
    EXPECT_FLOAT_EQ(unnamed.record.magnitude, 6.29f);
}

TEST(ParseBrightStarLine, AMultipleStarCodeOrAnAdsNumberMakesAMultipleStar) {
    struct Case {
        char code;
        const char* ads;
        bool multiple;
    };
    // Either marker alone is enough, and an ADS number padded with leading spaces still counts.
    for (const Case c : {Case{' ', "", false}, {'W', "", true}, {' ', "12345", true}, {'D', "   46", true}}) {
        LineFields fields;
        fields.multipleCode = c.code;
        fields.ads = c.ads;
        fields.magnitude = " 4.50";
        const BrightStar star = Parse(fields);
        EXPECT_EQ(star.record.magnitude, c.multiple ? 1004.5f : 4.5f) << c.code << "/" << c.ads;
        EXPECT_EQ(IsMultipleStarMagnitude(star.record.magnitude), c.multiple);
    }
}

TEST(ParseBrightStarLine, ProperMotionsInMilliarcsecondsWithTheCatalogueNumber) {
    LineFields arcturus;
    arcturus.hr = 5340;
    // Columns 149 to 154 hold -1.093 and columns 155 to 160 hold -1.998, which become -1093 and
    // -1998 milliarcseconds.
    arcturus.properMotion = "-1.093-1.998";
    const BrightStar star = Parse(arcturus);
    EXPECT_EQ(star.detail.hrNumber, 5340);
    EXPECT_EQ(star.detail.properMotionRa, -1093);
    EXPECT_EQ(star.detail.properMotionDec, -1998);
    LineFields still;  // blank fields: no motion
    EXPECT_EQ(Parse(still).detail.properMotionRa, 0);
    BrightStar refused;
    std::string error;
    // A field that does not parse and a motion of 40 arcseconds, above the limit of 32, are both
    // refused.
    for (const char* bad : {"+0.0x1+0.000", "+40.00+0.000"}) {
        LineFields fields;
        fields.properMotion = bad;
        EXPECT_FALSE(ParseBrightStarLine(MakeLine(fields), refused, error)) << bad;
    }
}

TEST(ParseBrightStarLine, RefusesLinesWithoutTheNeededFields) {
    BrightStar star;
    std::string error;
    // A line holding only its number fails at the right ascension.
    EXPECT_FALSE(ParseBrightStarLine("   1", star, error));
    EXPECT_FALSE(error.empty());
    LineFields noMagnitude;
    noMagnitude.magnitude = "";
    EXPECT_FALSE(ParseBrightStarLine(MakeLine(noMagnitude), star, error));
    LineFields noSign;
    // The digits parse, but a blank sign column is still refused.
    noSign.dec = " 164258";
    EXPECT_FALSE(ParseBrightStarLine(MakeLine(noSign), star, error));
}

TEST(ColourClassOfSpectralType, FirstClassLetterAfterLuminosityPrefix) {
    struct Case {
        const char* type;
        int colourClass;
    };
    // The prefixes sd, k, g, c and sg are skipped. Types starting with C, N, R, S, W or D, and
    // types with no upper-case class letter, give 7.
    for (const Case c : {Case{"O9.5V", 0}, {"B8IVpMnHg", 1}, {"sdB5", 1}, {"A1Vn", 2}, {"kA2hA5mA7V", 2},
                         {"dF5", 3}, {"F0II", 3}, {"gG9", 4}, {"G2V", 4}, {"cK0", 5}, {"K0IIIbCN-0.5", 5},
                         {"sgK1", 5}, {"M2Iab", 6}, {"gM3", 6}, {"C6,2", 7}, {"N3", 7}, {"R8", 7}, {"S3.5/2", 7},
                         {"WC8+O9I", 7}, {"DA2", 7}, {"g:", 7}, {"pec", 7}, {"", 7}})
        EXPECT_EQ(ColourClassOfSpectralType(c.type), c.colourClass) << c.type;
}

TEST(BuildStarCatalogue, SortsByMagnitudeThenCatalogueNumber) {
    auto line = [](int hr, const char* magnitude, const char* ads) {
        LineFields fields;
        fields.hr = hr;
        fields.magnitude = magnitude;
        fields.ads = ads;
        return MakeLine(fields) + "\n";
    };
    // Equal magnitudes, one stored with the multiple-star offset: the catalogue number decides.
    std::istringstream source(line(30, " 2.06", "") + "\n" + line(20, " 2.06", "   94") + line(10, " 5.00", "") +
                              line(40, "-0.50", ""));
    const StarCatalogueBuild build = BuildStarCatalogue(source);
    ASSERT_TRUE(build.error.empty()) << build.error;
    ASSERT_EQ(build.bytes.size(), 4 * kStarRecordBytes);
    std::vector<std::string> order;
    for (std::size_t i = 0; i < 4; ++i)
        order.push_back(NameOf(DecodeStarFileRecord(
            std::span<const uint8_t, kStarRecordBytes>(build.bytes.data() + i * kStarRecordBytes, kStarRecordBytes))));
    // The order is -0.50 first, then the two 2.06 stars by number, then 5.00.
    EXPECT_EQ(order, (std::vector<std::string>{"HR 40      ", "HR 20      ", "HR 30      ", "HR 10      "}));

    std::istringstream broken(line(1, " 1.00", "") + "   2 garbage\n");
    EXPECT_EQ(BuildStarCatalogue(broken).error.substr(0, 7), "line 2:");
}

TEST(BuildStarCatalogue, RebuildsTheShippedFileByteForByte) {
    const char* shared = std::getenv("NOCTARIS_SHARED_DATA_DIR");
    if (!shared || !std::filesystem::exists(std::filesystem::path(shared) / "bsc5.dat"))
        GTEST_SKIP() << "bsc5.dat is not at hand (NOCTARIS_SHARED_DATA_DIR), the shipped file cannot be rebuilt";
    std::ifstream bsc5(std::filesystem::path(shared) / "bsc5.dat", std::ios::binary);
    const StarCatalogueBuild build = BuildStarCatalogue(bsc5);
    ASSERT_TRUE(build.error.empty()) << build.error;
    // The size is checked first, so the byte comparison below runs only on a build of the full
    // star count.
    ASSERT_EQ(build.bytes.size(), kStarCatalogueBytes);
    // The program embeds the committed resources/handheld/data/starcatalog.dat at build time.
    const std::span<const uint8_t> shipped = ShippedStarCatalogue();
    EXPECT_TRUE(std::equal(build.bytes.begin(), build.bytes.end(), shipped.begin(), shipped.end()))
        << "the committed starcatalog.dat differs from a fresh build";
    // And resources/handheld/data/stardetails.dat, the numbers and motions in the same order.
    const std::span<const uint8_t> details = ShippedStarDetails();
    ASSERT_EQ(build.details.size(), kStarDetailsBytes);
    EXPECT_TRUE(std::equal(build.details.begin(), build.details.end(), details.begin(), details.end()))
        << "the committed stardetails.dat differs from a fresh build";
}

}  // namespace
