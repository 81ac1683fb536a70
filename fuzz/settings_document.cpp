// A settings document from outside: whatever it holds, taking it either refuses it and leaves
// the settings as they were, or gives settings whose every value the program can use, through
// the view centre, the time base and the whole sky computation.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/angle_value.h"
#include "engine/body_state.h"
#include "engine/compute_all.h"
#include "engine/time_base.h"
#include "settings/document_file.h"
#include "settings/settings.h"
#include "settings/settings_record.h"
#include "settings/settings_view_centre.h"
#include "skyview/view_operations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Settings settings;
    ApplyDefaultSettings(settings);
    CivilDateTime civil{2026, 6, 21, 22, 30, 15};
    const Settings before = settings;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!ApplyDocument(bytes, settings, civil)) {
        if (settings.record.bytes != before.record.bytes || settings.latitude != before.latitude) std::abort();
        return 0;
    }
    if (FindSettingsProblem(settings, civil)) std::abort();

    AngleValue altitude, azimuth;
    SetValue(altitude, ViewCentreAltitude(settings));
    SetValue(azimuth, ViewCentreAzimuth(settings));

    TimeBase time;
    BodyTable bodies;
    const Observer observer = ObserverFromSettings(settings);
    InvalidateCache(time);
    SetFromCivilFields(time, civil, observer);
    ComputeAll(time, civil, observer, bodies);

    SkyViewState view;
    SetCentre(view, Value(altitude), Value(azimuth));
    Normalise(view, time);
    return 0;
}
