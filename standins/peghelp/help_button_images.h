#pragma once
// The command bar's button images: a strip of 16 x 16 cells on the bar's colour.
#include "platform/gfx/handle.h"

namespace help {

enum HelpButtonImage { kImageBack = 0, kImageContents = 1, kHelpButtonImageCount = 2 };

// A new bitmap the caller deletes.
gfx::Handle DrawHelpButtonImages();

}  // namespace help
