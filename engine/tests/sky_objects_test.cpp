/*
 * Tests finding sky objects by name. SkyObjectNamed maps a full name (proper, Bayer, Flamsteed,
 * HR, Messier, body or constellation, in any case and with accents) to a kind and index.
 * FindSkyObjects lists candidates as a name is typed, and FoldedName normalises text for matching.
 * SkyObjectApparentPlace, SkyObjectTitle and SkyObjectMagnitude describe a found object, and
 * ParseStarNames reads tab-separated HR-number and name lines.
 */
#include "engine/sky_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/apparent_place.h"
#include "engine/star_details.h"
#include "engine/star_names.h"
#include "sky_at.h"

namespace {

// Builds a star object from its HR number through the shipped-star index.
SkyObject Star(int hr) { return {SkyObjectKind::star, ShippedStarIndexOfHr(hr)}; }

// Every kind of name, in any case and with or without accents, names its object.
TEST(SkyObjectNamed, EveryKindOfName) {
    struct Case {
        const char* name;
        SkyObject object;
    };
    const Case cases[] = {
        {"Betelgeuse", Star(2061)},        {"BETELGEUSE", Star(2061)},      {"alf Ori", Star(2061)},
        {"Alpha Orionis", Star(2061)},     {"58 Ori", Star(2061)},          {"58 orionis", Star(2061)},
        {"HR 2061", Star(2061)},           {"hr 2061", Star(2061)},
        {"Bételgeuse", Star(2061)},        {"Sirius", Star(2491)},          {"kap1 Scl", Star(24)},
        {"M42", {SkyObjectKind::messier, 41}}, {"m 42", {SkyObjectKind::messier, 41}},
        {"Orion Nebula", {SkyObjectKind::messier, 41}}, {"Messier 31", {SkyObjectKind::messier, 30}},
        {"Jupiter", {SkyObjectKind::body, int(BodyId::Jupiter)}}, {"SUN", {SkyObjectKind::body, 0}},
        {"Moon", {SkyObjectKind::body, int(BodyId::Moon)}},
        {"Orion", {SkyObjectKind::constellation, 59}}, {"ori", {SkyObjectKind::constellation, 59}},
        {"Canes Venatici", {SkyObjectKind::constellation, 12}}, {"CVN", {SkyObjectKind::constellation, 12}},
    };
    for (const Case& c : cases) {
        const std::optional<SkyObject> found = SkyObjectNamed(c.name);
        // ASSERT stops this case on a miss, so an empty optional is never dereferenced.
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(*found, c.object) << c.name;
    }
    // Only names, not guesses: no such star, and no loose words.
    for (const char* unknown : {"Nowhere", "the sun", "HR 99999", "M111", ""}) EXPECT_FALSE(SkyObjectNamed(unknown)) << unknown;
}

TEST(SkyObjectNames, AllProperNamesAndConstellationsAreThere) {
    EXPECT_EQ(ShippedStarNames().size(), 333u);
    int properNames = 0, constellations = 0;
    for (const SkyObjectName& name : SkyObjectNames()) {
        if (name.object.kind == SkyObjectKind::star && StarProperName(name.object.index) == name.text) ++properNames;
        if (name.object.kind == SkyObjectKind::constellation) ++constellations;
    }
    // Each of the 333 shipped proper names must appear in the list as its own star's name.
    EXPECT_EQ(properNames, 333);
    // Each of the 88 constellations appears twice, as "Orion" and "ori" show: once by full name
    // and once by abbreviation.
    EXPECT_EQ(constellations, 2 * 88);
}

// The list narrows as the name is typed: prefixes first, then names with a word that begins so.
TEST(FindSkyObjects, NarrowsByPrefixAndWord) {
    // The large limit keeps the cap from hiding how many names match.
    const auto texts = [](std::string_view query) {
        std::vector<std::string> found;
        for (const SkyObjectName* name : FindSkyObjects(query, 100000)) found.push_back(name->text);
        return found;
    };
    const std::vector<std::string> b = texts("b"), be = texts("BE"), bet = texts("betel");
    // Each longer prefix must leave strictly fewer names.
    EXPECT_GT(b.size(), be.size());
    EXPECT_GT(be.size(), bet.size());
    ASSERT_FALSE(bet.empty());
    EXPECT_EQ(bet.front(), "Betelgeuse");
    EXPECT_EQ(texts("nebula").empty(), false) << "a word inside the name";
    EXPECT_EQ(texts("sat").front(), "Saturn");
    EXPECT_TRUE(texts("").empty());
    EXPECT_TRUE(texts("zzzz").empty());
    // The second argument caps the number of results.
    EXPECT_LE(FindSkyObjects("a", 5).size(), 5u);
}

TEST(FoldedName, CaseAccentsAndPunctuation) {
    // Runs of spaces collapse to one and the ends are trimmed. Accented capitals fold to plain
    // lower case, ß to s, and a hyphen to a space.
    EXPECT_EQ(FoldedName("  Alpha   Orionis "), "alpha orionis");
    EXPECT_EQ(FoldedName("Bételgeuse"), "betelgeuse");
    EXPECT_EQ(FoldedName("ÅÇÑÖÜß"), "acnous");
    EXPECT_EQ(FoldedName("M-42"), "m 42");
}

// A star's place for Find and --object is the apparent place of its catalogue entry with
// its proper motion; a body's is its computed record.
TEST(SkyObjectApparentPlace, StarsThroughTheirMotionBodiesFromTheirRecords) {
    const Sky sky = SkyAt({2026, 12, 14, 22, 0, 0}, 54.3, 5.5);
    const SkyObject arcturus = Star(5340);
    const EquatorialHours place = SkyObjectApparentPlace(arcturus, sky.time, sky.bodies);
    const EquatorialHours expected =
        ApparentPlaceOfDate(CataloguePlace{14.261020, 19.182409, -1.093, -1.998}, sky.time.centuries);
    EXPECT_NEAR(place.rightAscension, expected.rightAscension, 1e-5);
    EXPECT_NEAR(place.declination, expected.declination, 1e-4);
    const EquatorialHours mars = SkyObjectApparentPlace({SkyObjectKind::body, int(BodyId::Mars)}, sky.time, sky.bodies);
    // A body's place is read straight from its record, so equality is exact.
    EXPECT_EQ(mars.rightAscension, sky.bodies[BodyId::Mars].rightAscension);
    EXPECT_EQ(SkyObjectTitle(arcturus), "Arcturus");
    // A star without a proper name is titled by its HR number.
    EXPECT_EQ(SkyObjectTitle(Star(9110)), "HR 9110");
    EXPECT_NEAR(*SkyObjectMagnitude(arcturus, sky.bodies), -0.04, 1e-6);
    // A Messier object gets no magnitude here, so the optional is empty.
    EXPECT_FALSE(SkyObjectMagnitude({SkyObjectKind::messier, 41}, sky.bodies));
}

TEST(ParseStarNames, LeavesOutCommentsAndMalformedLines) {
    // Of seven lines only two survive. The comment, a line without a tab, HR 0, a number with
    // trailing letters and an empty name are all dropped, while a CRLF ending is trimmed and the
    // non-ASCII name is kept.
    const std::vector<StarName> names = ParseStarNames("# comment\n2061\tBetelgeuse\r\nbad line\n0\tZero\n12x\tA\n5\t\n7\tÆgir\n");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].hrNumber, 2061);
    EXPECT_EQ(names[0].name, "Betelgeuse");
    EXPECT_EQ(names[1].name, "Ægir");
}

}  // namespace
