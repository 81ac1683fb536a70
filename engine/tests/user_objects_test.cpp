/*
 * Exercises the reading of the user-object file at Windows/nx-user.txt on a temporary device.
 * LoadUserObjects reads the file within a byte limit, and ReadUserObjects takes blank-separated
 * records of a name, a right ascension and a declination until kUserObjectCount are held. Each
 * skipped record is kept as a problem, and UserObjectsMessage turns the problems into one text.
 * PositionUserObjects fills the horizontal places of the objects read. Most tests start from a
 * fresh UserObjects; some seed a field first, to show that a failed load leaves it alone.
 */
#include "engine/user_objects.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/coordinates.h"
#include "engine/tests/catalogue_test_support.h"

namespace {

// Mixes a tab, two spaces and CRLF endings between tokens, so each kind of blank is crossed.
// Object i has right ascension i + 0.5 and declination -(9i + 0.25); for example, object 2 is
// "Obj2", 2.5 and -18.25.
std::string TenObjects() {
    std::string text;
    for (int i = 0; i < kUserObjectCount; ++i)
        text += "Obj" + std::to_string(i) + "\t" + std::to_string(i) + ".5  -" + std::to_string(9 * i) + ".25\r\n";
    return text;
}

bool Read(UserObjects& objects, const std::string& text) { return ReadUserObjects(objects, text); }

TEST(LoadUserObjects, ReadsTenObjectsOfThreeTokens) {
    TemporaryDevice device;
    // The eleventh record lies past kUserObjectCount and is never read, so the load still succeeds
    // with exactly the first ten.
    device.WriteFile("Windows/nx-user.txt", TenObjects() + "Eleventh 1 1\n");
    UserObjects objects;
    EXPECT_TRUE(LoadUserObjects(objects, device.root));
    EXPECT_TRUE(objects.available);
    for (int i = 0; i < kUserObjectCount; ++i) {
        EXPECT_EQ(UserObjectAt(objects, i).name, "Obj" + std::to_string(i));
        EXPECT_FLOAT_EQ(UserObjectAt(objects, i).rightAscension, i + 0.5f);
        EXPECT_FLOAT_EQ(UserObjectAt(objects, i).declination, -9.0f * i - 0.25f);
    }
}

TEST(LoadUserObjects, MissingFileLeavesTheRecordsAsTheyAre) {
    TemporaryDevice device;
    UserObjects objects;
    objects.objects[3].name = "Kept";
    // A missing file gives false and leaves the seeded record unwritten.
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
    // In "bad number" the whole text is one line, so after B fails on "x" the rest of that line, C
    // included, is skipped and only A remains. In "nine", nine records are read but not ten, so
    // the result is still false.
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
        // Fewer than kUserObjectCount objects always gives false, even when no token is bad.
        EXPECT_FALSE(Read(objects, c.text)) << c.description;
        EXPECT_EQ(objects.count, c.completeObjects) << c.description;
        EXPECT_EQ(objects.available, c.completeObjects > 0) << c.description;  // the objects read are shown
        // Slots past the count are never written, so on a fresh UserObjects they keep an empty
        // name and a zero right ascension.
        for (int i = 0; i < kUserObjectCount; ++i) {
            const bool read = i < c.completeObjects;
            EXPECT_EQ(objects.objects[i].name.empty(), !read) << c.description << " object " << i;
            if (!read) {
                EXPECT_EQ(objects.objects[i].rightAscension, 0.0f) << c.description << " object " << i;
            }
        }
    }
}

TEST(ReadUserObjects, ABadRecordIsSkippedTheGoodOnesKeptAndTheLineNamed) {
    const std::string text =
        "Albireo 19.5120 27.9597\n"
        "Bad_RA x 57.1\n"                  // line 2: not a number
        "Mizar 13.3988 54.9254\n"
        "Too_South 0.4 -95\n"              // line 4: out of range
        "Short 13.4\n"                     // line 5: runs onto the next line, which is read again
        "Vega 18.6156 38.7837\n"
        "NaN_Dec 1 nan\n"                  // line 7
        "A 1 1\nB 2 2\nC 3 3\nD 4 4\nE 5 5\nF 6 6\n"
        "Late 7 7\n";                      // an eleventh good one: not needed
    UserObjects objects;
    EXPECT_TRUE(Read(objects, text));
    EXPECT_TRUE(objects.available);
    EXPECT_EQ(objects.count, kUserObjectCount);
    const char* names[] = {"Albireo", "Mizar", "Vega", "A", "B", "C", "D", "E", "F", "Late"};
    for (int i = 0; i < kUserObjectCount; ++i) EXPECT_EQ(UserObjectAt(objects, i).name, names[i]) << i;
    EXPECT_FLOAT_EQ(UserObjectAt(objects, 2).declination, 38.7837f);
    const std::vector<std::string> expected = {
        "line 2 skipped: \"x\" is not a right ascension in hours from 0 to 24",
        "line 4 skipped: \"-95\" is not a declination in degrees from -90 to 90",
        "line 5 skipped: \"Vega\" is not a declination in degrees from -90 to 90",
        "line 7 skipped: \"nan\" is not a declination in degrees from -90 to 90",
    };
    EXPECT_EQ(objects.problems, expected);
}

