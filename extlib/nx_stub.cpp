// The library shipped with the program: every extra is unavailable, nothing is
// drawn, and the version is one the program accepts.
#include "extlib/nx.h"

namespace {
constexpr int kShippedVersion = 31;
}

bool NxInit(int) { return false; }
bool NxDestroy() { return false; }
int NxVersion() { return kShippedVersion; }
bool NxMessierAvailable() { return false; }
bool NxSolarAvailable() { return false; }
bool NxStellarAvailable() { return false; }
bool NxExternalAvailable() { return false; }
bool NxDrawMessier(int, int, int, int, bool, char16_t* const) { return false; }
bool NxDrawSolar(int, int, int, int, bool) { return false; }
bool NxDrawStellar(int, int, int, int, bool) { return false; }
bool DrawExternal(int) { return false; }
bool CalculateExternal(double, double, double) { return false; }
