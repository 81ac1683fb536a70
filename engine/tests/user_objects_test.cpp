#include "engine/user_objects.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/coordinates.h"
#include "engine/tests/catalogue_test_support.h"

namespace {

std::string TenObjects() {
    std::string text;
    for (int i = 0; i < kUserObjectCount; ++i)
        text += "Obj" + std::to_string(i) + "\t" + std::to_string(i) + ".5  -" + std::to_string(10 * i) + ".25\r\n";
    return text;
}

bool Read(UserObjects& objects, const std::string& text) {
    std::istringstream stream(text);
    return ReadUserObjects(objects, stream);
}

TEST(LoadUserObjects, ReadsTenObjectsOfThreeTokens) {
    TemporaryDevice device;
    device.WriteFile("Windows/nx-user.txt", TenObjects() + "Eleventh 1 1\n");
    UserObjects objects;
    EXPECT_TRUE(LoadUserObjects(objects, device.root));
    EXPECT_TRUE(objects.available);
    for (int i = 0; i < kUserObjectCount; ++i) {
        EXPECT_EQ(UserObjectAt(objects, i).name, "Obj" + std::to_string(i));
        EXPECT_FLOAT_EQ(UserObjectAt(objects, i).rightAscension, i + 0.5f);
        EXPECT_FLOAT_EQ(UserObjectAt(objects, i).declination, -10.0f * i - 0.25f);
    }
}

TEST(LoadUserObjects, MissingFileLeavesTheRecordsAsTheyAre) {
    TemporaryDevice device;
    UserObjects objects;
    objects.objects[3].name = "Kept";
    EXPECT_FALSE(LoadUserObjects(objects, device.root));
    EXPECT_FALSE(objects.available);
    EXPECT_EQ(objects.objects[3].name, "Kept");
}

TEST(ReadUserObjects, ShortOrMalformedFilesKeepTheObjectsReadBeforeTheFault) {
    struct Case {
        const char* description;
        std::string text;
        int completeObjects;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"blank", " \n\t\n", 0},
        {"two and a name", "A 1 2 B 3 4 C", 2},
        {"two and a name and RA", "A 1 2 B 3 4 C 5", 2},
        {"nine", "A 1 2 A 1 2 A 1 2 A 1 2 A 1 2 A 1 2 A 1 2 A 1 2 A 1 2", 9},
        {"bad number", "A 1 2 B x 4 C 5 6", 1},
        {"number with trailing text", "A 1 2 B 3deg 4", 1},
        {"infinite declination", "A 1 2 B 3 inf", 1},
        {"overlong number", "A 1 2 B 3 " + std::string(40, '1'), 1},
    };
    for (const Case& c : cases) {
        UserObjects objects;
        EXPECT_FALSE(Read(objects, c.text)) << c.description;
        EXPECT_FALSE(objects.available) << c.description;
        for (int i = 0; i < kUserObjectCount; ++i) {
            const bool read = i < c.completeObjects;
            EXPECT_EQ(objects.objects[i].name.empty(), !read) << c.description << " object " << i;
            if (!read) {
                EXPECT_EQ(objects.objects[i].rightAscension, 0.0f) << c.description << " object " << i;
            }
        }
    }
}

TEST(ReadUserObjects, NamesAreCutToTwentyCharactersWhateverTheirLength) {
    const std::string twentyFive = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    const std::string huge(1 << 20, 'N');  // far beyond any buffer a name could have
    const std::string accented = "\xc3\x89" + std::string(24, 'e');  // "É" then 24 letters: 25 characters
    std::string text = twentyFive + " 1 2\n" + huge + " +3.5 -4e1\n" + accented + " 5 6\n";
    for (int i = 3; i < kUserObjectCount; ++i) text += "X 0 0\n";
    UserObjects objects;
    ASSERT_TRUE(Read(objects, text));
    EXPECT_EQ(objects.objects[0].name, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(objects.objects[1].name, std::string(20, 'N'));
    EXPECT_FLOAT_EQ(objects.objects[1].rightAscension, 3.5f);  // the tokens after a cut name still line up
    EXPECT_FLOAT_EQ(objects.objects[1].declination, -40.0f);
    EXPECT_EQ(objects.objects[2].name, "\xc3\x89" + std::string(19, 'e'));
}

TEST(PositionUserObjects, StoresTheHorizontalPlaceOfEachObject) {
    UserObjects objects;
    ASSERT_TRUE(Read(objects, TenObjects()));
    const TimeBase time = TimeBaseAt(13.25, -33.9);
    PositionUserObjects(objects, time);
    for (int i = 0; i < kUserObjectCount; ++i) {
        const UserObject& object = UserObjectAt(objects, i);
        const Horizontal expected = EquatorialToHorizontal(time, object.rightAscension, object.declination);
        EXPECT_FLOAT_EQ(UserObjectAltitude(objects, i), float(expected.altitude));
        EXPECT_FLOAT_EQ(UserObjectAzimuth(objects, i), float(expected.azimuth));
    }
    EXPECT_EQ(UserObjectAltitude(objects, 10), 0.0);
}

TEST(ShippedUserObjectsExample, HoldsTenReadableObjects) {
    const std::filesystem::path example = SourceFolder() / "resources/handheld/data/nx-user.txt";
    ASSERT_TRUE(std::filesystem::exists(example)) << example;
    TemporaryDevice device;
    device.WriteFile("Windows/nx-user.txt", platform::testing::ReadHostText(example));
    UserObjects objects;
    ASSERT_TRUE(LoadUserObjects(objects, device.root));
    for (const UserObject& object : objects.objects) {
        EXPECT_FALSE(object.name.empty());
        EXPECT_GE(object.rightAscension, 0.0f);
        EXPECT_LT(object.rightAscension, 24.0f);
        EXPECT_LE(std::fabs(object.declination), 90.0f);
    }
}

}  // namespace
