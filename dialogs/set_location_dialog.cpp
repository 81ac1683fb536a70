/*
 * A modal dialog for the observer's latitude, longitude and time zone. It has seven number fields
 * with spins, north/south and east/west toggle buttons, a city list, GPS and world clock imports,
 * and a world map that takes stylus taps and shows a blinking marker. The numbers live in the
 * public fields member and pass between it and the controls through DoDataExchange. Each import
 * fills fields and settings_, then loads the controls with UpdateData(false). The hemisphere
 * toggles write settings_ directly, so RunSetLocationDialog saves them first, puts them back on
 * Cancel, and stores fields into the settings only on OK.
 */
#include "dialogs/set_location_dialog.h"

#include <algorithm>
#include <array>

#include "dialogs/dialog_template_builder.h"
#include "dialogs/gps_wait_dialog.h"
#include "dialogs/number_field.h"
#include "dialogs/typing_shell.h"
#include "platform/gfx/gfx.h"
#include "platform/ui/drop_down_list.h"
#include "platform/ui/message_box.h"
#include "resources/handheld/bitmaps/bitmap_resources.h"
#include "resources/handheld/place_dialog_texts.h"
#include "resources/handheld/resource_ids.h"
#include "settings/settings.h"
#include "skyview/red_screen.h"

namespace {

constexpr int kBlinkTimer = 1;
constexpr int kBlinkPeriodMs = 200;
constexpr int kMarkerRadius = 3;

constexpr NumberField kLatitudeDegrees{kLocationLatitudeDegrees, kLocationLatitudeSpin, 0, 89};
constexpr NumberField kLatitudeMinutes{kLocationLatitudeMinutes, kLocationLatitudeMinutesSpin, 0, 59};
constexpr NumberField kLatitudeSeconds{kLocationLatitudeSeconds, kLocationLatitudeSecondsSpin, 0, 59};
constexpr NumberField kLongitudeDegrees{kLocationLongitudeDegrees, kLocationLongitudeSpin, 0, 179};
constexpr NumberField kLongitudeMinutes{kLocationLongitudeMinutes, kLocationLongitudeMinutesSpin, 0, 59};
constexpr NumberField kLongitudeSeconds{kLocationLongitudeSeconds, kLocationLongitudeSecondsSpin, 0, 59};
// Signed minutes east of Greenwich, over the zones the world keeps (UTC-12 to UTC+14).
constexpr NumberField kZone{kLocationZone, kLocationZoneSpin, -720, 840};
// The same seven fields, so that every spin range is set in one call.
constexpr std::array kLocationFields = {kLatitudeDegrees,  kLatitudeMinutes,  kLatitudeSeconds, kLongitudeDegrees,
                                kLongitudeMinutes, kLongitudeSeconds, kZone};

// Red mode shows every pixel as its red shade, in which the map's green land and blue sea come
// out as one dark red. So in red mode the map gets red shades of its own: land bright, sea dim.
constexpr int kNightSeaRed = 24;
// Land is green minus half of blue, clamped so the red stays within 24 to 255. Example: green 200
// and blue 40 give 180, so red is 204. Pure blue 255 gives -127, clamped to 0, so red is 24.
gfx::Colour NightMapShade(gfx::Colour colour) {
    const int land = std::clamp(gfx::GreenOf(colour) - gfx::BlueOf(colour) / 2, 0, 255 - kNightSeaRed);
    return gfx::Rgb(kNightSeaRed + land, 0, 0);
}

// The map is recoloured in place; a DC with no surface is left as it is.
void ShadeMapForNight(gfx::Handle mapDc) {
    gfx::Surface* map = gfx::DcSurface(mapDc);
    if (!map) return;
    for (gfx::Colour& pixel : map->pixels) pixel = NightMapShade(pixel);
}

// Shown when the blink phase turns on; a process-wide phase, as the marker blinks
// on from where it stopped when the dialog opens again.
bool gBlinkPhaseOn = false;

ui::DialogTemplate SetLocationTemplate() {
    // Degrees and the zone accept a minus sign; minutes and seconds do not.
    constexpr uint32_t kSigned = ui::kEditNumber | ui::kEditAllowMinus;
    DialogTemplateBuilder b(kDialogSetLocation, kSetLocationCaption, 160, 161);
    b.Label(kSetLocationColumns, {27, 2, 130, 8});
    b.Label(kSetLocationLatitudeLabel, {4, 14, 20, 8});
    AddNumberField(b, kLatitudeDegrees, {26, 12, 20, 12}, kSigned);
    AddNumberField(b, kLatitudeMinutes, {58, 12, 20, 12});
    AddNumberField(b, kLatitudeSeconds, {90, 12, 20, 12});
    b.PushButton(kLocationLatitudeMarker, kSetLocationNorth, {124, 12, 16, 12});
    b.Label(kSetLocationLongitudeLabel, {4, 30, 20, 8});
    AddNumberField(b, kLongitudeDegrees, {26, 28, 20, 12}, kSigned);
    AddNumberField(b, kLongitudeMinutes, {58, 28, 20, 12});
    AddNumberField(b, kLongitudeSeconds, {90, 28, 20, 12});
    b.PushButton(kLocationLongitudeMarker, kSetLocationEast, {124, 28, 16, 12});
    b.Label(kSetLocationZoneLabel, {4, 43, 22, 18});
    AddNumberField(b, kZone, {26, 46, 22, 12}, kSigned);
    b.Label(kSetLocationExampleLabel, {62, 48, 16, 8});
    b.DropDownList(kLocationCityList, {78, 46, 78, 12});
    b.PushButton(kLocationFromGps, kFromGpsText, {104, 58, 52, 9});  // above the map (pixel row 110)
    b.PushButton(kLocationFromWorldClock, kSetLocationFromWorldClock, {4, 145, 62, 13});
    b.PushButton(kLocationOpenWorldClock, kSetLocationOpenWorldClock, {94, 145, 62, 13});
    return b.Template();
}

}  // namespace

