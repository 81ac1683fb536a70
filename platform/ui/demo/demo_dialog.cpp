/*
 * Builds the demo dialog's template in dialog units and fills the unit list and the spin range
 * before the default OnInitDialog loads the members. It then exchanges the members with their
 * controls and replaces OK with a Yes/No/Cancel confirmation whose answer RunDemo returns.
 */
#include "platform/ui/demo/demo_dialog.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/drop_down_list.h"
#include "platform/ui/message_box.h"
#include "platform/ui/spin.h"

namespace ui::demo {

namespace {
// Control ids; in the template kModeStandard carries kStyleGroup, so the mode group's exchange
// starts from it.
enum DemoIds {
  kName = 1001,
  kCount = 1002,
  kCountSpin = 1003,
  kUnit = 1004,
  kLabels = 1005,
  kOutlines = 1006,
  kModeStandard = 1007,
  kModeRed = 1008,
  kModeColour = 1009,
  kNote = 1010,
  kModeGroup = 1011,
};
}  // namespace

DialogTemplate DemoTemplate() {
  DialogTemplate t;
  t.id = 300;
  t.caption = "Demo Options";
  t.widthDu = 160;
  t.heightDu = 161;
  // The spin follows the count edit box directly, because MakeControl binds each spin to the
  // control created just before it.
  t.controls = {
      MakeControlTemplate(ControlKind::Static, kStaticId, "Object name:", {6, 8, 50, 8}, kStyleVisible),
      MakeControlTemplate(ControlKind::Edit, kName, "", {60, 6, 94, 12}),
      MakeControlTemplate(ControlKind::Static, kStaticId, "Update by", {6, 25, 50, 8}, kStyleVisible),
      MakeControlTemplate(ControlKind::Edit, kCount, "", {60, 23, 30, 12}, kDefaultControlStyle | kEditNumber),
      MakeControlTemplate(ControlKind::Spin, kCountSpin, "", {90, 23, 10, 12}),
      MakeControlTemplate(ControlKind::DropDownList, kUnit, "", {104, 23, 50, 12}),
      MakeControlTemplate(ControlKind::CheckBox, kLabels, "Display object name", {6, 41, 117, 10},
                          kDefaultControlStyle | kButtonTextLeft),
      MakeControlTemplate(ControlKind::CheckBox, kOutlines, "Constellation Outlines", {6, 53, 117, 10},
                          kDefaultControlStyle | kButtonTextLeft),
      MakeControlTemplate(ControlKind::GroupBox, kModeGroup, "Mode", {6, 66, 148, 48}, kStyleVisible),
      MakeControlTemplate(ControlKind::RadioButton, kModeStandard, "Standard (high contrast)", {12, 77, 136, 10},
                          kDefaultControlStyle | kStyleGroup),
      MakeControlTemplate(ControlKind::RadioButton, kModeRed, "Red (for night vision)", {12, 88, 136, 10}),
      MakeControlTemplate(ControlKind::RadioButton, kModeColour, "Color Display", {12, 99, 136, 10}),
      MakeControlTemplate(ControlKind::Static, kNote,
                          "Disabled notes are grey; the spin arrows stop at 1 and 100 but typed values pass.",
                          {6, 118, 148, 20}, kStyleVisible | kStyleDisabled),
      MakeControlTemplate(ControlKind::PushButton, kIdOk, "OK", {22, 142, 50, 14},
                          kDefaultControlStyle | kButtonDefault),
      MakeControlTemplate(ControlKind::PushButton, kIdCancel, "Cancel", {88, 142, 50, 14}),
  };
  return t;
}

bool DemoDialog::OnInitDialog() {
  auto* list = ItemAs<DropDownList>(kUnit);
  // The strings go in before Dialog::OnInitDialog loads unit = 1, so that index already names
  // "Minute(s)".
  for (const char* u : {"Second(s)", "Minute(s)", "Hour(s)", "Day(s)"}) list->AddString(u);
  // The arrows stop at 100, yet the Range check in DoDataExchange accepts typed counts up to 1000.
  ItemAs<Spin>(kCountSpin)->SetRange(1, 100);
  return Dialog::OnInitDialog();
}

void DemoDialog::DoDataExchange(DataExchange& dx) {
  dx.Text(kName, name);
  dx.Int(kCount, count);
  // Range follows Int so that an out-of-range count puts the focus on the count box; after a parse
  // failure Range skips.
  dx.Range(count, 1, 1000);
  dx.ListIndex(kUnit, unit);
  dx.Check(kLabels, labels);
  dx.Radio(kModeStandard, mode);
}

void DemoDialog::OnOK() {
  answer = MessageBox(this, "Save the changes to the display options before leaving?", "Noctaris",
                      kMbYesNoCancel | kMbIconQuestion);
  // Yes goes on to the default OnOK, which still validates and may keep the dialog open; No ends
  // with kIdCancel and leaves the members unsaved; Cancel does nothing, so the dialog stays.
  if (answer == kIdYes) Dialog::OnOK();
  else if (answer == kIdNo) EndDialog(kIdCancel);
}

int RunDemo() {
  DemoDialog dialog;
  dialog.DoModal();
  // answer holds the last confirmation answer, or 0 when OK was never pressed, for example when
  // Cancel or Escape closed the dialog directly.
  return dialog.answer;
}

}  // namespace ui::demo
