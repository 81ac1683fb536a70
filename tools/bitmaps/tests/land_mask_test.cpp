/*
 * Tests the land mask reader on small masks written to one temporary file, whose name carries the
 * process id, and checks the committed world mask's size and a few known places. Write overwrites
 * that same file on each call, and TearDown removes it after each test.
 */
#include "tools/bitmaps/land_mask.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace bitmaps {
namespace {

class LandMaskTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& text) {
    std::ofstream(path_) << text;
    return path_.string();
  }
  void TearDown() override { std::filesystem::remove(path_); }
  std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                ("land_mask_test_" + std::to_string(::getpid()) + ".txt");
};

// A row of land begins with '#' just as a comment does.
TEST_F(LandMaskTest, TellsCommentsFromRowsOfLand) {
  // The first line is skipped, while '####' and '#..#' and '....' are read as rows, which gives 4
  // columns by 3 rows.
  const LandMask mask = ReadLandMask(Write("# a comment, with words\n####\n#..#\n....\n"));
  ASSERT_EQ(mask.columns, 4);
  ASSERT_EQ(mask.rows, 3);
  EXPECT_TRUE(mask.IsLand(0, 0));
  EXPECT_FALSE(mask.IsLand(1, 1));
  EXPECT_TRUE(mask.IsLand(3, 1));
  // Latitude 89, longitude -179 falls in the top-left cell, which is '#'; latitude -89, longitude
  // 179 falls in the bottom-right cell, which is '.'.
  EXPECT_TRUE(mask.IsLandAt(89, -179));   // north-west corner
  EXPECT_FALSE(mask.IsLandAt(-89, 179));  // south-east corner
  EXPECT_TRUE(mask.IsLandAt(0, 181));     // wraps to -179
}

TEST_F(LandMaskTest, RejectsRaggedOrEmptyMasks) {
  // Each of these throws: rows of unequal length, a file with no rows, a character other than '#'
  // or '.', and a path that does not exist.
  EXPECT_THROW(ReadLandMask(Write("####\n###\n")), std::runtime_error);
  EXPECT_THROW(ReadLandMask(Write("# only a comment\n")), std::runtime_error);
  EXPECT_THROW(ReadLandMask(Write("..x.\n")), std::runtime_error);
  EXPECT_THROW(ReadLandMask((std::filesystem::temp_directory_path() / "no_such_mask.txt").string()),
               std::runtime_error);
}

TEST(LandMask, SharedWorldMaskHasItsStatedSize) {
  const char* dir = std::getenv("NOCTARIS_SHARED_DATA_DIR");
  if (dir == nullptr) GTEST_SKIP() << "NOCTARIS_SHARED_DATA_DIR not set";
  const std::string path = std::string(dir) + "/worldmap-164x116.txt";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "the shared land mask is not at " << path;
  const LandMask mask = ReadLandMask(path);
  EXPECT_EQ(mask.columns, 164);
  EXPECT_EQ(mask.rows, 116);
  // Latitude comes first and longitude second, in degrees, with south and west negative.
  EXPECT_TRUE(mask.IsLandAt(48.8, 2.3));    // Paris
  EXPECT_FALSE(mask.IsLandAt(0, -140));     // the Pacific
  EXPECT_TRUE(mask.IsLandAt(-80, 0));       // Antarctica
}

}  // namespace
}  // namespace bitmaps
