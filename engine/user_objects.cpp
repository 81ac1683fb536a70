/*
 * Parses the user-object file into at most kUserObjectCount records, each a name cut to
 * kUserObjectNameLength characters, a right ascension in hours and a declination in degrees, and
 * later turns them into horizontal places. TokenReader hands out blank-separated tokens with their
 * line. ReadRecord takes a name token and two numbers, and ReadUserObjects records a problem for
 * each failed record and resumes on a line boundary. LoadUserObjects reads the file within its
 * byte limit first, and UserObjectsMessage turns the problems into one text.
 */
#include "engine/user_objects.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/system/excerpt.h"
#include "platform/system/file_system.h"

namespace {

// Longest number token taken as a number; anything longer is malformed.
constexpr std::size_t kMaxNumberTokenBytes = 32;
constexpr float kHoursPerDay = 24.0f;
constexpr float kRightAngleDegrees = 90.0f;
// Skipped lines named one by one in the message; the rest are counted.
constexpr std::size_t kSkippedLinesNamed = 3;
constexpr std::string_view kUserObjectLineForm =
    "Each object is a one-word name, its right ascension in hours (0 to 24) and its declination in degrees "
    "(-90 to 90), separated by blanks, as in \"Vega 18.6156 38.7837\".";

bool IsTokenSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

struct Token {
    std::string_view text;     // empty at the end of the file
    int line = 0;              // 1-based
    std::size_t lineStart = 0; // offset of the first byte of its line
};

// Whitespace-separated tokens of the file, with the line each stands on.
class TokenReader {
public:
    explicit TokenReader(std::string_view text) : text_(text) {}

    // Blanks are stepped over with Advance so that newlines are counted; a token never holds a
    // newline, so it stands wholly on line_. At the end of the text the token is empty, which
    // callers take as the end of the file.
    Token Next() {
        while (position_ < text_.size() && IsTokenSpace(text_[position_])) Advance();
        const std::size_t start = position_;
        while (position_ < text_.size() && !IsTokenSpace(text_[position_])) ++position_;
        return Token{text_.substr(start, position_ - start), line_, lineStart_};
    }

    // Goes on after the end of the current line.
    void SkipRestOfLine() {
        while (position_ < text_.size() && text_[position_] != '\n') ++position_;
        if (position_ < text_.size()) Advance();
    }

