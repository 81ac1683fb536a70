/*
 * Turns the argument list into a CommandLine, or into a single message naming the argument at
 * fault. A single-use Parser walks the arguments with a cursor. Each option handler takes its own
 * values through Value, converts and range-checks them, and on a problem stores the message
 * through Fail and returns false, which ends the walk at once. --from, --to and --step are held
 * aside and become an EphemerisRange only after all arguments are read. At that point
 * CheckEphemerisRange and the --object check judge them together, so the order of these options on
 * the line does not matter. CommandLineUsage gives the help text with the setting names appended.
 */
#include "shell/command_line.h"

#include <cstdio>

#include "platform/system/excerpt.h"
#include "settings/settings_assignment.h"

namespace {

// Inclusive bounds for --scale, checked on the whole number before it is narrowed to int.
constexpr int kMinScale = 1;
constexpr int kMaxScale = 8;
constexpr double kMinFieldScale = 0.01;  // the view's own limits
constexpr double kMaxFieldScale = 2.0;
// --centre accepts an altitude from -90 to 90 and an azimuth from 0 to 360, both ends included.
constexpr double kMaxAltitude = 90.0;
constexpr double kFullCircle = 360.0;

// Arguments are outside input: messages echo an excerpt of them.
std::string Quoted(const std::string& text) { return platform::QuotedExcerpt(text); }

// Walks the arguments; every handler takes what it needs and reports a problem
// in `error`.
class Parser {
public:
    // Holds a reference to the argument vector, so the vector must outlive the parser.
    // ParseCommandLine uses both within one expression.
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

    CommandLineParse Run() {
        // next_ only moves forward; option handlers advance it past the values they take.
        while (next_ < args_.size()) {
            const std::string& arg = args_[next_++];
            // A lone "-" has size 1, so it is taken as a document, not as an option.
            if (arg.size() > 1 && arg[0] == '-') {
                // The first failing option stops the walk, and later arguments are never examined.
                if (!Option(arg)) return {std::nullopt, error_};
            } else if (next_ != args_.size()) {
                return {std::nullopt, "the document " + Quoted(arg) + " must be the last argument"};
            } else {
                result_.documentPath = arg;
            }
        }
        // Checked after the walk, so --object may come before or after --ephemeris.
        if (!result_.objects.empty() && !result_.ephemeris)
            return {std::nullopt, "--object adds lines to the ephemeris: it needs --ephemeris"};
        if (!CheckEphemerisRange()) return {std::nullopt, error_};
        return {result_, {}};
    }

private:
    // Always returns false, so handlers can end with return Fail(...).
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // Takes the next argument whatever it looks like: "--set --help" uses "--help" as the
    // assignment text. Returns null, with the error set, when the list has run out.
    const std::string* Value(const std::string& option, const char* what) {
        if (next_ >= args_.size()) {
            Fail(option + " needs " + what);
            return nullptr;
        }
        return &args_[next_++];
    }

    bool Text(const std::string& option, std::optional<std::string>& target, const char* what) {
        const std::string* value = Value(option, what);
        if (value == nullptr) return false;
        // An empty value is refused here, so an optional text field is either unset or non-empty.
        if (value->empty()) return Fail(option + " needs " + what + ", not an empty text");
        target = *value;
        return true;
    }

    // Bounds are inclusive. For example, --centre 95 10 fails with "the altitude must lie between
    // -90 and 90, not 95", because %g prints the bounds without trailing zeros.
    bool Number(const std::string& option, double minimum, double maximum, const char* what, double& target) {
        const std::string* value = Value(option, what);
        if (value == nullptr) return false;
        const std::optional<double> number = ParseDecimalText(*value);
        if (!number) return Fail(option + ": " + Quoted(*value) + " is not a number");
        if (*number < minimum || *number > maximum) {
            char range[64];
            std::snprintf(range, sizeof range, "%g and %g", minimum, maximum);
            return Fail(option + ": " + what + " must lie between " + range + ", not " + platform::Excerpt(*value));
        }
        target = *number;
        return true;
    }

