// The setup description "Tarvik.tdf" from outside, loaded in a setup folder that holds every
// file the NoctarisPro distribution names, on a desktop with the Application Manager (question
// 114 is answered Yes, so both channels are reached): the load ends with one of its five results,
// shows only messages of its table, and a description that loads names only plain files of the
// setup folder, filters with a class identifier and plain extensions, and a folder fit for the
// loader's command line.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "installer/installer_ui.h"
#include "installer/setup_description.h"
#include "installer/string_table.h"
#include "platform/ui/message_box.h"

namespace {

namespace fs = std::filesystem;

// The desktop's own spelling of the setup folder. Scratch fills root/desktop/C:/setup with the
// distribution's files, and each input is written there as the description.
constexpr const char* kSetupFolder = "C:\\setup";

// Answers every message box at once and counts it. Loading a description is expected to ask none
// of the other four questions, so reaching any of them aborts the run.
class AnsweringUi : public installer::InstallerUi {
 public:
    std::uint32_t MainWindowHandle() const override { return 1; }
    // An empty message text counts as a failure of the load.
    int MessageBox(std::string_view text, std::string_view, std::uint32_t flags) override {
        if (text.empty()) std::abort();
        ++shown;
        // The mask keeps only the button bits, so a Yes/No box with other flags set still gets
        // Yes. Any other box gets OK.
        return (flags & ui::kMbButtonMask) == ui::kMbYesNo ? ui::kIdYes : ui::kIdOk;
    }
    bool AcceptLicence(const std::string&) override { std::abort(); }
    std::optional<std::string> ChooseDesktopDestination(const std::string&) override { std::abort(); }
    int AskOverwrite(const std::string&) override { std::abort(); }
    bool AskInstallFilters() override { std::abort(); }
    int shown = 0;
};

// Built once per fuzzing process as a static, so only the description changes between inputs. The
// desktop and device roots are opened, the Application Manager's key is registered, and every file
// the description may name is created.
struct Scratch {
    fs::path root = fs::temp_directory_path() / ("noctaris-fuzz-setup-" + std::to_string(::getpid()));
    installer::Desktop desktop;
    fs::path description;

    Scratch() {
        std::string warning;
        // The warning is not checked. A failed open aborts, since no input can be tested without a
        // desktop.
        auto opened = installer::OpenDesktop(root / "desktop", root / "device", &warning);
        if (!opened) std::abort();
        desktop = std::move(*opened);
        // Giving the Application Manager's key a default value lets the load reach its channel as
        // well as the loader's.
        if (!desktop.registry.CreateKey(platform::RegistryRoot::LocalMachine, installer::kAppManagerKey) ||
            !desktop.registry.SetValue(platform::RegistryRoot::LocalMachine, installer::kAppManagerKey, "",
                                       std::string("C:\\Program Files\\Windows CE Services\\CEAppMgr.exe")))
            std::abort();
        const fs::path setup = root / "desktop" / "C:" / "setup";
        fs::create_directories(setup);
        // Each file gets some content, so none of them is empty.
        for (const char* name : {"NoctarisPro.ld", "NoctarisPro.ini", "NoctarisPro.cab", "License.txt", "libnxfilter.so",
                                 "unTarvik.exe", "noctaris.exe", "libnx.so", "libnoctaris_gfx.so", "starcatalog.dat",
                                 "NX2000.htp", "noctaris.exe.x86_64", "libhooks.so"})
            std::ofstream(setup / name) << "content";
        description = setup / installer::kSetupDescriptionName;
    }
    // The error_code form of remove_all reports failure without throwing from the destructor.
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    // Truncating keeps a shorter input from leaving the tail of the previous one in the file.
    std::ofstream(scratch.description, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    // A new UI for each input, so the count of shown messages starts at zero every time.
    AnsweringUi ui;
    installer::DescriptionContext context{scratch.desktop, ui};
    installer::SetupDescription description;
    description.setupFolder = kSetupFolder;
    // The path is the setup folder, a backslash, then the description's name, in desktop spelling.
    const installer::LoadResult result =
        installer::LoadSetupDescription(context, description, std::string(kSetupFolder) + "\\" + installer::kSetupDescriptionName);
    // Any result outside kLoadSuccess to kLoadReported, or a fourth message, fails the run.
    if (result < installer::kLoadSuccess || result > installer::kLoadReported || ui.shown > 3) std::abort();
    if (result != installer::kLoadSuccess) return 0;

    // The install folder goes into the loader's command line, so it must be non-empty and hold no
    // double quote.
    if (!installer::IsPlainFileName(description.ceAppName) || description.deviceInstallDir.empty() ||
        description.deviceInstallDir.find('"') != std::string::npos || description.fileCount <= 0)
        std::abort();
    // Both names are optional. Empty means absent; otherwise each must be a plain file name.
    for (const std::string* name : {&description.licenseFile, &description.distributorLibrary}) {
        if (!name->empty() && !installer::IsPlainFileName(*name)) std::abort();
    }
    // The services version picks the channel. Version 1 needs the load script named after the
    // application, e.g. "App" gives "App.ld", and a non-negative byte count. Version 2 needs
    // "App.ini" and plain cabinet names. Any other version aborts.
    if (description.servicesVersion == 1) {
        if (description.loadScript != description.ceAppName + ".ld" || description.requiredBytes < 0) std::abort();
    } else if (description.servicesVersion == 2) {
        if (description.appManagerIni != description.ceAppName + ".ini") std::abort();
        for (const std::string& cabinet : installer::SplitCabList(description.cabList)) {
            if (!installer::IsPlainFileName(cabinet)) std::abort();
        }
    } else {
        std::abort();
    }
    // Filters are read again from the description file the load recorded.
    const installer::DescriptionReader reader(scratch.desktop, description.iniPath);
    // A filter count of zero or less reads no filter.
    for (std::int32_t index = 0; index < description.filterCount; ++index) {
        const installer::FilterRecord filter = installer::ReadFilter(reader, index);
        if (!installer::IsPlainFileName(filter.filterDll) || !installer::IsClassIdentifier(filter.clsid, true) ||
            !installer::IsPlainExtension(filter.hpcExt) || !installer::IsPlainExtension(filter.deskExt))
            std::abort();
    }
    return 0;
}
