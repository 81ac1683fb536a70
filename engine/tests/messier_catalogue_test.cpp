/*
 * Checks the Messier table and the functions that use it. Each entry's name must begin with its
 * Messier number, and every class, right ascension and declination must lie in range. Three
 * well-known objects must sit close to their known places. PositionMessier must fill a store whose
 * altitude and azimuth match the apparent-place helper for each object at one time. The info text
 * must print the M number.
 */
#include "engine/messier_catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/coordinates.h"
#include "engine/tests/catalogue_test_support.h"

namespace {

TEST(MessierCatalogue, EntryIHoldsMessierNumberIPlusOne) {
    for (int i = 0; i < kMessierCount; ++i) {
        const std::string_view name = kMessierObjects[i].name;
        const std::string number = std::to_string(i + 1);
        // The test reads the text before the first space. For "31 Andromeda Galaxy" that is "31".
        // For a bare "110", find returns npos and substr keeps the whole name.
        EXPECT_EQ(name.substr(0, name.find(' ')), number) << name;
        EXPECT_LE(name.size(), 19u) << name;  // fits the 20-character field with its terminator
    }
    EXPECT_EQ(kMessierObjects[0].name, "1 Crab Nebula");
    EXPECT_EQ(kMessierObjects[30].name, "31 Andromeda Galaxy");
    EXPECT_EQ(kMessierObjects[109].name, "110");
}

TEST(MessierCatalogue, ClassesAndPlacesAreInRange) {
    const std::set<int> classes = {kMessierStarGroup,      kMessierSupernovaRemnant, kMessierGlobularCluster,
                                   kMessierOpenCluster,    kMessierGalaxy,           kMessierPlanetaryNebula,
                                   kMessierDiffuseNebula};
    std::set<int> seen;
    for (const MessierObject& object : kMessierObjects) {
        // The set of seven classes is the closed list: any other code in the table fails here.
        EXPECT_TRUE(classes.contains(object.objectClass)) << object.name;
        seen.insert(object.objectClass);
        EXPECT_GE(object.rightAscension, 0.0f);
        EXPECT_LT(object.rightAscension, 24.0f);
        EXPECT_LE(std::fabs(object.declination), 90.0f);
    }
    // Comparing the two sets also requires that each of the seven classes appears at least once
    // somewhere in the table.
    EXPECT_EQ(seen, classes);
    // A few objects whose places are well known: M42 in Orion's sword, M31 near ν And, M1 at ζ Tau.
    EXPECT_LT(SeparationDegrees(kMessierObjects[41].rightAscension, kMessierObjects[41].declination, 5.588, -5.391), 0.1);
    EXPECT_LT(SeparationDegrees(kMessierObjects[30].rightAscension, kMessierObjects[30].declination, 0.712, 41.269), 0.3);
    EXPECT_LT(SeparationDegrees(kMessierObjects[0].rightAscension, kMessierObjects[0].declination, 5.575, 22.015), 0.2);
}

TEST(PositionMessier, StoresTheHorizontalPlaceOfEveryObject) {
    const TimeBase time = TimeBaseAt(20.0, 52.5);
    MessierPositions positions{};
    PositionMessier(positions, time);
    for (int i = 0; i < kMessierCount; ++i) {
        EXPECT_AT_APPARENT_PLACE(MessierAltitude(positions, i), MessierAzimuth(positions, i), time,
                                 kMessierObjects[i].rightAscension, kMessierObjects[i].declination);
    }
    // The test requires that reading one index past the last object gives an altitude of exactly
    // 0.
    EXPECT_EQ(MessierAltitude(positions, kMessierCount), 0.0);
}

TEST(MessierInfoText, NamesTheMessierNumber) {
    EXPECT_EQ(MessierInfoText(0), "Messier object: M1");
    EXPECT_EQ(MessierInfoText(109), "Messier object: M110");
}

}  // namespace
