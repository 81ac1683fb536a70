#include "engine/user_objects.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <utility>

namespace {

// Longest number token taken as a number; anything longer is malformed.
constexpr std::size_t kMaxNumberTokenBytes = 32;

bool IsTokenSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Reads the next whitespace-delimited token, keeping at most `maxCharacters`
// UTF-8 characters of it and skipping the rest. False at the end of the text.
bool ReadBoundedToken(std::istream& text, std::size_t maxCharacters, std::string& token, bool& cut) {
    token.clear();
    cut = false;
    int c = text.get();
    while (c != std::char_traits<char>::eof() && IsTokenSpace(c)) c = text.get();
    if (c == std::char_traits<char>::eof()) return false;
    std::size_t characters = 0;
    for (; c != std::char_traits<char>::eof() && !IsTokenSpace(c); c = text.get()) {
        const char byte = char(c);
        if (!IsUtf8Continuation(byte)) ++characters;
        if (characters <= maxCharacters)
            token.push_back(byte);
        else
            cut = true;
    }
    return true;
}

bool ReadNumberToken(std::istream& text, float& value) {
    std::string token;
    bool cut = false;
    if (!ReadBoundedToken(text, kMaxNumberTokenBytes, token, cut) || cut) return false;
    std::string_view digits = token;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return ec == std::errc() && end == digits.data() + digits.size() && std::isfinite(value);
}

}  // namespace

bool ReadUserObjects(UserObjects& userObjects, std::istream& text) {
    userObjects.available = false;
    for (UserObject& object : userObjects.objects) {
        UserObject read;
        bool cut = false;
        if (!ReadBoundedToken(text, kUserObjectNameLength, read.name, cut)) return false;
        if (!ReadNumberToken(text, read.rightAscension) || !ReadNumberToken(text, read.declination)) return false;
        object = std::move(read);
    }
    userObjects.available = true;
    return true;
}

bool LoadUserObjects(UserObjects& userObjects, const platform::MachineRoot& device) {
    userObjects.available = false;
    const platform::Result<std::filesystem::path> file = platform::MapToHost(device, kUserObjectsPath);
    if (!file) return false;
    std::ifstream text(*file, std::ios::binary);
    if (!text) return false;
    return ReadUserObjects(userObjects, text);
}

void PositionUserObjects(UserObjects& userObjects, const TimeBase& time) {
    for (int i = 0; i < kUserObjectCount; ++i) {
        const UserObject& object = userObjects.objects[i];
        userObjects.positions[i] = PositionOfCatalogueEntry(time, object.rightAscension, object.declination);
    }
}

const UserObject& UserObjectAt(const UserObjects& userObjects, int index) {
    return userObjects.objects[index >= 0 && index < kUserObjectCount ? index : 0];
}

double UserObjectAltitude(const UserObjects& userObjects, int index) {
    return index >= 0 && index < kUserObjectCount ? userObjects.positions[index].altitude : 0.0;
}

double UserObjectAzimuth(const UserObjects& userObjects, int index) {
    return index >= 0 && index < kUserObjectCount ? userObjects.positions[index].azimuth : 0.0;
}
