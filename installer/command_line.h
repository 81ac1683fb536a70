#pragma once
// The command line of tarvik: the installer's options, or the provisioning of a desktop.

#include <optional>
#include <string>
#include <vector>

namespace installer {

struct ProvisionOptions {
  int generation = 0;  // 1: device loader library only; 2: with the Application Manager
  std::vector<std::string> partners;
  bool withoutPartnersKey = false;
  std::optional<std::string> loaderLibrary;  // host file; default: libppcload.so beside tarvik
  std::optional<std::string> appManager;     // host file; default: ceappmgr beside tarvik
};

struct TarvikCommandLine {
  std::optional<std::string> setupFolder;
  std::optional<std::string> desktopRoot;
  std::optional<std::string> deviceRoot;
  bool headless = false;
  int scale = 1;
  std::string scriptPath;
  bool help = false;
  std::optional<ProvisionOptions> provision;
};

struct TarvikCommandLineParse {
  std::optional<TarvikCommandLine> commandLine;
  std::string error;
};

TarvikCommandLineParse ParseTarvikCommandLine(const std::vector<std::string>& arguments);
std::string TarvikUsage();

}  // namespace installer
