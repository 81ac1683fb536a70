#pragma once
#include <optional>

#include "dialogs/location_fields.h"
#include "dialogs/world_clock.h"
#include "field/gps_fix.h"
#include "platform/gfx/handle.h"
#include "platform/ui/dialog.h"

struct Settings;

// "Set Location": latitude, longitude and zone, typed, chosen from the cities,
// tapped on the blinking world map, or taken from the world clock's home city.
// The hemisphere markers are the settings' own and change while it is open.
class SetLocationDialog : public ui::Dialog {
public:
    SetLocationDialog(ui::Window* owner, Settings& settings, const WorldClockLink& worldClock,
                      const field::GpsAddress& gps = {});

    LocationFields fields;
    int cityIndex = -1;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnCommand(int id, int code, ui::WindowHandle source) override;
    void OnStylusDown(ui::Point p) override;
    void OnTimer(int id) override;
    void OnDestroy() override;

private:
    void ShowMarkers();
    void CityChosen();
    void ImportHomeCity();
    void PlaceFromGps();
    void BlinkMap();
    void ReportNegativeLongitude();

    Settings& settings_;
    const WorldClockLink& worldClock_;
    field::GpsAddress gps_;
    gfx::Handle mapBitmap_ = gfx::kNoHandle;
    gfx::Handle mapDc_ = gfx::kNoHandle;
    // The negative longitude last reported, so that it is reported once while it stays.
    std::optional<int> reportedLongitude_;
};

// Runs the dialog over `owner`. On OK the settings' latitude, longitude and zone
// are stored, signed by the markers, and true is returned: the caller then
// invalidates the time base, recomputes and presents the view. On Cancel the
// markers are put back and nothing else has changed.
// "From GPS" asks gpsd at `gps` for the place.
bool RunSetLocationDialog(ui::Window* owner, Settings& settings, const WorldClockLink& worldClock,
                          const field::GpsAddress& gps = {});
