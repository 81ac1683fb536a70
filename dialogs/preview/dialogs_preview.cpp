// dialogs_preview: one of the dialogs or side views on the handheld screen as the
// program shows it (dialog colours, banner, shell), with a sky computed for the given
// start, in a real window or headless under a script. For looking at the dialogs and
// driving them before and beside the whole program.
//   dialogs_preview location|time|goto-object|goto-radec|goto-altaz|options|ephemeris|lunar|jupiter
//                   [--headless] [--scale N] [--script FILE] [--red] [--device-root DIR]
// Prints what the dialog returned. Exit code 1 when the script failed, 2 for bad arguments.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "dialogs/display_options_sheet.h"
#include "dialogs/ephemeris_dialog.h"
#include "dialogs/goto_coordinates_dialog.h"
#include "dialogs/goto_object_dialog.h"
#include "dialogs/set_location_dialog.h"
#include "dialogs/jupiter_moons_dialog.h"
#include "dialogs/lunar_calendar_dialog.h"
#include "dialogs/set_time_dialog.h"
#include "engine/compute_all.h"
#include "engine/device_provisioning.h"
#include "platform/gfx/gfx.h"
#include "platform/system/device_paths.h"
#include "platform/system/random.h"
#include "platform/ui/host_session.h"
#include "platform/ui/shell.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/window_system.h"
#include "resources/handheld/bitmaps/bitmap_resources.h"
#include "settings/settings.h"
#include "skyview/palette.h"
#include "skyview/red_screen.h"
#include "skyview/colour_capability.h"
#include "skyview/sky_scene.h"
#include "skyview/sky_view.h"
#include "skyview/sky_view_state.h"
#include "skyview/view_operations.h"
#include "skyview/view_startup.h"

