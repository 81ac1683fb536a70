// A distributor hook library for the installer's tests. Which hooks it exports is chosen when
// it is built: HOOKS_ALL (all seven), HOOKS_ABOUT_ONLY, or neither (none of the seven). Each
// hook records its call and returns TEST_HOOK_<NAME> (1 when unset); OnAbout returns the text
// of TEST_HOOK_ABOUT, or none when that is unset.
#include <string>

#include "installer/tests/doubles/test_record.h"

namespace {
std::string aboutText;

[[maybe_unused]] std::int32_t Answer(const char* hook, const std::string& arguments) {
  test_doubles::Record(std::string(hook) + arguments);
  return test_doubles::IntSetting((std::string("TEST_HOOK_") + hook).c_str(), 1);
}
}  // namespace

extern "C" {

#if defined(HOOKS_ALL) || defined(HOOKS_ABOUT_ONLY)
const char* OnAbout() {
  test_doubles::Record("OnAbout");
  const char* text = std::getenv("TEST_HOOK_ABOUT");
  if (text == nullptr) return nullptr;
  aboutText = text;
  return aboutText.c_str();
}
#endif

#if defined(HOOKS_ALL)
std::int32_t OnStartup(std::uint32_t window, std::int32_t version) {
  return Answer("OnStartup", " " + std::to_string(version));
}
std::int32_t OnInstall(std::uint32_t window) { return Answer("OnInstall", ""); }
std::int32_t OnCancel(std::uint32_t window) { return Answer("OnCancel", ""); }
std::int32_t OnConnect(std::uint32_t window, const char* cpu) { return Answer("OnConnect", std::string(" ") + cpu); }
std::int32_t OnRegisterFilters(std::uint32_t window) { return Answer("OnRegisterFilters", ""); }
std::int32_t OnFinish(std::uint32_t window, std::int32_t succeeded) {
  return Answer("OnFinish", " " + std::to_string(succeeded));
}
#endif

// Exported by every build, so a library "without hooks" is still a valid library.
std::int32_t NotAHook() { return 0; }
}
