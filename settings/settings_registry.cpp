#include "settings/settings_registry.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "settings/settings.h"
#include "settings/settings_record.h"

namespace {

// True when the registry already holds `record` as the settings value.
bool RegistryHoldsRecord(const platform::Registry& registry, const std::vector<uint8_t>& record) {
    const auto value =
        registry.QueryValue(platform::RegistryRoot::LocalMachine, kSettingsRegistryKey, kSettingsRegistryValue);
    const auto* held = value.ok() ? std::get_if<std::vector<uint8_t>>(&*value) : nullptr;
    return held != nullptr && *held == record;
}

}  // namespace

platform::Status SaveSettingsToRegistry(Settings& settings, const CivilDateTime& civil, platform::Registry& registry,
                                        const ShowMessage& showMessage) {
    PackSettings(settings, civil);
    const auto fail = [&](platform::Status status) {
        showMessage(std::string(kSaveSettingsFailedText) + "\n" + status.message, kSaveSettingsFailedCaption);
        return status;
    };
    std::vector<uint8_t> bytes(settings.record.bytes.begin(), settings.record.bytes.end());
    // A record the registry holds already is not written again: the file would come out the
    // same, at the price of a write and a sync to disk at every exit.
    if (RegistryHoldsRecord(registry, bytes)) return platform::Status::Success();
    // A new key and its value reach the file in one write.
    platform::RegistryBatch batch(registry);
    platform::Status status = registry.CreateKey(platform::RegistryRoot::LocalMachine, kSettingsRegistryKey);
    if (status)
        status = registry.SetValue(platform::RegistryRoot::LocalMachine, kSettingsRegistryKey, kSettingsRegistryValue,
                                   std::move(bytes));
    if (status) status = batch.Commit();
    if (!status) return fail(std::move(status));
    return status;
}
