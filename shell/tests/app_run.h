#pragma once
// Runs the built noctaris headless under a script, on a device root of the test's own,
// and reads back what it left: dumps, screenshots, documents, the registry.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/registry.h"
#include "settings/settings_record.h"
#include "settings/settings_registry.h"

namespace app_testing {

namespace fs = std::filesystem;

// Every start shows the About box, the welcome message, then the Set Time and Date and the
// Set Location dialogs: a script first closes them, changing nothing.
inline constexpr const char* kStartup = "ok\nanswer ok\ncancel\ncancel\n";

inline bool Shows(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

inline ProgramRun RunCommand(const std::string& command) {
    ProgramRun run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    const int status = ::pclose(pipe);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

inline std::string Quote(const std::string& text) { return "'" + text + "'"; }

class AppRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("noctaris_app_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(Device());
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Device() const { return folder_ / "device"; }
    fs::path File(const std::string& name) const { return folder_ / name; }

    // noctaris --headless with the script, on the test's device, in the test's folder (where
    // relative screenshots and dumps land). The options come last (a document may end them);
    // `before` goes in front of the program (variables).
    ProgramRun Run(const std::string& script, const std::string& options = "",
                   const std::string& clock = "2026-01-15 21:00:00", const std::string& before = "") {
        std::ofstream(File("run.script")) << script;
        return RunCommand("cd " + Quote(folder_.string()) + " && " + before + " " + Quote(NOCTARIS_PROGRAM) +
                          " --headless --device-root " + Quote(Device().string()) + " --clock " + Quote(clock) +
                          " --script run.script " + options);
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The sky view's words in a dump: "21:00:00  15 Jan 2026 | Az:180:00 Alt:20:00 | ...".
    std::string SkyText(const std::string& dumpName) const {
        const std::string dump = Read(dumpName);
        const std::size_t at = dump.find("\"class\": \"SkyView\"");
        if (at == std::string::npos) return {};
        const std::size_t text = dump.find("\"text\": \"", at) + 9;
        return dump.substr(text, dump.find('"', text) - text);
    }

    // The settings record written to the device registry at exit.
    std::optional<SettingsRecord> RegistryRecord() const {
        const platform::Registry registry = platform::Registry::Open(Device() / platform::kRegistryFileName);
        const auto value =
            registry.QueryValue(platform::RegistryRoot::LocalMachine, kSettingsRegistryKey, kSettingsRegistryValue);
        if (!value) return std::nullopt;
        const auto* bytes = std::get_if<std::vector<uint8_t>>(&*value);
        if (bytes == nullptr || bytes->size() != kSettingsRecordSize) return std::nullopt;
        SettingsRecord record;
        std::copy(bytes->begin(), bytes->end(), record.bytes.begin());
        return record;
    }

    fs::path folder_;
};

// The centre in the position line "Az:DDD:MM Alt:DD:MM", in decimal degrees.
struct CentreText {
    double azimuth = 0.0;
    double altitude = 0.0;
};
inline std::optional<CentreText> ParseCentre(const std::string& skyText) {
    const std::size_t at = skyText.find("Az:");
    if (at == std::string::npos) return std::nullopt;
    int azDegrees = 0, azMinutes = 0, altDegrees = 0, altMinutes = 0;
    if (std::sscanf(skyText.c_str() + at, "Az:%d:%d Alt:%d:%d", &azDegrees, &azMinutes, &altDegrees, &altMinutes) != 4)
        return std::nullopt;
    const double sign = altDegrees < 0 ? -1.0 : 1.0;
    return CentreText{azDegrees + azMinutes / 60.0, sign * (std::abs(altDegrees) + altMinutes / 60.0)};
}

}  // namespace app_testing
