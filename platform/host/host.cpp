/*
 * Fails when the host cannot capture its screen or the PNG cannot be written.
 */
#include "platform/host/host.h"

#include "platform/gfx/png_io.h"

namespace host {

bool SaveScreenshot(Host& host, const std::string& path) {
    auto screen = host.CaptureScreen();
    return screen && gfx::WritePng(*screen, path);
}

}  // namespace host
