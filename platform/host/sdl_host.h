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
// The window and SDL live in the window module, loaded by the first call (a program that never
// opens a window never loads SDL); a module that cannot be loaded is a window that cannot open.
std::unique_ptr<Host> OpenSdlHost(int width, int height, int scale, const std::string& title, std::string* error,
                                  int* shownScale = nullptr);

// The window module and its entry point, which OpenSdlHost calls with the same arguments; the
// Host it returns belongs to the caller.
inline constexpr char kWindowModuleFile[] = "libnoctaris_window.so";
inline constexpr char kWindowModuleEntry[] = "NoctarisOpenSdlHost";
using OpenSdlHostEntry = Host*(int width, int height, int scale, const char* title, std::string* error,
                               int* shownScale);

}  // namespace host
