/*
 * Brings the emulated device's sky view up and takes it down. Start resolves and provisions the
 * device root, creates the screen bitmap with a drawing context on it, then builds the view,
 * updates it a first time and applies the command-line overrides. A failure before the bitmap
 * exists is printed with a prefix and returns false. Stop saves the settings into that device
 * root's registry file, destroys the view, releases both graphics handles and shuts the extension
 * library down, in that order.
 */
#include "shell/sky_program.h"

#include <ostream>

#include "engine/device_provisioning.h"
#include "extlib/nx.h"
#include "platform/gfx/gfx.h"
#include "platform/host/device_window.h"
#include "platform/system/device_paths.h"
#include "shell/command_line.h"
#include "platform/system/registry.h"
#include "settings/settings.h"
#include "settings/settings_registry.h"
#include "skyview/colour_capability.h"
#include "skyview/view_operations.h"
#include "skyview/view_startup.h"

bool StartSkyProgram(SkyProgram& program, const CommandLine& commandLine, const CivilDateTime& civil,
                     Settings& settings, platform::Random& random, std::ostream& messages) {
    // The root comes from the command line's device root and the process environment; nothing is
    // created until it resolves.
    const platform::Result<std::filesystem::path> folder = platform::ResolveMachineRootFolder(
        platform::MachineKind::Device, commandLine.deviceRoot, platform::ProcessEnvironment());
    if (!folder) {
        messages << "noctaris: " << folder.status.message << "\n";
        return false;
    }
    const platform::MachineRoot device{*folder, platform::MachineKind::Device};
    program.device = device;
    if (const platform::Status provisioned = ProvisionStarCatalogue(device); !provisioned) {
        messages << "noctaris: " << provisioned.message << "\n";
        return false;
    }

    program.screenBitmap = gfx::CreateBitmap(host::kDeviceScreenWidth, host::kDeviceScreenHeight);
    program.screenDc = gfx::CreateSurfaceDc(program.screenBitmap);
    SkyView& view = program.view;
    // Construction's messages are printed one per line but do not stop the start.
    for (const std::string& message : ConstructSkyView(view, settings, program.screenDc, device, civil, random))
        messages << message << "\n";
    InitialUpdate(view, settings);
    // The command-line centre (altitude, then azimuth) and field scale are set after the initial
    // update, so they replace whatever it chose.
    if (commandLine.centre)
        SetCentre(view.state, commandLine.centre->altitudeDegrees, commandLine.centre->azimuthDegrees);
    if (commandLine.fieldScale) SetFieldScale(view.state, *commandLine.fieldScale);
    view.state.needsRender = true;
    // The first paint's duty (the About box and the welcome sequence are the shell's).
    CheckColourCapability(view, settings, program.screenDc);
    return true;
}

void StopSkyProgram(SkyProgram& program, Settings& settings, std::ostream& messages) {
    platform::Registry registry =
        platform::Registry::Open(program.device.hostFolder / platform::kRegistryFileName);
    // A registry that loaded with a problem is reported and is still written.
    if (!registry.LoadProblem().empty()) messages << "noctaris: " << registry.LoadProblem() << "\n";
    SaveSettingsToRegistry(settings, program.view.scene.civil, registry,
                           [&messages](std::string_view text, std::string_view caption) {
                               messages << "noctaris: " << caption << ": " << text << "\n";
                           });
    DestroySkyView(program.view);
    if (program.screenDc != gfx::kNoHandle) gfx::DeleteDc(program.screenDc);
    if (program.screenBitmap != gfx::kNoHandle) gfx::DeleteObject(program.screenBitmap);
    // Both handles are reset, so a later pass through here deletes neither of them again.
    program.screenDc = program.screenBitmap = gfx::kNoHandle;
    NxDestroy();
}