    // Goes back to the start of the line of `token`, to read it again from there.
    void RestartAt(const Token& token) {
        // ReadUserObjects calls this only for a token on a later line than the failed record's
        // name, so reading always moves forward.
        position_ = token.lineStart;
        line_ = token.line;
        lineStart_ = token.lineStart;
    }

private:
    void Advance() {
        if (text_[position_++] == '\n') {
            ++line_;
            lineStart_ = position_;
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
    std::size_t lineStart_ = 0;
};

// The first kUserObjectNameLength characters of a name token, whatever bytes it holds.
std::string CutName(std::string_view token) {
    return std::string(token.substr(0, platform::CharacterPrefixLength(token, kUserObjectNameLength)));
}

std::optional<float> ParseNumber(std::string_view token, float minimum, float maximum) {
    // The length test comes first and counts a leading '+', so a 40-digit number fails even though
    // it is a valid float.
    if (token.size() > kMaxNumberTokenBytes) return std::nullopt;
    // from_chars accepts a minus sign but not a plus, so the plus is dropped here.
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The whole token must be used, so "3deg" fails. "inf" and "nan" parse but are refused here,
    // which also keeps NaN away from the range test, where every comparison with it is false.
    if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return std::nullopt;
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

// Reads one record; on failure says what is wrong and which token was bad.
struct RecordRead {
    std::optional<UserObject> object;
    std::string problem;
    Token badToken;
};

RecordRead ReadRecord(TokenReader& reader, const Token& name) {
    UserObject object;
    object.name = CutName(name.text);
    // Tokens are read in table order, right ascension then declination; the member pointer says
    // which field each value fills.
    const struct {
        float UserObject::* field;
        std::string_view noun;
        std::string_view range;
        float minimum, maximum;
    } numbers[] = {
        {&UserObject::rightAscension, "right ascension", "hours from 0 to 24", 0.0f, kHoursPerDay},
        {&UserObject::declination, "declination", "degrees from -90 to 90", -kRightAngleDegrees, kRightAngleDegrees},
    };
    for (const auto& number : numbers) {
        const Token token = reader.Next();
        // An empty token means the text has ended; it is still returned as the bad token, so its
        // line decides how reading resumes.
        if (token.text.empty()) return {std::nullopt, "the file ends before its " + std::string(number.noun), token};
        const std::optional<float> value = ParseNumber(token.text, number.minimum, number.maximum);
        if (!value) {
            return {std::nullopt,
                    platform::QuotedExcerpt(token.text) + " is not a " + std::string(number.noun) + " in " +
                        std::string(number.range),
                    token};
        }
        object.*number.field = *value;
    }
    return {std::move(object), {}, {}};
}

}  // namespace

bool ReadUserObjects(UserObjects& userObjects, std::string_view text) {
    userObjects.available = false;
    userObjects.count = 0;
    userObjects.problems.clear();
    userObjects.skippedLines = 0;
    TokenReader reader(text);
    // Stops once the table is full, so text after the last slot is never looked at and problems in
    // it are not reported.
    while (userObjects.count < kUserObjectCount) {
        const Token name = reader.Next();
        if (name.text.empty()) break;
        RecordRead read = ReadRecord(reader, name);
        if (read.object) {
            userObjects.objects[userObjects.count++] = std::move(*read.object);
            continue;
        }
        // For example, "Short 13.4" followed by a line "Vega 18.6156 38.7837" fails with Vega as
        // the declination. Restarting at Vega's line reads it as its own record. A failure on the
        // name's own line drops the rest of that line.
        userObjects.problems.push_back("line " + std::to_string(name.line) + " skipped: " + read.problem);
        ++userObjects.skippedLines;
        // A record that ran onto later lines gives those lines their own chance.
        if (read.badToken.line > name.line)
            reader.RestartAt(read.badToken);
        else
            reader.SkipRestOfLine();
    }
    userObjects.available = userObjects.count > 0;
    // True only with a full table; a partial read returns false but still marks the objects it
    // holds as available.
    return userObjects.count == kUserObjectCount;
}

bool LoadUserObjects(UserObjects& userObjects, const platform::MachineRoot& device) {
    userObjects.available = false;
    userObjects.count = 0;
    userObjects.problems.clear();
    userObjects.skippedLines = 0;
    const platform::Result<std::string> text =
        platform::ReadWholeFile(device, kUserObjectsPath, kMaxUserObjectsFileBytes);
    if (!text) {
        // A missing file is silent: false and no problem, so UserObjectsMessage says nothing. Any
        // other failure, such as a file over the limit, becomes the single problem.
        if (text.status.code != platform::StatusCode::NotFound)
            userObjects.problems.push_back(std::string(kUserObjectsPath) + " not read: " + text.status.message);
        return false;
    }
    return ReadUserObjects(userObjects, *text);
}

std::string UserObjectsMessage(const UserObjects& userObjects) {
    // With no skipped line, the only possible problem is the not-read message, which is shown
    // alone.
    if (userObjects.skippedLines == 0) return userObjects.problems.empty() ? std::string() : userObjects.problems.front();
    const auto skipped = static_cast<std::size_t>(userObjects.skippedLines);
    std::string message = std::string(kUserObjectsPath) + ": " + std::to_string(skipped) +
                          (skipped == 1 ? " line" : " lines") + " skipped.\n";
    // For example, 200 skipped lines name the first three and end with "And 197 more.". The size
    // of problems is part of the minimum, so the index never passes the list.
    const std::size_t named = std::min({skipped, kSkippedLinesNamed, userObjects.problems.size()});
    for (std::size_t i = 0; i < named; ++i) message += userObjects.problems[i] + "\n";
    if (skipped > named) message += "And " + std::to_string(skipped - named) + " more.\n";
    return message + std::string(kUserObjectLineForm);
}

void PositionUserObjects(UserObjects& userObjects, const TimeBase& time) {
    for (int i = 0; i < userObjects.count; ++i) {
        const UserObject& object = userObjects.objects[i];
        userObjects.positions[i] = PositionOfCatalogueEntry(time, object.rightAscension, object.declination);
    }
}

const UserObject& UserObjectAt(const UserObjects& userObjects, int index) {
    // An index out of range answers object 0.
    return userObjects.objects[index >= 0 && index < kUserObjectCount ? index : 0];
}

double UserObjectAltitude(const UserObjects& userObjects, int index) {
    return index >= 0 && index < kUserObjectCount ? userObjects.positions[index].altitude : 0.0;
}

double UserObjectAzimuth(const UserObjects& userObjects, int index) {
    return index >= 0 && index < kUserObjectCount ? userObjects.positions[index].azimuth : 0.0;
}
