/*
 * Turns a GPS fix read at start-up into the command line's starting clock and place. The place is
 * given as setting assignments, the same text form the command line parses.
 */
#include "shell/gps_startup.h"

#include <atomic>
#include <cstdio>
#include <ctime>

#include "field/gps_fix.h"

namespace {

// Builds "name=value" with nine decimals and parses it back, dereferencing the result without a
// check. For example, latitude -33.5 gives "latitude=-33.500000000", and a north flag of 0 gives
// "latitudeNorth=0.000000000".
SettingAssignment Assignment(const char* name, double degrees) {
    char text[64];
    std::snprintf(text, sizeof text, "%s=%.9f", name, degrees);
    return *ParseSettingAssignment(text).assignment;
}

}  // namespace

platform::ClockReading HostLocalReadingOfUtc(std::time_t utcSeconds) {
    std::tm local{};
    localtime_r(&utcSeconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0};
}

std::string ApplyGpsStartup(CommandLine& commandLine) {
    if (!commandLine.clockFromGps && !commandLine.placeFromGps) return {};
    // This flag is never set, so only kStartupGpsWaitMs bounds the wait.
    const std::atomic<bool> never{false};
    const std::optional<field::GpsOutcome> outcome =
        field::ReadGpsFix(commandLine.gps, commandLine.clockFromGps, kStartupGpsWaitMs, never);
    // When both --clock and --place ask for GPS, the message names --clock.
    if (!outcome || outcome->kind != field::GpsOutcome::Kind::Fix)
        return (commandLine.clockFromGps ? "--clock gps: " : "--place gps: ") +
               (outcome ? outcome->message : std::string("no fix"));
    if (commandLine.clockFromGps) commandLine.clock = HostLocalReadingOfUtc(outcome->fix.utcSeconds);
    if (commandLine.placeFromGps) {
        // Inserting at the front keeps the command line's own assignments later in the list.
        commandLine.assignments.insert(commandLine.assignments.begin(),
                                       {Assignment("latitude", outcome->fix.latitudeDegrees),
                                        Assignment("longitude", outcome->fix.longitudeDegrees),
                                        Assignment("latitudeNorth", outcome->fix.latitudeDegrees >= 0.0 ? 1 : 0),
                                        Assignment("longitudeEast", outcome->fix.longitudeDegrees >= 0.0 ? 1 : 0)});
    }
    return {};
}
