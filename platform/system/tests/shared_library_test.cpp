#include "platform/system/shared_library.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The C maths library stands in for a machine library: present on every host.
constexpr const char* kHostLibrary = "libm.so.6";

TEST(SharedLibrary, MachineNameOpensTheStandInAndFindsExports) {
  const StandInTable table = {{"ppcload.dll", kHostLibrary}};
  const MachineRoot desktop{"/nonexistent-root", MachineKind::Desktop};
  Result<SharedLibrary> library = SharedLibrary::OpenMachineLibrary(table, desktop, "PPCLOAD");
  ASSERT_TRUE(library) << library.status.message;
  auto* cosine = library->FunctionNamed<double(double)>("cos");
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(library->Symbol("OnRegisterFilters"), nullptr);

  SharedLibrary moved = std::move(*library);
  EXPECT_NE(moved.Symbol("cos"), nullptr);
}

TEST(SharedLibrary, FailuresNameTheLibrary) {
  Result<SharedLibrary> missing = SharedLibrary::Open("/nonexistent/libhooks.so");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.status.message.find("/nonexistent/libhooks.so"), std::string::npos);
  const MachineRoot desktop{"/nonexistent-root", MachineKind::Desktop};
  EXPECT_EQ(SharedLibrary::OpenMachineLibrary({}, desktop, "C:\\setup\\hooks.dll").status.code, StatusCode::NotFound);
}

}  // namespace
}  // namespace platform
