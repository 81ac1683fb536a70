// The uninstall log from outside, as the uninstaller reads it from the folder it was started in:
// a log that parses names its application, every entry it keeps without a problem names a key
// below a known root or a file; undoing it on a desktop touches no file outside the log's folder
// and leaves a registry that reads back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/system/registry.h"
#include "standins/untarvik/undo_installation.h"
#include "standins/untarvik/uninstall_log.h"

namespace {

namespace fs = std::filesystem;

// A desktop with an installation's keys and files, made once per fuzzing process and put back
// before every input.
struct Desktop {
    fs::path root;
    fs::path logFolder;
    fs::path registryFile;
    fs::path outside;  // a file no log may remove
    std::string registryText;

    Desktop() {
        root = fs::temp_directory_path() / ("noctaris-fuzz-desktop-" + std::to_string(::getpid()));
        logFolder = root / "C:" / "Program Files" / "NoctarisPro";
        registryFile = root / platform::kRegistryFileName;
        outside = root / "C:" / "Windows" / "win.ini";
        fs::create_directories(logFolder);
        fs::create_directories(outside.parent_path());
        using platform::RegistryRoot;
        platform::Registry registry = platform::Registry::Open(registryFile);
        const std::string entry = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\NoctarisPro";
        const std::string filters = "SOFTWARE\\Microsoft\\Windows CE Services\\Filters\\.nxs";
        const std::string partner = "Software\\Microsoft\\Windows CE Services\\Partners\\P1\\Filters\\.nxs";
        if (!registry.CreateKey(RegistryRoot::LocalMachine, entry) ||
            !registry.SetValue(RegistryRoot::LocalMachine, entry, "DisplayName", std::string("NoctarisPro File Filters")) ||
            !registry.CreateKey(RegistryRoot::LocalMachine, filters + "\\InstalledFilters") ||
            !registry.SetValue(RegistryRoot::LocalMachine, filters, "DefaultExport", std::string("{5C1E8F3A}")) ||
            !registry.CreateKey(RegistryRoot::CurrentUser, partner) ||
            !registry.CreateKey(RegistryRoot::ClassesRoot, ".nxs") ||
            !registry.SetValue(RegistryRoot::ClassesRoot, ".nxs", "", std::string("nxsfile")))
            std::abort();
        std::ifstream in(registryFile, std::ios::binary);
        registryText.assign(std::istreambuf_iterator<char>(in), {});
    }
    ~Desktop() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void Reset() const {
        std::ofstream(registryFile, std::ios::binary | std::ios::trunc) << registryText;
        for (const char* name : {"libnxfilter.so", "unTarvik.exe"}) std::ofstream(logFolder / name) << "x";
        std::ofstream(outside) << "x";
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Desktop desktop;
    const auto log = standins::ParseUninstallLog(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!log) {
        if (log.status.message.empty()) std::abort();
        return 0;
    }
    if (log->application.empty()) std::abort();
    for (const standins::LoggedFile& file : log->files) {
        if (file.problem.empty() && file.path.empty()) std::abort();
    }
    for (const standins::LoggedKey& key : log->keys) {
        if (!key.problem.empty()) continue;
        const auto names = platform::SplitKeyPath(key.subkey);
        if (!names || names->empty()) std::abort();
    }

    desktop.Reset();
    const standins::UndoReport report = standins::UndoInstallation(*log, {desktop.root, desktop.logFolder});
    if (!fs::exists(desktop.outside)) std::abort();
    if (!platform::Registry::Open(desktop.registryFile).LoadProblem().empty()) std::abort();
    for (const std::string& line : report.notUndone) {
        if (line.empty()) std::abort();
    }
    return 0;
}
