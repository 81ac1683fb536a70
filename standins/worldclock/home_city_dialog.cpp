/*
 * Shows the world clock's city table in a list, describes whichever city is selected beneath it,
 * and writes the selection to the registry as the home city when the page is accepted. The list is
 * filled in table order, so a list selection is used directly as an index into kClockCities,
 * always checked against the table's bounds first. The home city already stored decides the
 * heading line and the first selection.
 */
#include "standins/worldclock/home_city_dialog.h"

#include "platform/system/home_city.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/shell.h"
#include "standins/worldclock/clock_cities.h"

namespace {

constexpr int kDialogId = 100;
constexpr int kCityList = 1001;
constexpr int kCityPlace = 1002;
constexpr int kHomeLine = 1003;
constexpr const char* kCaption = "World Clock";
constexpr const char* kNoHomeCity = "Home city: none chosen";
constexpr const char* kSaveFailed = "The home city could not be saved.";

ui::DialogTemplate HomeCityTemplate() {
    ui::DialogTemplate t;
    t.id = kDialogId;
    t.caption = kCaption;
    // The controls run from 6 to 154 across, leaving six units on each side of the 160-unit width.
    t.widthDu = 160;
    t.heightDu = 161;
    t.controls = {
        ui::MakeControlTemplate(ui::ControlKind::Static, kHomeLine, kNoHomeCity, {6, 6, 148, 8}, ui::kStyleVisible),
        ui::MakeControlTemplate(ui::ControlKind::Static, ui::kStaticId, "Choose your home city:", {6, 20, 148, 8},
                                ui::kStyleVisible),
        ui::MakeControlTemplate(ui::ControlKind::ListBox, kCityList, "", {6, 30, 148, 100}),
        ui::MakeControlTemplate(ui::ControlKind::Static, kCityPlace, "", {6, 136, 148, 8}, ui::kStyleVisible),
    };
    return t;
}

}  // namespace

HomeCityDialog::HomeCityDialog(platform::Registry& registry) : ui::Dialog(HomeCityTemplate()), registry_(registry) {}

bool HomeCityDialog::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    if (ui::Shell* shell = ui::Shell::Current()) shell->FullScreen(this, ui::kShowTaskbar | ui::kHideSipButton);
    auto* list = ItemAs<ui::ListBox>(kCityList);
    for (const platform::HomeCity& city : kClockCities) list->AddString(city.name);
    if (platform::Result<platform::HomeCity> home = platform::ReadHomeCity(registry_)) {
        SetItemText(kHomeLine, "Home city: " + home->name);
        list->SetSelection(FindClockCity(home->name));
    }
    // Fills the place line for the selection just made, or leaves it empty when none was made.
    ShowChosenCity();
    return true;
}

bool HomeCityDialog::OnCommand(int id, int code, ui::WindowHandle source) {
    if (id == kCityList && code == ui::notify::kSelectionChange) {
        ShowChosenCity();
        return true;
    }
    return ui::Dialog::OnCommand(id, code, source);
}

void HomeCityDialog::ShowChosenCity() {
    const int chosen = ItemAs<ui::ListBox>(kCityList)->Selection();
    SetItemText(kCityPlace, chosen >= 0 && chosen < kClockCityCount ? DescribeCity(kClockCities[chosen]) : "");
}

void HomeCityDialog::OnOK() {
    const int chosen = ItemAs<ui::ListBox>(kCityList)->Selection();
    // With no selection the page simply closes with OK and nothing is written; a failed write
    // keeps the page open after the message, so the user can try again or cancel.
    if (chosen >= 0 && chosen < kClockCityCount && !platform::WriteHomeCity(registry_, kClockCities[chosen])) {
        ui::MessageBox(this, kSaveFailed, kCaption, ui::kMbOk | ui::kMbIconExclamation);
        return;
    }
    EndDialog(ui::kIdOk);
}
