#pragma once
#include <map>

#include "platform/gfx/handle.h"

// The program's bitmap resources for its dialogs and command bar, each loaded once for the
// run when first asked for, and released together.
class LoadedBitmaps {
public:
    LoadedBitmaps() = default;
    ~LoadedBitmaps();
    LoadedBitmaps(const LoadedBitmaps&) = delete;
    LoadedBitmaps& operator=(const LoadedBitmaps&) = delete;

    // kNoHandle for an unknown resource.
    gfx::Handle Load(int resourceId);

private:
    std::map<int, gfx::Handle> loaded_;
};
