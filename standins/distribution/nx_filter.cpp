// The distribution's example file filter: converts a NoctarisPro settings document from the
// device (".nxs", the 96-byte settings record) into a desktop text file (".nxt") that lists
// the place, time and view it holds. The desktop's file conversion finds it through its class
// identifier, registered by the installer; these two exports are its whole interface.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "settings/settings_record.h"

namespace {

namespace offset = settings_record_offset;

std::int32_t SignedWord(const SettingsRecord& record, std::size_t at) {
  return static_cast<std::int32_t>(ReadRecordWord(record, at));
}

std::string DescribeRecord(const SettingsRecord& record) {
  char text[768];
  std::snprintf(text, sizeof text,
                "NoctarisPro settings\r\n"
                "latitude=%.6f\r\n"
                "longitude=%.6f\r\n"
                "zoneOffsetMinutes=%d\r\n"
                "daylightSaving=%d\r\n"
                "date=%04d-%02d-%02d %02d:%02d\r\n"
                "viewAltitude=%d deg %d min\r\n"
                "viewAzimuth=%d deg %d min\r\n"
                "starCountSetting=%d\r\n"
                "updateIntervalSeconds=%d\r\n",
                ReadRecordDouble(record, offset::latitude), ReadRecordDouble(record, offset::longitude),
                SignedWord(record, offset::zoneOffsetMinutes), SignedWord(record, offset::daylightSaving),
                SignedWord(record, offset::year), SignedWord(record, offset::month), SignedWord(record, offset::day),
                SignedWord(record, offset::hour), SignedWord(record, offset::minute),
                SignedWord(record, offset::viewAltitudeDegrees), SignedWord(record, offset::viewAltitudeMinutes),
                SignedWord(record, offset::viewAzimuthDegrees), SignedWord(record, offset::viewAzimuthMinutes),
                SignedWord(record, offset::starCountSetting), SignedWord(record, offset::updateIntervalSeconds));
  return text;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) const char* FilterClassId() { return "{" NX_FILTER_CLSID "}"; }

// The size of the desktop file made from `input`, writing it into `output` when it fits;
// -1 when `input` is not a settings document.
__attribute__((visibility("default"))) std::int32_t FilterConvert(const unsigned char* input, std::int32_t inputSize,
                                                                  char* output, std::int32_t outputSize) {
  if (input == nullptr || inputSize != static_cast<std::int32_t>(kSettingsRecordSize)) return -1;
  SettingsRecord record;
  std::memcpy(record.bytes.data(), input, kSettingsRecordSize);
  if (!std::isfinite(ReadRecordDouble(record, offset::latitude)) || !std::isfinite(ReadRecordDouble(record, offset::longitude)))
    return -1;
  const std::string text = DescribeRecord(record);
  if (output != nullptr && outputSize >= static_cast<std::int32_t>(text.size()))
    std::memcpy(output, text.data(), text.size());
  return static_cast<std::int32_t>(text.size());
}

}  // extern "C"