TEST(LoadUserObjects, SpecialOrHugeFilesAreRefusedAndSaySo) {
    // kMaxUserObjectsFileBytes of blanks in front of a good record put the file past the limit.
    const std::string huge = std::string(kMaxUserObjectsFileBytes, ' ') + "A 1 2\n";
    // A named pipe, a link to an endless device and an oversize file must each give false and a
    // single "not read" problem, and leave the seeded record as it was.
    for (const std::string kind : {"pipe", "zero", "huge"}) {
        TemporaryDevice device;
        const auto file = device.folder.path() / "Windows" / "nx-user.txt";
        std::filesystem::create_directories(file.parent_path());
        if (kind == "pipe") {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else if (kind == "zero") {
            std::filesystem::create_symlink("/dev/zero", file);  // read for ever before
        } else {
            device.WriteFile("Windows/nx-user.txt", huge);
        }
        UserObjects objects;
        objects.objects[0].name = "Kept";
        EXPECT_FALSE(LoadUserObjects(objects, device.root)) << kind;
        EXPECT_FALSE(objects.available) << kind;
        EXPECT_EQ(objects.objects[0].name, "Kept") << kind;
        ASSERT_EQ(objects.problems.size(), 1u) << kind;
        // rfind at position 0 checks that the problem starts with the path and "not read: ",
        // whatever reason follows.
        EXPECT_EQ(objects.problems[0].rfind("\\Windows\\nx-user.txt not read: ", 0), 0u) << objects.problems[0];
    }
}

TEST(LoadUserObjects, SkippedLinesAreReportedWithTheFile) {
    TemporaryDevice device;
    device.WriteFile("Windows/nx-user.txt", "Good 1 2\nBad 1\n");
    UserObjects objects;
    // One good record out of ten gives false, yet available is true, so the one object read is
    // still shown.
    EXPECT_FALSE(LoadUserObjects(objects, device.root));
    EXPECT_EQ(objects.count, 1);
    EXPECT_TRUE(objects.available);
    const std::vector<std::string> expected = {"line 2 skipped: the file ends before its declination"};
    EXPECT_EQ(objects.problems, expected);
    EXPECT_EQ(UserObjectsMessage(objects),
              "\\Windows\\nx-user.txt: 1 line skipped.\n"
              "line 2 skipped: the file ends before its declination\n"
              "Each object is a one-word name, its right ascension in hours (0 to 24) and its declination in "
              "degrees (-90 to 90), separated by blanks, as in \"Vega 18.6156 38.7837\".");
}

// A file in another format (here comma-separated) gives one message, not one per line.
TEST(UserObjectsMessage, ManyBadLinesAreCountedAndTheFirstNamed) {
    // Each comma-joined line is a single token, taken as a name. The token on the next line then
    // fails as a right ascension, and the reader restarts on that line; the last name meets the
    // end of the file. So all 200 lines are skipped.
    std::string csv;
    for (int line = 1; line <= 200; ++line) csv += "Obj" + std::to_string(line) + ",12.5,-30.25\n";
    TemporaryDevice device;
    device.WriteFile("Windows/nx-user.txt", csv);
    UserObjects objects;
    EXPECT_FALSE(LoadUserObjects(objects, device.root));
    EXPECT_FALSE(objects.available);
    EXPECT_EQ(objects.skippedLines, 200);
    const std::string message = UserObjectsMessage(objects);
    // Only the first three skipped lines are named; the other 197 are only counted.
    EXPECT_EQ(message.rfind("\\Windows\\nx-user.txt: 200 lines skipped.\nline 1 skipped: ", 0), 0u) << message;
    EXPECT_NE(message.find("\nline 2 skipped: "), std::string::npos) << message;
    EXPECT_NE(message.find("\nline 3 skipped: "), std::string::npos) << message;
    EXPECT_EQ(message.find("line 4 skipped"), std::string::npos) << message;
    EXPECT_NE(message.find("\nAnd 197 more.\nEach object is a one-word name"), std::string::npos) << message;
}

TEST(UserObjectsMessage, NothingToSayOrTheFileNotRead) {
    TemporaryDevice device;
    UserObjects objects;
    // The same UserObjects is loaded three times; each load clears the problems left by the one
    // before.
    LoadUserObjects(objects, device.root);  // no file: nothing to say
    EXPECT_EQ(UserObjectsMessage(objects), "");
    device.WriteFile("Windows/nx-user.txt", TenObjects());
    LoadUserObjects(objects, device.root);
    EXPECT_EQ(UserObjectsMessage(objects), "");
    device.WriteFile("Windows/nx-user.txt", std::string(kMaxUserObjectsFileBytes + 1, ' '));
    LoadUserObjects(objects, device.root);
    EXPECT_EQ(UserObjectsMessage(objects).rfind("\\Windows\\nx-user.txt not read: ", 0), 0u);
}

TEST(ReadUserObjects, NamesAreCutToTwentyCharactersWhateverTheirLength) {
    const std::string twentyFive = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    // A name of 2^20 bytes is cut like a short one.
    const std::string huge(1 << 20, 'N');  // far beyond any buffer a name could have
    const std::string accented = "\xc3\x89" + std::string(24, 'e');  // "É" then 24 letters: 25 characters
    // "+3.5" and "-4e1" show that a leading plus and an exponent are both accepted.
    std::string text = twentyFive + " 1 2\n" + huge + " +3.5 -4e1\n" + accented + " 5 6\n";
    for (int i = 3; i < kUserObjectCount; ++i) text += "X 0 0\n";
    UserObjects objects;
    ASSERT_TRUE(Read(objects, text));
    EXPECT_EQ(objects.objects[0].name, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(objects.objects[1].name, std::string(20, 'N'));
    EXPECT_FLOAT_EQ(objects.objects[1].rightAscension, 3.5f);  // the tokens after a cut name still line up
    EXPECT_FLOAT_EQ(objects.objects[1].declination, -40.0f);
    // The two-byte first character counts as one, so twenty characters keep twenty-one bytes.
    EXPECT_EQ(objects.objects[2].name, "\xc3\x89" + std::string(19, 'e'));
}

// Found by fuzzing: a name of bytes that are not UTF-8 (continuation bytes without a
// leading byte) was never cut.
TEST(ReadUserObjects, NamesThatAreNotUtf8AreCutToo) {
    const std::string stray(80, '\x9b');
    UserObjects objects;
    Read(objects, "Double_Cluster" + stray + " 2.32 57.13\n" + stray + " 1 2\n");
    ASSERT_EQ(objects.count, 2);
    // Fourteen letters, the last with three bytes after it, then six characters of four bytes.
    EXPECT_EQ(objects.objects[0].name, "Double_Cluster" + std::string(3 + 6 * 4, '\x9b'));
    // A name made only of stray bytes is still held to at most four bytes per character.
    EXPECT_LE(objects.objects[1].name.size(), 4 * kUserObjectNameLength);
}

TEST(PositionUserObjects, PositionsOnlyTheObjectsRead) {
    UserObjects objects;
    // Two objects are fewer than ten, so the read returns false, yet both objects are positioned.
    ASSERT_FALSE(Read(objects, "A 6 20\nB 7 -30\n"));
    PositionUserObjects(objects, TimeBaseAt(13.25, -33.9));
    EXPECT_NE(UserObjectAltitude(objects, 1), 0.0);
    EXPECT_EQ(UserObjectAltitude(objects, 2), 0.0);
    EXPECT_EQ(UserObjectAzimuth(objects, 2), 0.0);
}

TEST(PositionUserObjects, StoresTheHorizontalPlaceOfEachObject) {
    UserObjects objects;
    ASSERT_TRUE(Read(objects, TenObjects()));
    const TimeBase time = TimeBaseAt(13.25, -33.9);
    PositionUserObjects(objects, time);
    for (int i = 0; i < kUserObjectCount; ++i) {
        const UserObject& object = UserObjectAt(objects, i);
        EXPECT_AT_APPARENT_PLACE(UserObjectAltitude(objects, i), UserObjectAzimuth(objects, i), time,
                                 object.rightAscension, object.declination);
    }
    // Index 10 is past the table, so the accessor answers 0.0.
    EXPECT_EQ(UserObjectAltitude(objects, 10), 0.0);
}

TEST(ShippedUserObjectsExample, HoldsTenReadableObjects) {
    // The example shipped with the program goes through the same path as a device file, so it must
    // parse to ten objects within range.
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
