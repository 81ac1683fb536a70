#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/catalogue_position.h"
#include "platform/system/device_paths.h"

// Up to ten objects of the user's own, read from a small text file on the device:
// three whitespace-separated tokens per object, a one-word name, right ascension
// in decimal hours, declination in decimal degrees; usually one object a line.
inline constexpr int kUserObjectCount = 10;
inline constexpr std::size_t kUserObjectNameLength = 20;  // characters kept of a name
inline constexpr std::string_view kUserObjectsPath = "\\Windows\\nx-user.txt";
// Ten objects take a few hundred bytes; a larger file is not a user-objects file.
inline constexpr std::uintmax_t kMaxUserObjectsFileBytes = 64 * 1024;

struct UserObject {
    std::string name;  // UTF-8, at most kUserObjectNameLength characters
    float rightAscension = 0.0f;  // hours
    float declination = 0.0f;     // degrees
};

struct UserObjects {
    std::array<UserObject, kUserObjectCount> objects{};
    std::array<CataloguePosition, kUserObjectCount> positions{};
    int count = 0;           // objects read: the first `count` records
    bool available = false;  // at least one object was read; only then are they positioned and drawn
    std::vector<std::string> problems;  // what the last load skipped or refused, for the user
    int skippedLines = 0;               // records the last read skipped (each named in `problems`)
};

// Reads the user-objects file into the records in order, and returns true when
// all ten objects were read. A missing file leaves the records as they are. The
// file is read only when it is a regular file of at most kMaxUserObjectsFileBytes;
// otherwise `problems` says why. See ReadUserObjects for the content; UserObjectsMessage
// tells the user.
bool LoadUserObjects(UserObjects& userObjects, const platform::MachineRoot& device);

// The same, from the file's text. A record whose right ascension (0-24 hours) or
// declination (-90 to 90 degrees) is not a number in range is skipped, and
// `problems` names its line; reading goes on with the next line (the rest of the
// line of the bad token, when the record began there) and the good records fill
// the places in order. Tokens are read with a bound, so no length of name or
// number can overrun anything; a name is cut to its first 20 characters.
bool ReadUserObjects(UserObjects& userObjects, std::string_view text);

// The one message about the last load for the user, empty when all went well: why the
// file was not read, or how many lines were skipped, the first few of them by line
// number, and the form a line must have. A file in some other format gives one message,
// not one per line.
std::string UserObjectsMessage(const UserObjects& userObjects);

// Positions the objects read.
void PositionUserObjects(UserObjects& userObjects, const TimeBase& time);

// The record of object `index` (0-9); object 0 for an index outside.
const UserObject& UserObjectAt(const UserObjects& userObjects, int index);
// Stored horizontal position, radians; 0 for an index outside 0-9.
double UserObjectAltitude(const UserObjects& userObjects, int index);
double UserObjectAzimuth(const UserObjects& userObjects, int index);
