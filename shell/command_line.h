#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ephemeris_report.h"
#include "field/gps_fix.h"
#include "field/mount_link.h"
#include "platform/system/clock_reading.h"
#include "settings/settings_assignment.h"

// The exit status of a run that could not do what its command line asked.
inline constexpr int kFailureExitCode = 1;

// The command line shared by every mode of noctaris, checked as a whole before
// the program does anything. Options:
//   --set NAME=VALUE        a settings variable or display switch (repeatable)
//   --save-document FILE    write the settings record after start-up
//   --clock "YYYY-MM-DD HH:MM:SS"  fixed starting reading of the device clock
//   --clock gps             the starting reading from the GPS fix's time
//   --place gps             latitude and longitude from the GPS fix
//   --gps HOST:PORT         where gpsd answers (default localhost:2947)
//   --telescope HOST:PORT[/DEVICE]  connect the mount through an INDI server at start-up
//   --device-root DIR       host folder of the emulated handheld
//   --headless              run without a window
//   --scale N               integer window scale factor
//   --ephemeris             print the ephemeris report and exit
//   --from/--to "YYYY-MM-DD HH:MM:SS", --step N[s|m|h|d]  one report per instant
//   --object NAME           with --ephemeris: a line for this object too (repeatable)
//   --render FILE.png       render one frame to a PNG file
//   --centre ALT AZ         view centre in degrees
//   --field-scale F         field scale of the view
//   --script FILE           drive the program from a script of user actions
//   --help                  print usage
//   DOCUMENT                a document to open, as the last argument
struct CentreRequest {
    double altitudeDegrees = 0.0;
    double azimuthDegrees = 0.0;
};

struct CommandLine {
    std::vector<SettingAssignment> assignments;  // in command-line order
    std::optional<std::string> documentPath;
    std::optional<std::string> saveDocumentPath;
    std::optional<platform::ClockReading> clock;
    bool clockFromGps = false;
    bool placeFromGps = false;
    field::GpsAddress gps;
    std::optional<field::MountAddress> telescope;
    std::optional<std::string> deviceRoot;
    bool headless = false;
    std::optional<int> scale;
    bool ephemeris = false;
    std::optional<EphemerisRange> ephemerisRange;
    std::vector<RequestedObject> objects;  // --object, in command-line order
    std::optional<std::string> renderPath;
    std::optional<CentreRequest> centre;
    std::optional<double> fieldScale;
    std::optional<std::string> scriptPath;
    bool help = false;
};

// Exit code for a command line that cannot be used.
inline constexpr int kCommandLineErrorExitCode = 2;

struct CommandLineParse {
    std::optional<CommandLine> commandLine;
    std::string error;  // set when commandLine is empty: what is wrong, naming the argument
};

// args excludes the program name.
CommandLineParse ParseCommandLine(const std::vector<std::string>& args);

// The usage text printed by --help.
std::string CommandLineUsage();
