#pragma once
// The Application Manager's file ("%s.ini" of the application), which a distribution supplies
// and the installer copies beside the cabinets it lists:
//
//   [CEAppManager]
//   Version=1.0
//   Component=NoctarisPro              one or more names, separated by commas
//
//   [NoctarisPro]
//   Description=The pocket planetarium
//   CabFiles=NoctarisPro.cab           cabinets in the file's own folder, separated by commas
//
// It is read with the desktop's profile rules (sections and keys in any case, quotes stripped).

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/status.h"

namespace standins {

struct AppManagerComponent {
  std::string name;
  std::string description;  // the name when the file gives none
  std::vector<std::string> cabinets;  // plain file names
};

// The components in order, or Malformed naming what is missing or wrong.
platform::Result<std::vector<AppManagerComponent>> ParseAppManagerIni(std::string_view text);

}  // namespace standins
