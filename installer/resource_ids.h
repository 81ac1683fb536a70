#pragma once
// Resource numbers of the installer: dialogs, controls, bitmaps, the icon, commands and the
// string table's messages.

namespace installer {

// Dialogs.
constexpr int kAboutDialog = 100;
constexpr int kMainDialog = 102;
constexpr int kDestinationDialog = 129;
constexpr int kLicenceDialog = 132;
constexpr int kFilterQuestionDialog = 133;
constexpr int kOverwriteDialog = 140;

// Bitmaps and the icon.
constexpr int kInstallerIcon = 128;
constexpr int kDestinationBitmap = 130;
constexpr int kFilterQuestionBitmap = 134;

// Controls.
constexpr int kAboutButton = 101;          // main dialog: "&About..."
constexpr int kPromptText = 1000;          // main dialog
constexpr int kDestinationEdit = 1004;     // destination dialog
constexpr int kBrowseButton = 1005;        // destination dialog
constexpr int kLicenceEdit = 1008;         // licence dialog
constexpr int kAboutTextEdit = 1009;       // About dialog: the distributor's text
constexpr int kVersionText = 1010;         // About dialog: the installer's version text
constexpr int kAboutTextGroup = 1012;      // About dialog: "About This Application"
constexpr int kYesAllButton = 1013;        // overwrite question

// System-menu command of the main window.
constexpr int kAboutCommand = 16;

// Messages of the string table.
namespace msg {
constexpr int kAboutMenuItem = 101;
constexpr int kPromptChannel1 = 105;
constexpr int kVersionCopyrightPath = 106;
constexpr int kVersionCommentsPath = 107;
constexpr int kVersionProductNamePath = 108;
constexpr int kVersionProductVersionPath = 110;
constexpr int kAboutApplication = 111;
constexpr int kNameAndVersion = 112;
constexpr int kUnsupportedVersionQuestion = 114;
constexpr int kSetupFileCorrupt = 115;
constexpr int kFilesMissing = 116;
constexpr int kFormatTooNew = 117;
constexpr int kDistributorDllMissing = 118;
constexpr int kNoAppManager = 119;
constexpr int kAppManagerFailed = 120;
constexpr int kAppManagerRetry = 121;
constexpr int kCopyRetry = 123;
constexpr int kCopyCancelled = 124;
constexpr int kSelectInstallDirectory = 125;
constexpr int kConfirmCaption = 126;
constexpr int kConfirmExit = 127;
constexpr int kFolderNotCreated = 128;
constexpr int kInstalled = 129;
constexpr int kInstalledCaption = 130;
constexpr int kNoConnection = 132;
constexpr int kNoCpuType = 133;
constexpr int kNoLoader = 134;
constexpr int kNoLoadScript = 135;
constexpr int kCancelled = 136;
constexpr int kNotEnoughSpace = 137;
constexpr int kPreviousInstallation = 138;
constexpr int kLoaderCommandLine = 139;
constexpr int kLoadUnknownError = 140;
constexpr int kLoadNoMemory = 141;
constexpr int kLoadBadParameter = 142;
constexpr int kLoadDisconnected = 143;
constexpr int kLoadNoDirectory = 144;
constexpr int kLoadNoRegistryEntry = 145;
constexpr int kLoadBusy = 146;
constexpr int kDefaultFilterDestination = 147;
constexpr int kUninstallerFailed = 148;
constexpr int kFiltersRootChannel1 = 149;
constexpr int kFiltersRootChannel2 = 150;
constexpr int kFilterRegistrationFailed = 151;
constexpr int kUninstallKey = 152;
constexpr int kUninstallString = 153;
constexpr int kFileFiltersName = 154;
constexpr int kDistributorDllCorrupt = 155;
constexpr int kPromptChannel2 = 156;
constexpr int kPartnersKey = 157;
constexpr int kNoPartners = 158;
constexpr int kFixedVersionText = 160;
constexpr int kUnsupportedVersion = 161;
constexpr int kNoFilesToInstall = 162;
constexpr int kAppManagerNotice = 163;
constexpr int kNoticeCaption = 164;
constexpr int kFiltersLater = 165;
}  // namespace msg

}  // namespace installer
