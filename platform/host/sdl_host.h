#pragma once
#include <memory>
#include <string>

#include "platform/host/host.h"

namespace host {

// A real window showing the device screen enlarged by a whole factor (pixels stay
// sharp), placed wholly inside the display's usable area. Scale 0 chooses the
// largest factor at which the window fits the display (1 at least). The mouse plays
// the stylus; positions are reported in device pixels. nullptr when no window can be
// opened; *error then says why. *shownScale (when given) receives the factor the window shows.
std::unique_ptr<Host> OpenSdlHost(int width, int height, int scale, const std::string& title, std::string* error,
                                  int* shownScale = nullptr);

}  // namespace host
