/*
 * Builds the installer's six dialog templates, each a dialog id, a caption, a size and a list of
 * controls. Rectangles read as left, top, width and height: the main window's Install button
 * starts at 42 and is 56 wide, so it ends at 98, six units before Cancel at 104. The ids given to
 * buttons and edits are what the dialogs' handlers and callers compare against. Text filled at run
 * time, such as the prompt or the version, starts empty here.
 */
#include "installer/dialog_templates.h"

#include "installer/resource_ids.h"
#include "platform/ui/types.h"

namespace installer {
namespace {

using ui::ControlKind;
using ui::kDefaultControlStyle;
using ui::kStaticId;
using ui::kStyleVisible;

// Labels share kStaticId with pictures and group boxes, so none of them is ever told apart by id.
ui::ControlTemplate Label(std::string text, ui::DuRect rect) {
  return ui::MakeControlTemplate(ControlKind::Static, kStaticId, std::move(text), rect, kStyleVisible);
}

// A picture names its bitmap by resource id and carries no text.
ui::ControlTemplate Picture(int bitmapId, ui::DuRect rect) {
  return ui::MakeControlTemplate(ControlKind::Picture, kStaticId, "", rect, kStyleVisible, bitmapId);
}

// Each dialog gets exactly one default button, made of the default control style plus
// kButtonDefault; plain buttons take MakeControlTemplate's own default style.
ui::ControlTemplate DefaultButton(int id, std::string text, ui::DuRect rect) {
  return ui::MakeControlTemplate(ControlKind::PushButton, id, std::move(text), rect, kDefaultControlStyle | ui::kButtonDefault);
}

ui::ControlTemplate Button(int id, std::string text, ui::DuRect rect) {
  return ui::MakeControlTemplate(ControlKind::PushButton, id, std::move(text), rect);
}

}  // namespace

// Main window, 250 by 84: the icon, the prompt filled through kPromptText, and Install, Cancel and
// About in one row at top 62.
ui::DialogTemplate MainDialogTemplate() {
  return {kMainDialog,
          "Tarvik",
          250,
          84,
          {Picture(kInstallerIcon, {10, 10, 22, 20}),
           ui::MakeControlTemplate(ControlKind::Static, kPromptText, "", {42, 10, 200, 44}, kStyleVisible),
           DefaultButton(ui::kIdOk, "Install", {42, 62, 56, 14}),
           Button(ui::kIdCancel, "Cancel", {104, 62, 56, 14}),
           Button(kAboutButton, "&About...", {186, 62, 56, 14})}};
}

// The version text and the about text are filled at run time. The about edit is read-only,
// multi-line and scrolls vertically, and sits from 15 to 215 inside its group box, which runs from
// 7 to 223.
ui::DialogTemplate AboutDialogTemplate() {
  return {kAboutDialog,
          "About",
          230,
          170,
          {ui::MakeControlTemplate(ControlKind::GroupBox, kStaticId, "About Tarvik", {7, 5, 216, 52}, kStyleVisible),
           ui::MakeControlTemplate(ControlKind::Static, kVersionText, "", {15, 17, 200, 36}, kStyleVisible),
           ui::MakeControlTemplate(ControlKind::GroupBox, kAboutTextGroup, "About This Application", {7, 62, 216, 82}, kStyleVisible),
           ui::MakeControlTemplate(ControlKind::Edit, kAboutTextEdit, "", {15, 74, 200, 64},
                   kDefaultControlStyle | ui::kEditReadOnly | ui::kEditMultiLine | ui::kEditVScroll),
           DefaultButton(ui::kIdOk, "OK", {90, 150, 50, 14})}};
}

// The licence text goes into the read-only scrolling edit. Agree answers kIdOk and Cancel answers
// kIdCancel.
ui::DialogTemplate LicenceDialogTemplate() {
  return {kLicenceDialog,
          "License Agreement",
          300,
          200,
          {Label("Please read the following License Agreement before continuing.  You can scroll down to see the "
                 "remainder of the agreement.",
                 {7, 7, 286, 18}),
           ui::MakeControlTemplate(ControlKind::Edit, kLicenceEdit, "", {7, 28, 286, 118},
                   kDefaultControlStyle | ui::kEditReadOnly | ui::kEditMultiLine | ui::kEditVScroll),
           Label("If you agree to all of the terms and conditions stated above, press AGREE.  Otherwise this setup "
                 "must be cancelled.",
                 {7, 152, 286, 18}),
           DefaultButton(ui::kIdOk, "&Agree", {88, 178, 56, 14}),
           Button(ui::kIdCancel, "Cancel", {156, 178, 56, 14})}};
}

// DestinationDialog reads kDestinationEdit and handles kBrowseButton. The edit spans 65 to 210,
// and Browse starts at 216 on the same line.
ui::DialogTemplate DestinationDialogTemplate() {
  return {kDestinationDialog,
          "Select Desktop Destination",
          280,
          150,
          {Picture(kDestinationBitmap, {7, 7, 43, 92}),
           Label("Tarvik needs to copy some files onto your desktop computer. The files will be copied into the "
                 "directory shown below.  If the directory does not exist, it will be created.",
                 {58, 7, 215, 34}),
           Label("If you wish to copy the files to another directory, you can type the new name below. You can also "
                 "browse for the destination by clicking the \"Browse\" button below.",
                 {58, 44, 215, 34}),
           ui::MakeControlTemplate(ControlKind::GroupBox, kStaticId, "Destination Directory", {58, 82, 215, 36}, kStyleVisible),
           ui::MakeControlTemplate(ControlKind::Edit, kDestinationEdit, "", {65, 97, 145, 12}),
           Button(kBrowseButton, "&Browse...", {216, 96, 50, 14}),
           DefaultButton(ui::kIdOk, "OK", {154, 128, 56, 14}),
           Button(ui::kIdCancel, "Cancel", {217, 128, 56, 14})}};
}

// The three buttons answer kIdYes, kYesAllButton or kIdNo, the values CopyToDesktop checks; no
// button answers kIdCancel.
ui::DialogTemplate OverwriteDialogTemplate() {
  return {kOverwriteDialog,
          "Question:",
          220,
          62,
          {Label("This file already exists.  Do you want to overwrite the existing file?", {10, 10, 200, 20}),
           DefaultButton(ui::kIdYes, "&Yes", {22, 40, 54, 14}),
           Button(kYesAllButton, "Yes &All", {83, 40, 54, 14}),
           Button(ui::kIdNo, "&No", {144, 40, 54, 14})}};
}

// Yes and No carry kIdOk and kIdCancel rather than kIdYes and kIdNo, so a yes reads as OK.
ui::DialogTemplate FilterQuestionDialogTemplate() {
  return {kFilterQuestionDialog,
          "File Filters",
          250,
          120,
          {Picture(kFilterQuestionBitmap, {7, 7, 43, 68}),
           Label("This application utilizes \"File Filters\" to convert files between Desktop and Windows CE file "
                 "formats.",
                 {58, 7, 185, 26}),
           Label("This is necessary because the Windows CE format is smaller than the Desktop format in order to save "
                 "memory.",
                 {58, 36, 185, 26}),
           Label("Would you like to install these \"File Filters\" onto your Desktop computer now?", {58, 65, 185, 18}),
           DefaultButton(ui::kIdOk, "&Yes", {120, 98, 56, 14}),
           Button(ui::kIdCancel, "&No", {187, 98, 56, 14})}};
}

}  // namespace installer
