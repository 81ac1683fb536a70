/*
 * Looks up the installer's fixed texts by number and fills their placeholders. The table is a
 * compile-time array of number and text pairs, searched from the start on every lookup. FormatText
 * makes one pass over a format string and substitutes the arguments in the order given.
 * FormatString joins the two steps. No state is kept apart from the constant table, so the calls
 * need no order.
 */
#include "installer/string_table.h"

#include <array>
#include <utility>

#include "installer/resource_ids.h"

namespace installer {
namespace {

using Entry = std::pair<int, std::string_view>;

// Each text is a string literal with static storage, so the views InstallerString returns stay
// valid for the whole run. A lookup stops at the first matching number, so if a number appeared
// twice its later entry would never be found. The placeholders decide what callers must pass:
// kLoaderCommandLine, for example, takes three strings, a number and a fourth string, in that
// order.
constexpr std::array kStrings = {
    Entry{msg::kAboutMenuItem, "&About Tarvik..."},
    Entry{msg::kPromptChannel1,
          "%s will now be loaded onto your Windows\u00AE CE device. Make sure the device is connected correctly, and "
          "click on Install to begin the download."},
    Entry{msg::kVersionCopyrightPath, "\\StringFileInfo\\040904B0\\LegalCopyright"},
    Entry{msg::kVersionCommentsPath, "\\StringFileInfo\\040904B0\\Comments"},
    Entry{msg::kVersionProductNamePath, "\\StringFileInfo\\040904B0\\ProductName"},
    Entry{msg::kVersionProductVersionPath, "\\StringFileInfo\\040904B0\\ProductVersion"},
    Entry{msg::kAboutApplication, "About %s"},
    Entry{msg::kNameAndVersion, "%s Version %s"},
    Entry{msg::kUnsupportedVersionQuestion,
          "Windows\u00AE CE Version %d.0 has been detected on your\ncomputer, but this installation does not support "
          "this version.\n\nWould you like to continue anyway?"},
    Entry{msg::kSetupFileCorrupt,
          "The setup initialization file is either\nmissing or corrupt.  Please contact\nthe software distributor."},
    Entry{msg::kFilesMissing,
          "This distribution is corrupt:\n\nOne or more files are missing. Please\nreport this problem to the "
          "software\ndistributor."},
    Entry{msg::kFormatTooNew,
          "This distribution is corrupt:\n\nThe setup file format is newer than\nthe setup program.  Please report "
          "this\nproblem to the software distributor."},
    Entry{msg::kDistributorDllMissing, "A distributor-provided DLL\ncould not be found."},
    Entry{msg::kNoAppManager,
          "Could not locate CEAppMgr on\nthe desktop computer.  You may\nneed to reinstall the Windows\u00AE "
          "CE\nservices."},
    Entry{msg::kAppManagerFailed, "An unknown error occured while trying\nto launch the Application Manager."},
    Entry{msg::kAppManagerRetry,
          "An unknown error occured while trying\nto launch the Application Manager.\n\nWould you like to try "
          "again?"},
    Entry{msg::kCopyRetry, "Could not copy file. It may be in use or write protected.\n\nRetry?"},
    Entry{msg::kCopyCancelled,
          "There was an error while copying\nfiles to the desktop computer.  You\nmay retry the installation after "
          "the\nerror has been corrected."},
    Entry{msg::kSelectInstallDirectory, "Select Install Directory"},
    Entry{msg::kConfirmCaption, "Please Confirm:"},
    Entry{msg::kConfirmExit, "Are you sure you want to exit this installation?"},
    Entry{msg::kFolderNotCreated, "An unexpected error occurred \nwhile creating the directory."},
    Entry{msg::kInstalled, "%s Has Been Successfully Installed Onto Windows\u00AE CE Device."},
    Entry{msg::kInstalledCaption, "Installation Successful!"},
    Entry{msg::kNoConnection, "Could not connect to device."},
    Entry{msg::kNoCpuType, "Could not determine type of CPU on device."},
    Entry{msg::kNoLoader, "Could not load ppcload.dll"},
    Entry{msg::kNoLoadScript,
          "This distribution is corrupt:\n\nCould not locate the script file.\nPlease report this problem to \nthe "
          "software distributor."},
    Entry{msg::kCancelled, "Installation Cancelled."},
    Entry{msg::kNotEnoughSpace,
          "There is not enough space left on the attached\ndevice to install this application.  You need to\nfree "
          "at least %d bytes of memory before \ncontinuing.\n\nRetry?"},
    Entry{msg::kPreviousInstallation,
          "A previous installation of this application\nhas been found on the attached device.\n\nWould you like "
          "to overwrite the existing\ninstallation?"},
    Entry{msg::kLoaderCommandLine, "%s \"%s\" \"%s\" %d \"\" \"\" \"%s\""},
    Entry{msg::kLoadUnknownError, "An unknown error occurred while installing."},
    Entry{msg::kLoadNoMemory, "Insufficient memory on device."},
    Entry{msg::kLoadBadParameter, "Invalid parameter in command line."},
    Entry{msg::kLoadDisconnected, "Device was disconnected."},
    Entry{msg::kLoadNoDirectory, "Could not create a directory on device."},
    Entry{msg::kLoadNoRegistryEntry, "Could not create a registry entry on device."},
    Entry{msg::kLoadBusy, "Another Load operation is already in progress."},
    Entry{msg::kDefaultFilterDestination, "C:\\Program Files\\%s"},
    Entry{msg::kUninstallerFailed,
          "The uninstaller failed to initialize correctly.\nYou may be unable to uninstall the file\nfilters from "
          "your desktop computer.\n\nWould you like to continue?"},
    Entry{msg::kFiltersRootChannel1, "SOFTWARE\\Microsoft\\Pegasus\\Filters\\"},
    Entry{msg::kFiltersRootChannel2, "SOFTWARE\\Microsoft\\Windows CE Services\\Filters\\"},
    Entry{msg::kFilterRegistrationFailed,
          "There was an error while \nregistering the file filters on\nthe desktop computer."},
    Entry{msg::kUninstallKey, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%s"},
    Entry{msg::kUninstallString, "\"%s\\unTarvik.exe\""},
    Entry{msg::kFileFiltersName, "%s File Filters"},
    Entry{msg::kDistributorDllCorrupt,
          "A distributor-provided DLL appears to be corrupt.\nPlease report this error to the distributor."},
    Entry{msg::kPromptChannel2,
          "%s will now be installed onto your Windows\u00AE CE device. Make sure the device is connected correctly, "
          "and click on Install to begin."},
    Entry{msg::kPartnersKey, "Software\\Microsoft\\Windows CE Services\\Partners"},
    Entry{msg::kNoPartners,
          "The desktop computer does not seem to\nhave any Windows\u00AE CE partners registered to it.\nPlease "
          "establish a partnership between\nyour desktop and the device before continuing."},
    Entry{msg::kFixedVersionText, "Tarvik Version 1.0\r\nCopyright \u00A9 The Noctaris developers"},
    Entry{msg::kUnsupportedVersion,
          "Windows\u00AE CE Version %d.0 has been detected on your\ncomputer, but this installation does not support "
          "this version.\nPlease contact the software distributor."},
    Entry{msg::kNoFilesToInstall,
          "There are no files to install.  It is possible this\ninstallation is not compatible with the "
          "processor\ntype on your device.\n\nPlease contact the software distributor."},
    Entry{msg::kAppManagerNotice,
          "The Windows\u00AE CE Application Manager will now\nbe launched to complete the installation onto\nyour "
          "CE device.  For best results, please be\nsure your device is properly connected before\ncontinuing."},
    Entry{msg::kNoticeCaption, "Notice:"},
    Entry{msg::kFiltersLater,
          "If you decide to install the file filters later, you\nwill need to run this setup program again."},
};

}  // namespace

// Scans the entries in order and compares each number with `id`. A number the table does not hold
// gives an empty view, which FormatString then turns into an empty string.
std::string_view InstallerString(int id) {
  for (const Entry& entry : kStrings) {
    if (entry.first == id) return entry.second;
  }
  return {};
}

// Copies `format` character by character into `text`. `next` counts the arguments used so far, so
// each placeholder takes the next unused argument. Arguments left over at the end are ignored.
std::string FormatText(std::string_view format, const std::vector<FormatArgument>& arguments) {
  std::string text;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // At the last character there is no following character, so `kind` becomes '\0'. A trailing
    // '%' is therefore copied as it stands.
    const char kind = i + 1 < format.size() ? format[i + 1] : '\0';
    // Only "%s", "%d" and "%%" count as placeholders. Any other pair is copied unchanged, so
    // "50%x" stays "50%x".
    if (c != '%' || (kind != 's' && kind != 'd' && kind != '%')) {
      text += c;
      continue;
    }
    // Skips the letter after '%', so it is not copied on the next pass of the loop.
    ++i;
    if (kind == '%') {
      text += '%';
    } else if (next < arguments.size()) {
      const FormatArgument& argument = arguments[next++];
      // The type of the argument, not the letter in the format, decides what is written. A number
      // given for "%s" still prints its digits, and text given for "%d" prints the text. For
      // example, "%s Version %s" with {"Noctaris", "2"} gives "Noctaris Version 2".
      if (const auto* number = std::get_if<std::int64_t>(&argument)) {
        text += std::to_string(*number);
      } else {
        text += std::get<std::string_view>(argument);
      }
    } else {
      // When the arguments run out, the placeholder is written back as it was. "About %s" with no
      // arguments stays "About %s".
      text += '%';
      text += kind;
    }
  }
  return text;
}

std::string FormatString(int id, const std::vector<FormatArgument>& arguments) {
  return FormatText(InstallerString(id), arguments);
}

}  // namespace installer
