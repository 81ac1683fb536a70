#include "settings/settings_registry.h"

#include <cstdint>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "settings/settings_record.h"

platform::Status SaveSettingsToRegistry(Settings& settings, const CivilDateTime& civil, platform::Registry& registry,
                                        const ShowMessage& showMessage) {
    PackSettings(settings, civil);
    const auto fail = [&](platform::Status status) {
        showMessage(std::string(kSaveSettingsFailedText) + "\n" + status.message, kSaveSettingsFailedCaption);
        return status;
    };
    platform::Status status = registry.CreateKey(platform::RegistryRoot::LocalMachine, kSettingsRegistryKey);
    if (!status) return fail(std::move(status));

    std::vector<uint8_t> bytes(settings.record.bytes.begin(), settings.record.bytes.end());
    status = registry.SetValue(platform::RegistryRoot::LocalMachine, kSettingsRegistryKey, kSettingsRegistryValue,
                               std::move(bytes));
    if (!status) return fail(std::move(status));
    return status;
}
