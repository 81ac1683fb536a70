/*
 * Passes a window scale and a starter's title to started programs through environment variables,
 * which a started program inherits, and reads them back there. A scale is accepted only as a whole
 * decimal number from 1 to 8, and the starter is asked to show itself only when its title is
 * non-empty.
 */
#include "platform/ui/helper_program.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "platform/system/running_instance.h"

namespace ui {

namespace {
constexpr const char* kScaleVariable = "NOCTARIS_WINDOW_SCALE";
constexpr const char* kStarterVariable = "NOCTARIS_STARTER";
constexpr int kLargestScale = 8;
}  // namespace

std::optional<int> StarterWindowScale() {
  const char* text = std::getenv(kScaleVariable);
  if (!text) return std::nullopt;
  const std::string_view value(text);
  int scale = 0;
  // from_chars stops at the first non-digit and accepts no leading '+' or spaces, so the end check
  // rejects text such as "2x".
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
  if (error != std::errc() || end != value.data() + value.size() || scale < 1 || scale > kLargestScale)
    return std::nullopt;
  return scale;
}

void AnnounceWindowScale(int scale) { ::setenv(kScaleVariable, std::to_string(scale).c_str(), 1); }

void AnnounceStarter(std::string_view title) { ::setenv(kStarterVariable, std::string(title).c_str(), 1); }

void ReturnToStarter(const platform::MachineRoot& device) {
  const char* starter = std::getenv(kStarterVariable);
  if (starter && *starter) platform::AskRunningInstanceToShow(device, starter);
}

}  // namespace ui
