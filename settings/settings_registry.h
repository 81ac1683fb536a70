#pragma once
#include <functional>
#include <string_view>

#include "engine/civil_date_time.h"
#include "platform/system/registry.h"
#include "platform/system/status.h"

struct Settings;

// Where the settings record is written at exit (HKEY_LOCAL_MACHINE). The
// program never reads it back: every start begins from the defaults.
inline constexpr std::string_view kSettingsRegistryKey = "Software\\Velmora\\NX2KPC";
inline constexpr std::string_view kSettingsRegistryValue = "Settings";
inline constexpr std::string_view kSaveSettingsFailedText = "Unable to save settings...";
inline constexpr std::string_view kSaveSettingsFailedCaption = "Error";

// Shows a message box without owner (text, caption) with an OK button.
using ShowMessage = std::function<void(std::string_view text, std::string_view caption)>;

// Packs the settings and writes the record as the binary value "Settings" of
// the key, creating the key when missing. When the key cannot be created, or
// the value cannot be saved to the registry file, "Unable to save settings..."
// is shown with the reason on a line of its own, and the returned status tells
// the same reason; the registry file on disk then keeps its previous content.
platform::Status SaveSettingsToRegistry(Settings& settings, const CivilDateTime& civil, platform::Registry& registry,
                                        const ShowMessage& showMessage);