    // An option that sets an optional value overwrites an earlier use, so the last --scale wins.
    // --set and --object accumulate in order, and flags may repeat harmlessly.
    bool Option(const std::string& option) {
        if (option == "--set") {
            const std::string* value = Value(option, "NAME=VALUE");
            if (value == nullptr) return false;
            SettingAssignmentParse parsed = ParseSettingAssignment(*value);
            if (!parsed.assignment) return Fail(parsed.error);
            result_.assignments.push_back(std::move(*parsed.assignment));
            return true;
        }
        if (option == "--save-document") return Text(option, result_.saveDocumentPath, "a document file name");
        if (option == "--device-root") return Text(option, result_.deviceRoot, "a folder");
        if (option == "--render") return Text(option, result_.renderPath, "a PNG file name");
        if (option == "--script") return Text(option, result_.scriptPath, "a script file name");
        if (option == "--clock") {
            // Peeks without consuming. Only the exact text gps selects the GPS source; anything
            // else is left for ClockValue to read as a time.
            if (next_ < args_.size() && args_[next_] == "gps") {
                ++next_;
                return Flag(result_.clockFromGps);
            }
            return ClockValue(option, result_.clock);
        }
        if (option == "--place") {
            const std::string* value = Value(option, "gps");
            if (value == nullptr) return false;
            // gps is the only source --place knows, and the flag is set only after that value has
            // been read.
            if (*value != "gps") return Fail("--place: only gps is known, not " + Quoted(*value));
            return Flag(result_.placeFromGps);
        }
        if (option == "--gps") {
            const std::string* value = Value(option, "HOST:PORT");
            if (value == nullptr) return false;
            const std::optional<field::GpsAddress> address = field::ParseGpsAddress(*value);
            if (!address) return Fail("--gps: " + Quoted(*value) + " is not HOST:PORT");
            result_.gps = *address;
            return true;
        }
        if (option == "--telescope") {
            const std::string* value = Value(option, "HOST:PORT[/DEVICE]");
            if (value == nullptr) return false;
            // The value is stored before it is checked. On failure Run returns no CommandLine, so
            // the stored value is never used.
            result_.telescope = field::ParseMountAddress(*value);
            if (!result_.telescope) return Fail("--telescope: " + Quoted(*value) + " is not HOST:PORT[/DEVICE]");
            return true;
        }
        if (option == "--scale") {
            const std::string* value = Value(option, "a whole number");
            if (value == nullptr) return false;
            // The number is parsed into a double and range-checked there, so values such as 0 or 9
            // fail before the cast to int.
            const std::optional<double> scale = ParseWholeText(*value);
            if (!scale || *scale < kMinScale || *scale > kMaxScale) {
                return Fail("--scale: " + Quoted(*value) + " is not a whole number from " + std::to_string(kMinScale) +
                            " to " + std::to_string(kMaxScale));
            }
            result_.scale = static_cast<int>(*scale);
            return true;
        }
        if (option == "--centre") {
            CentreRequest centre;
            // Takes two arguments in order, altitude then azimuth. If either fails, result_.centre
            // is left as it was.
            if (!Number(option, -kMaxAltitude, kMaxAltitude, "the altitude", centre.altitudeDegrees)) return false;
            if (!Number(option, 0.0, kFullCircle, "the azimuth", centre.azimuthDegrees)) return false;
            result_.centre = centre;
            return true;
        }
        if (option == "--field-scale") {
            double fieldScale = 0.0;
            if (!Number(option, kMinFieldScale, kMaxFieldScale, "the field scale", fieldScale)) return false;
            result_.fieldScale = fieldScale;
            return true;
        }
        // These are stored in the parser, not in result_, until CheckEphemerisRange combines them.
        if (option == "--from") return ClockValue(option, from_);
        if (option == "--to") return ClockValue(option, to_);
        if (option == "--step") return Step(option);
        if (option == "--object") {
            const std::string* value = Value(option, "an object's name");
            if (value == nullptr) return false;
            const std::optional<SkyObject> object = SkyObjectNamed(*value);
            if (!object) return Fail("--object: no object is named " + Quoted(*value));
            // The name is kept exactly as typed, alongside the object it resolved to.
            result_.objects.push_back({*value, *object});
            return true;
        }
        if (option == "--headless") return Flag(result_.headless);
        if (option == "--ephemeris") return Flag(result_.ephemeris);
        if (option == "--help" || option == "-h") return Flag(result_.help);
        // Any other argument starting with "-" is refused, including single-dash forms other than
        // -h.
        return Fail("unknown option " + Quoted(option) + " (see --help)");
    }

    bool ClockValue(const std::string& option, std::optional<platform::ClockReading>& target) {
        const std::string* value = Value(option, "\"YYYY-MM-DD HH:MM:SS\"");
        if (value == nullptr) return false;
        platform::Result<platform::ClockReading> reading = platform::ParseClockReading(*value);
        // The reading's own message says what is wrong, with the expected form when it is the form.
        if (!reading) return Fail(option + ": " + reading.status.message);
        target = *reading;
        return true;
    }

