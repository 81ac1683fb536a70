#pragma once
// The parts of the programs that need large libraries (the window and its SDL, the telescope and
// GPS clients) are modules of their own, loaded the first time they are needed: a headless run or
// an installation then never pays for loading those libraries at start.

#include <string>

#include "platform/system/status.h"

namespace platform {

// The address of the function `functionName` exported by the program module `fileName` (such as
// "libnoctaris_window.so"). The module is looked for beside the code that asks (the program or
// library this layer is linked into), then in the lib folder there (the build tree's layout); it
// is loaded once and stays loaded for the life of the process. A failure names the module and
// gives the loader's reason.
Result<void*> ProgramModuleFunction(const std::string& fileName, const std::string& functionName);

}  // namespace platform