SetLocationDialog::SetLocationDialog(ui::Window* owner, Settings& settings, const WorldClockLink& worldClock,
                                     const field::GpsAddress& gps)
    : ui::Dialog(SetLocationTemplate(), owner), settings_(settings), worldClock_(worldClock), gps_(gps) {}

bool SetLocationDialog::OnInitDialog() {
    // The base initialisation runs first; its return value is ignored and true is returned.
    ui::Dialog::OnInitDialog();
    ShowTaskbarAndInputPanel(*this);
    SetSpinRanges(*this, kLocationFields);
    auto* cities = ItemAs<ui::DropDownList>(kLocationCityList);
    // Index 0 is the no-city entry, so list index n stands for kLocationCities[n - 1].
    cities->AddString(kSetLocationNoCity);
    for (const LocationCity& city : kLocationCities) cities->AddString(city.name);
    cities->SetSelection(0);
    ShowMarkers();
    const std::span<const uint8_t> map = BitmapResource(kBitmapWorldMap);
    mapBitmap_ = gfx::LoadBitmapFromMemory(map.data(), map.size());
    // The map bitmap stays selected in a memory DC for the dialog's life, and every blink copies
    // from it.
    mapDc_ = gfx::CreateMemoryDc();
    gfx::Select(mapDc_, mapBitmap_);
    // The map is recoloured once per opening, and only in red mode.
    if (IsRedModeOn(settings_)) ShadeMapForNight(mapDc_);
    SetTimer(kBlinkTimer, kBlinkPeriodMs);
    return true;
}

void SetLocationDialog::OnDestroy() {
    // The timer is stopped before the map DC is deleted, so no blink copies from a deleted DC.
    KillTimer(kBlinkTimer);
    gfx::DeleteDc(mapDc_);
    gfx::DeleteObject(mapBitmap_);
    mapDc_ = mapBitmap_ = gfx::kNoHandle;
    ui::Dialog::OnDestroy();
}

void SetLocationDialog::DoDataExchange(ui::DataExchange& dx) {
    ExchangeNumber(dx, kLatitudeDegrees, fields.latitudeDegrees);
    ExchangeNumber(dx, kLatitudeMinutes, fields.latitudeMinutes);
    ExchangeNumber(dx, kLatitudeSeconds, fields.latitudeSeconds);
    ExchangeNumber(dx, kLongitudeDegrees, fields.longitudeDegrees);
    ExchangeNumber(dx, kLongitudeMinutes, fields.longitudeMinutes);
    ExchangeNumber(dx, kLongitudeSeconds, fields.longitudeSeconds);
    ExchangeNumber(dx, kZone, fields.zoneMinutes);
    // cityIndex travels with the numbers, so UpdateData(false) also sets the list's selection.
    dx.ListIndex(kLocationCityList, cityIndex);
}

void SetLocationDialog::ShowMarkers() {
    SetItemText(kLocationLatitudeMarker, settings_.latitudeNorth == 1 ? kSetLocationNorth : kSetLocationSouth);
    SetItemText(kLocationLongitudeMarker, settings_.longitudeEast == 1 ? kSetLocationEast : kSetLocationWest);
}

bool SetLocationDialog::OnCommand(int id, int code, ui::WindowHandle source) {
    switch (id) {
        case kLocationLatitudeMarker:
            if (code != ui::notify::kClicked) break;
            // Toggles between 1 and 0; any other stored value becomes 1.
            settings_.latitudeNorth = settings_.latitudeNorth == 1 ? 0 : 1;
            ShowMarkers();
            return true;
        case kLocationLongitudeMarker:
            if (code != ui::notify::kClicked) break;
            settings_.longitudeEast = settings_.longitudeEast == 1 ? 0 : 1;
            ShowMarkers();
            return true;
        case kLocationCityList:
            if (code != ui::notify::kSelectionChange) break;
            CityChosen();
            return true;
        case kLocationFromGps:
            // Unlike the other buttons, any notification code from this button starts the GPS
            // wait.
            PlaceFromGps();
            return true;
        case kLocationFromWorldClock:
            if (code != ui::notify::kClicked) break;
            ImportHomeCity();
            return true;
        case kLocationOpenWorldClock:
            // Nothing is reported when the program cannot be started.
            if (code == ui::notify::kClicked) StartWorldClock(worldClock_);
            return true;
        default:
            break;
    }
    return ui::Dialog::OnCommand(id, code, source);
}