    // A whole number of seconds, minutes, hours or days, as "90s", "15m", "6h" or "1d".
    bool Step(const std::string& option) {
        const std::string* value = Value(option, "a step such as 1d, 6h, 15m or 30s");
        if (value == nullptr) return false;
        // Each unit letter with its length in seconds. The letter must be the value's last
        // character, so an unknown suffix matches no row and falls through to the error.
        static constexpr struct {
            char unit;
            long long seconds;
        } kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
        // The longest step allowed: 36525 × 100 = 3,652,500 days.
        constexpr double kLongestStepDays = 36525.0 * 100.0;
        for (const auto& unit : kUnits) {
            if (value->empty() || value->back() != unit.unit) continue;
            const std::optional<double> count = ParseWholeText(std::string_view(*value).substr(0, value->size() - 1));
            // The bound is compared in double before the long long multiplication, so an oversized
            // count fails here instead of overflowing. For example, "15m" gives 15 × 60 = 900
            // seconds, and "0h" fails because the count must be at least 1.
            if (count && *count >= 1 && *count * unit.seconds <= kLongestStepDays * 86400) {
                step_ = static_cast<long long>(*count) * unit.seconds;
                return true;
            }
        }
        return Fail(option + ": " + Quoted(*value) + " is not a step such as 1d, 6h, 15m or 30s");
    }

    // --from, --to and --step make a table of the ephemeris: all of it or nothing.
    bool CheckEphemerisRange() {
        // With none of the three given there is no range, even under --ephemeris.
        if (!from_ && !to_ && !step_) return true;
        // A --step given alone also fails here, with the --from/--to message.
        if (!from_ || !to_) return Fail("--from and --to go together");
        if (!result_.ephemeris) return Fail("--from, --to and --step belong to --ephemeris");
        if (result_.clock) return Fail("--clock cannot be combined with --from and --to");
        // Without --step, the range takes the default step of EphemerisRange.
        EphemerisRange range{*from_, *to_, step_.value_or(EphemerisRange{}.stepSeconds)};
        const long long from = platform::ToLocalMilliseconds(range.from), to = platform::ToLocalMilliseconds(range.to);
        // Equal times are allowed.
        if (to < from) return Fail("--to lies before --from");
        // Counts whole steps by integer division. For example, from one midnight to the next with
        // a 1d step, 86400000 / 1000 / 86400 = 1, which is then compared with the limit.
        if ((to - from) / 1000 / range.stepSeconds >= kMaxEphemerisInstants)
            return Fail("--from, --to and --step give more than " + std::to_string(kMaxEphemerisInstants) +
                        " instants");
        result_.ephemerisRange = range;
        return true;
    }

    static bool Flag(bool& target) {
        target = true;
        return true;
    }

    const std::vector<std::string>& args_;
    // Index of the next argument not yet read.
    std::size_t next_ = 0;
    CommandLine result_;
    // Held aside until all arguments have been read.
    std::optional<platform::ClockReading> from_, to_;
    std::optional<long long> step_;
    // Set by Fail, and read by Run only after a handler has returned false.
    std::string error_;
};

}  // namespace

// A fresh parser is made for each call, so no state carries over between parses.
CommandLineParse ParseCommandLine(const std::vector<std::string>& args) {
    return Parser(args).Run();
}

// The setting names come after the fixed option list, supplied by DescribeSettingNames.
std::string CommandLineUsage() {
    return "Usage: noctaris [OPTION]... [DOCUMENT.nxs]\n"
           "Shows the sky of a handheld planetarium; DOCUMENT opens saved settings.\n"
           "\n"
           "  --set NAME=VALUE          change a setting after the defaults and the document\n"
           "  --save-document FILE      write the settings document after start-up\n"
           "  --clock \"YYYY-MM-DD HH:MM:SS\"  start the device clock at this local time\n"
           "  --clock gps               start the device clock at the GPS fix's time\n"
           "  --place gps               take latitude and longitude from the GPS fix\n"
           "  --gps HOST:PORT           where gpsd answers (default localhost:2947)\n"
           "  --telescope HOST:PORT[/DEVICE]  drive the mount through this INDI server\n"
           "  --device-root DIR         folder of the emulated handheld\n"
           "  --headless                run without a window\n"
           "  --scale N                 window scale factor, 1 to 8 (default: the largest that fits)\n"
           "  --ephemeris               print the ephemeris as JSON lines and exit\n"
           "  --from \"YYYY-MM-DD HH:MM:SS\" --to \"YYYY-MM-DD HH:MM:SS\" [--step N{s|m|h|d}]\n"
           "                            with --ephemeris: one report per instant (step 1d)\n"
           "  --object NAME             with --ephemeris: a line for this object too (a star, Messier\n"
           "                            object, constellation, planet, the Sun or the Moon; repeatable)\n"
           "  --render FILE.png         render the sky to a PNG file\n"
           "  --centre ALT AZ           view centre altitude and azimuth in degrees\n"
           "  --field-scale F           field scale of the view, 0.01 to 2\n"
           "  --script FILE             drive the program with a script of user actions\n"
           "  --help                    show this text\n"
           "\n" +
           DescribeSettingNames();
}