namespace {

// Returned for bad arguments, an unknown dialog name and a session that cannot be opened.
constexpr int kUsageExitCode = 2;
constexpr const char* kPreviewClockText = "21:30";
// Handed to the time dialog as the current time. It is the same moment as the scene's starting
// civil fields and the shell's clock text.
const platform::ClockReading kPreviewNow{2026, 12, 24, 21, 30, 0, 0};

struct Options {
    std::string dialog;
    ui::HostSessionOptions session;
    bool red = false;
    std::optional<std::string> deviceRoot;
};

// Returns nothing when the dialog name is missing, an option is unknown, or an option that needs a
// value comes last; in each case main prints the usage.
std::optional<Options> ParseOptions(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Options options;
    options.dialog = argv[1];
    options.session.title = "dialogs_preview";
    for (int i = 2; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--headless") == 0) {
            options.session.headless = true;
        } else if (std::strcmp(argv[i], "--red") == 0) {
            options.red = true;
        } else if (std::strcmp(argv[i], "--script") == 0 && hasValue) {
            options.session.scriptPath = argv[++i];
        } else if (std::strcmp(argv[i], "--scale") == 0 && hasValue) {
            // std::atoi gives 0 for text that is not a number.
            options.session.scale = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--device-root") == 0 && hasValue) {
            options.deviceRoot = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// The device root is resolved from --device-root, when given, and the process environment; any
// failure gives nothing.
std::optional<std::filesystem::path> DeviceFolder(const Options& options) {
    platform::Result<std::filesystem::path> root = platform::ResolveMachineRootFolder(
        platform::MachineKind::Device, options.deviceRoot, platform::ProcessEnvironment());
    if (!root) return std::nullopt;
    return *root;
}

// The options sheet and the side views work on a whole sky view, started as the
// program starts it on the device root, looking south at 30 degrees.
class PreviewSky {
public:
    // The steps run in this order: resolve the root, provision it, construct the view on it, run
    // InitialUpdate, check colour capability, then centre at altitude 30 and azimuth 180.
    // Construction messages go to stderr but do not stop the start.
    bool Start(const Options& options, Settings& settings, const CivilDateTime& civil) {
        const std::optional<std::filesystem::path> folder = DeviceFolder(options);
        if (!folder) return false;
        const platform::MachineRoot device{*folder, platform::MachineKind::Device};
        if (!ProvisionDeviceRoot(device)) return false;
        // A fixed seed of 1, so every run constructs the same view.
        platform::Random random(1);
        for (const std::string& message : ConstructSkyView(view, settings, dc_, device, civil, random))
            std::cerr << "dialogs_preview: " << message << "\n";
        InitialUpdate(view, settings);
        CheckColourCapability(view, settings, dc_);
        SetCentre(view.state, 30.0, 180.0);
        Normalise(view.state, view.scene.time);
        // Tells the destructor there is a view to destroy; a failed Start leaves it false.
        started_ = true;
        return true;
    }
    ~PreviewSky() {
        // The view is destroyed before the DC and bitmap it was constructed with are deleted.
        if (started_) DestroySkyView(view);
        gfx::DeleteDc(dc_);
        gfx::DeleteObject(bitmap_);
    }

    SkyView view;

private:
    // Created with the object, before Start runs. The bitmap is declared first, so it exists when
    // the DC is created on it.
    gfx::Handle bitmap_ = gfx::CreateBitmap(240, 320);
    gfx::Handle dc_ = gfx::CreateSurfaceDc(bitmap_);
    bool started_ = false;
};

// Runs the options sheet or a side view; false for a name that is none of them.
bool RunSkyViewDialog(const Options& options, Settings& settings, const CivilDateTime& civil) {
    const std::string& name = options.dialog;
    // Other names return here before any PreviewSky is built, so they never provision a device
    // root.
    if (name != "options" && name != "ephemeris" && name != "lunar" && name != "jupiter") return false;
    PreviewSky sky;
    if (!sky.Start(options, settings, civil)) {
        std::cerr << "dialogs_preview: the device root cannot be used\n";
        // True although nothing ran: the name was known, so main does not also report an unknown
        // dialog.
        return true;
    }
    if (name == "options") {
        const DisplayOptionsOutcome outcome = RunDisplayOptionsSheet(nullptr, settings, ExtensionOffersFromLibrary());
        std::cout << (outcome.accepted ? "accepted" : "cancelled") << " colour mode " << settings.colourMode
                  << " palette " << (outcome.paletteChanged ? "changed" : "unchanged") << "\n";
    } else if (name == "ephemeris") {
        ShowEphemeris(nullptr, sky.view, settings);
    } else if (name == "lunar") {
        ShowLunarCalendar(nullptr, sky.view, settings);
    } else {
        // A fresh state for each run; the step count it ends with is printed.
        JupiterMoonsState state;
        ShowMoonsOfJupiter(nullptr, state, sky.view.scene.civil, settings);
        std::cout << "steps " << state.stepCount << "\n";
    }
    return true;
}

// Runs the named dialog; false for a name that is none of them.
bool RunDialog(const Options& options, Settings& settings, SkyScene& scene, SkyViewState& state) {
    const std::string& name = options.dialog;
    // The sky-view dialogs get their own PreviewSky; of the scene passed here they use only its
    // civil date.
    if (RunSkyViewDialog(options, settings, scene.civil)) return true;
    if (name == "location") {
        const std::optional<std::filesystem::path> root = DeviceFolder(options);
        WorldClockLink link;
        // Without a resolvable root the link keeps its default device folder, and the dialog still
        // runs.
        if (root) link.device.hostFolder = *root;
        const bool accepted = RunSetLocationDialog(nullptr, settings, link);
        std::cout << (accepted ? "accepted" : "cancelled") << " latitude " << settings.latitude << " longitude "
                  << settings.longitude << " zone " << settings.zoneOffsetMinutes << "\n";
    } else if (name == "time") {
        const bool accepted =
            RunSetTimeDialog(nullptr, settings, scene.time, scene.civil, [] { return kPreviewNow; });
        std::cout << (accepted ? "accepted" : "cancelled") << " julian date " << scene.time.localJulianDate
                  << " daylight saving " << settings.daylightSaving << "\n";
    } else if (name == "goto-object") {
        const std::optional<GotoObjectChoice> choice = RunGotoObjectDialog(nullptr);
        // On Cancel a default GotoTarget is printed.
        const GotoTarget target = choice ? ResolveGotoTarget(*choice) : GotoTarget{};
        std::cout << (choice ? "accepted" : "cancelled") << " target " << static_cast<int>(target.kind) << " "
                  << target.index << "\n";
    } else if (name == "goto-radec" || name == "goto-altaz") {
        const bool accepted = name == "goto-radec" ? RunGotoRaDecDialog(nullptr, state, scene.time)
                                                   : RunGotoAltAzDialog(nullptr, state);
        std::cout << (accepted ? "accepted" : "cancelled") << " altitude " << Value(state.centreAltitude)
                  << " azimuth " << Value(state.centreAzimuth) << "\n";
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: dialogs_preview location|time|goto-object|goto-radec|goto-altaz|options|ephemeris|"
                     "lunar|jupiter [--headless] [--scale N] [--script FILE] [--red] [--device-root DIR]\n";
        return kUsageExitCode;
    }
    Settings settings;
    ApplyDefaultSettings(settings);
    if (options->red) settings.colourMode = kRedMode;
    SkyScene scene;
    // Starts at the same moment as kPreviewNow. The Julian time is set from the civil fields
    // before all bodies are computed from it.
    scene.civil = {2026, 12, 24, 21, 30, 0};
    SetFromCivilFields(scene.time, scene.civil, ObserverFromSettings(settings));
    ComputeAll(scene.time, scene.civil, ObserverFromSettings(settings), scene.bodies);
    // State for the goto dialogs, centred like the preview sky at altitude 30 and azimuth 180.
    SkyViewState state = MakeSkyViewState(240, 320);
    SetCentre(state, 30.0, 180.0);
    Normalise(state, scene.time);

    std::string error;
    auto session = ui::HostSession::Open(options->session, &error);
    if (!session) {
        std::cerr << "dialogs_preview: " << error << "\n";
        return kUsageExitCode;
    }
    ui::WindowSystem system(session->Clock());
    session->Attach(system);
    system.SetDialogColours(gfx::kBlack, gfx::Rgb(192, 220, 255));
    system.SetBitmapLoader([](int id) {
        const auto bytes = BitmapResource(id);
        return gfx::LoadBitmapFromMemory(bytes.data(), bytes.size());
    });
    platform::SystemColours colours = platform::DefaultSystemColours();
    // In red mode the system colours are mapped for kRedMode and installed as the widgets' colour
    // source. Script screenshots also pass through MapToRedShades, so captured screens are red
    // shades too.
    if (options->red) {
        ApplySystemColours(colours, kRedMode);
        ui::SetSystemColourSource(&colours);
        if (ui::ScriptRunner* script = session->Script())
            script->SetScreenshotSource([&system] {
                gfx::Surface shown = system.ComposeScreen();
                MapToRedShades(shown);
                return std::optional<gfx::Surface>(shown);
            });
    }
    ui::Shell shell(system);
    shell.SetClockText([] { return std::string(kPreviewClockText); });
    if (!RunDialog(*options, settings, scene, state)) {
        std::cerr << "dialogs_preview: no dialog \"" << options->dialog << "\"\n";
        return kUsageExitCode;
    }
    // The colour source is cleared before the local colours it points at goes out of scope.
    ui::SetSystemColourSource(nullptr);
    // 0 is the base code; the session replaces it with its own when the script failed.
    return session->ExitCode(0);
}