void SetLocationDialog::CityChosen() {
    // A field out of range shows its message; the chosen city replaces it anyway.
    UpdateData(true);
    // The selection is read after the controls are read back, so the city's values replace what
    // was typed.
    cityIndex = ItemAs<ui::DropDownList>(kLocationCityList)->Selection();
    // Selection 0, the no-city entry, or an index past the table leaves the fields as just read
    // back.
    if (cityIndex <= 0 || cityIndex > kLocationCityCount) return;
    ApplyCity(kLocationCities[cityIndex - 1], fields, settings_);
    ShowMarkers();
    UpdateData(false);
}

void SetLocationDialog::PlaceFromGps() {
    UpdateData(true);
    // Without a fix, nothing changes beyond the read-back above.
    if (const std::optional<field::GpsFix> fix = WaitForGpsFix(this, gps_, false)) {
        ApplyGpsPlace(*fix, fields, settings_);
        // A GPS place is not a listed city, so the list goes back to its no-city entry.
        cityIndex = 0;
        ShowMarkers();
        UpdateData(false);
    }
}

void SetLocationDialog::ImportHomeCity() {
    // What the user typed stays unless the home city replaces it.
    UpdateData(true);
    cityIndex = ItemAs<ui::DropDownList>(kLocationCityList)->Selection();
    // Seconds are zeroed before the reading, so they stay zero even when no home city is found.
    fields.latitudeSeconds = 0;
    fields.longitudeSeconds = 0;
    if (std::optional<HomeCityReading> home = ReadDeviceHomeCity(worldClock_.device)) {
        ApplyHomeCity(home->city, home->biasMinutes, fields, settings_);
        ShowMarkers();
    }
    UpdateData(false);
}

void SetLocationDialog::OnStylusDown(ui::Point p) {
    // A tap that ApplyMapTap accepts moves the place and clears the city. The base handler runs
    // for every tap.
    if (ApplyMapTap({p.x, p.y}, fields, settings_)) {
        cityIndex = 0;
        ShowMarkers();
        UpdateData(false);
    }
    ui::Dialog::OnStylusDown(p);
}

void SetLocationDialog::OnTimer(int id) {
    if (id == kBlinkTimer) BlinkMap();
    ui::Dialog::OnTimer(id);
}

void SetLocationDialog::BlinkMap() {
    gfx::Handle dc = GetDc();
    // Each tick covers the last marker with the clean map. The marker is drawn only in the on
    // phase, so with a 200 ms period it shows for 200 ms and hides for 200 ms.
    gfx::BlockCopy(dc, kMapLeft, kMapTop, kMapWidth, kMapHeight, mapDc_, 0, 0, gfx::SRCCOPY);
    gBlinkPhaseOn = !gBlinkPhaseOn;
    if (gBlinkPhaseOn) {
        // Checked only in the on phase. A value back at zero or above clears the record, so the
        // same negative value can be reported again later.
        if (fields.longitudeDegrees < 0) {
            ReportNegativeLongitude();
        } else {
            reportedLongitude_.reset();
        }
        const MapPixel marker = MarkerPosition(fields, settings_);
        gfx::DrawEllipse(dc, {marker.x - kMarkerRadius, marker.y - kMarkerRadius, marker.x + kMarkerRadius,
                              marker.y + kMarkerRadius});
    }
    ReleaseDc(dc);
}

void SetLocationDialog::ReportNegativeLongitude() {
    // Once per value: a box from every tick would bury the dialog under five boxes a second.
    if (reportedLongitude_ == fields.longitudeDegrees) return;
    // An empty record compares unequal to every value, so the first negative value is always
    // reported.
    reportedLongitude_ = fields.longitudeDegrees;
    ui::MessageBox(this, kLongitudeIncorrectMessage, "", ui::kMbOk | ui::kMbIconExclamation);
}

bool RunSetLocationDialog(ui::Window* owner, Settings& settings, const WorldClockLink& worldClock,
                          const field::GpsAddress& gps) {
    // Saved because the toggle buttons change these settings while the dialog is open.
    const uint8_t latitudeNorth = settings.latitudeNorth;
    const uint8_t longitudeEast = settings.longitudeEast;
    SetLocationDialog dialog(owner, settings, worldClock, gps);
    dialog.fields = LocationFieldsFromSettings(settings);
    // Only OK stores the fields into the settings.
    if (dialog.DoModal() == ui::kIdOk) {
        StoreLocation(dialog.fields, settings);
        return true;
    }
    // Cancel undoes the hemisphere toggles that were written into the settings while the dialog
    // was open.
    settings.latitudeNorth = latitudeNorth;
    settings.longitudeEast = longitudeEast;
    return false;
}
