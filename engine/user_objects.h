#pragma once
#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "engine/catalogue_position.h"
#include "platform/system/device_paths.h"

// Up to ten objects of the user's own, read from a small text file on the device:
// three whitespace-separated tokens per object, a one-word name, right ascension
// in decimal hours, declination in decimal degrees.
inline constexpr int kUserObjectCount = 10;
inline constexpr std::size_t kUserObjectNameLength = 20;  // characters kept of a name
inline constexpr std::string_view kUserObjectsPath = "\\Windows\\nx-user.txt";

struct UserObject {
    std::string name;  // UTF-8, at most kUserObjectNameLength characters
    float rightAscension = 0.0f;  // hours
    float declination = 0.0f;     // degrees
};

struct UserObjects {
    std::array<UserObject, kUserObjectCount> objects{};
    std::array<CataloguePosition, kUserObjectCount> positions{};
    bool available = false;  // all ten were read; only then are they positioned and drawn
};

// Reads the user-objects file into the records in order and sets `available` to
// the result: true when all ten objects were read. A missing file leaves the
// records as they are; a short or malformed file keeps the objects read completely
// before the fault. Tokens are read with a bound, so no length of name or number
// can overrun anything; a name is cut to its first 20 characters.
bool LoadUserObjects(UserObjects& userObjects, const platform::MachineRoot& device);

// The same, from an open stream of the file's text.
bool ReadUserObjects(UserObjects& userObjects, std::istream& text);

void PositionUserObjects(UserObjects& userObjects, const TimeBase& time);

// The record of object `index` (0-9); object 0 for an index outside.
const UserObject& UserObjectAt(const UserObjects& userObjects, int index);
// Stored horizontal position, radians; 0 for an index outside 0-9.
double UserObjectAltitude(const UserObjects& userObjects, int index);
double UserObjectAzimuth(const UserObjects& userObjects, int index);
