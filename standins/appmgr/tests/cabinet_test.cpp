/*
 * Round-trips cabinets through WriteCabinet and ReadCabinet: compression, byte-for-byte
 * reproducibility, member order, names, contents and the executable flag must all survive. Foreign
 * or truncated bytes must read as Malformed, and too small an unpacking limit as TooLarge.
 */
#include "standins/appmgr/cabinet.h"

#include <gtest/gtest.h>

namespace standins {
namespace {

std::vector<CabinetMember> Members() {
  // 70000 bytes of i*7 mod 251 give varied data; together with an empty member and a name holding
  // a space, the set covers the awkward cases.
  std::string binary(70000, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7 % 251);
  return {{"manifest.ld", "application NoctarisPro\n", false},
          {"noctaris.exe", binary, true},
          {"empty.dat", "", false},
          {"Star Catalogue.dat", std::string(100000, 'x'), false}};
}

TEST(Cabinet, MembersComeBackAsTheyWent) {
  const auto written = WriteCabinet(Members());
  ASSERT_TRUE(written.ok()) << written.status.message;
  EXPECT_EQ(written->substr(0, 4), "MSCF");
  EXPECT_LT(written->size(), 100000u);  // compressed
  EXPECT_EQ(*WriteCabinet(Members()), *written);  // reproducible

  const auto read = ReadCabinet(*written, 1 << 20);
  ASSERT_TRUE(read.ok()) << read.status.message;
  const std::vector<CabinetMember> expected = Members();
  ASSERT_EQ(read->size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((*read)[i].name, expected[i].name);
    EXPECT_EQ((*read)[i].bytes, expected[i].bytes) << expected[i].name;
    EXPECT_EQ((*read)[i].executable, expected[i].executable) << expected[i].name;
  }
}

TEST(Cabinet, RefusesWhatIsNotACabinetOrUnpacksTooFar) {
  const auto written = WriteCabinet(Members());
  ASSERT_TRUE(written.ok());
  // The members unpack to 170024 bytes (24 + 70000 + 0 + 100000), above the 100000 limit, so the
  // read fails as TooLarge; the 1 << 20 limit used elsewhere leaves room.
  EXPECT_EQ(ReadCabinet(*written, 100000).status.code, platform::StatusCode::TooLarge);
  for (const std::string& bad : {std::string(), std::string("MSCF"), std::string("not a cabinet at all"),
                                 written->substr(0, written->size() / 2)})
    EXPECT_EQ(ReadCabinet(bad, 1 << 20).status.code, platform::StatusCode::Malformed) << bad.size();
}

}  // namespace
}  // namespace standins
