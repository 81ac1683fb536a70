#pragma once
#include <string>
#include <string_view>

#include "engine/star_catalogue_record.h"
#include "platform/system/device_paths.h"

// The tap-and-hold description of a star, read back from the catalogue file in
// \Windows (never from the storage card): name, position, magnitude and whether
// the star is multiple, for example
//   "9Alp CMa      R:06:45 D:-16:42\n\rMag: -1.46 Multiple star".
// "File Error!" when the file cannot be opened, is not one whole catalogue, the
// index is outside 0-9095, or the record there is no star (IsValidStarFileRecord).
inline constexpr std::string_view kStarInfoFileError = "File Error!";

std::string StarInfoText(const platform::MachineRoot& device, int index);

// The description of one record as read from the file, whatever it holds.
std::string DescribeStarRecord(const StarFileRecord& record);
