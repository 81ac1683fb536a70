/*
 * Tests SharedLibrary, which opens a host shared library for a library name given in the machine
 * program's form, and FunctionNamed and Symbol, which look up its exports. A name is resolved
 * through a StandInTable of name-to-host-library entries, or by searching machine folders that map
 * to host folders under a MachineRoot. HostLibraryFileNames lists the host file names tried for
 * one name. Failures come back as a Result whose status code tells NotFound, IoError and
 * InvalidPath apart.
 */
#include "platform/system/shared_library.h"

#include <gtest/gtest.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cmath>

#include <filesystem>

namespace platform {
namespace {

// The C maths library stands in for a machine library: present on every host.
constexpr const char* kHostLibrary = "libm.so.6";

TEST(SharedLibrary, MachineNameOpensTheStandInAndFindsExports) {
  const StandInTable table = {{"ppcload.dll", kHostLibrary}};
  // The root does not exist, so the library can only come from the table entry.
  const MachineRoot desktop{"/nonexistent-root", MachineKind::Desktop};
  // The uppercase name without ".dll" still finds the lowercase table entry.
  Result<SharedLibrary> library = SharedLibrary::OpenMachineLibrary(table, desktop, "PPCLOAD");
  ASSERT_TRUE(library) << library.status.message;
  auto* cosine = library->FunctionNamed<double(double)>("cos");
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  // A missing export gives nullptr, not an error.
  EXPECT_EQ(library->Symbol("OnRegisterFilters"), nullptr);

  // The moved-to object keeps a working handle.
  SharedLibrary moved = std::move(*library);
  EXPECT_NE(moved.Symbol("cos"), nullptr);
}

TEST(SharedLibrary, FailuresNameTheLibrary) {
  Result<SharedLibrary> missing = SharedLibrary::Open("/nonexistent/libhooks.so");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.status.message.find("/nonexistent/libhooks.so"), std::string::npos);
  const MachineRoot desktop{"/nonexistent-root", MachineKind::Desktop};
  // A name with a folder and an empty table find nothing.
  EXPECT_EQ(SharedLibrary::OpenMachineLibrary({}, desktop, "C:\\setup\\hooks.dll").status.code, StatusCode::NotFound);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(LibraryNames, DllNamesAlsoGoByTheHostsLibraryName) {
  EXPECT_EQ(HostLibraryFileNames("ppcload.dll"), (std::vector<std::string>{"ppcload.dll", "libppcload.so"}));
  // The ".dll" suffix matches without regard to case, and the "lib...so" form keeps the name's own
  // case.
  EXPECT_EQ(HostLibraryFileNames("Hooks.DLL"), (std::vector<std::string>{"Hooks.DLL", "libHooks.so"}));
  EXPECT_EQ(HostLibraryFileNames("libnxhooks.so"), (std::vector<std::string>{"libnxhooks.so"}));
  // A bare ".dll" has nothing before the suffix, so only the name itself is tried.
  EXPECT_EQ(HostLibraryFileNames(".dll"), (std::vector<std::string>{".dll"}));
}

TEST(LibraryNames, TheSearchTakesTheFirstFolderThatHoldsTheLibrary) {
  // The process id keeps concurrent runs from sharing a folder.
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() /
                                        ("noctaris-libsearch-" + std::to_string(::getpid()));
  const MachineRoot desktop{scratch, MachineKind::Desktop};
  // Machine paths map to folders under the root, with the drive "C:" as an ordinary folder name.
  std::filesystem::create_directories(scratch / "C:" / "Windows" / "System");
  std::filesystem::create_directories(scratch / "C:" / "setup");
  ::Dl_info mathLibrary{};
  // dladdr on the address of cos finds the file of the loaded maths library; the static_cast picks
  // the double overload.
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(static_cast<double (*)(double)>(&::cos)), &mathLibrary), 0);
  // Only the "lib...so" form of the name exists, in the second search folder.
  std::filesystem::copy_file(mathLibrary.dli_fname, scratch / "C:" / "Windows" / "System" / "libppcload.so");
  const std::vector<std::string> search = {"C:\\setup", "C:\\Windows\\System"};
  // "C:\setup" is searched first and lacks the library, so the match comes from the second folder.
  Result<SharedLibrary> found = SharedLibrary::OpenOnSearchPath({}, desktop, "PPCLOAD.DLL", search);
  ASSERT_TRUE(found) << found.status.message;
  EXPECT_EQ(found->HostFile(), scratch / "C:" / "Windows" / "System" / "libppcload.so");
  // A stand-in of that name comes first; names with a folder are refused.
  EXPECT_EQ(SharedLibrary::OpenOnSearchPath({{"ppcload.dll", "/nonexistent/x.so"}}, desktop, "ppcload.dll", search)
                .status.code,
            StatusCode::IoError);
  // A name that carries a folder, here one climbing out with "..", is refused as InvalidPath.
  EXPECT_EQ(SharedLibrary::OpenOnSearchPath({}, desktop, "..\\Windows\\System\\ppcload.dll", search).status.code,
            StatusCode::InvalidPath);
  EXPECT_EQ(SharedLibrary::OpenOnSearchPath({}, desktop, "hooks.dll", search).status.code, StatusCode::NotFound);
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace platform
