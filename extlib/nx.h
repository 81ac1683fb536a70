#pragma once

// The exported interface of the nx extension library. The program binds these
// twelve functions at load time by their C++ (decorated) names, so both sides
// must see exactly these declarations.
//
// Device contexts cross as the 32-bit handles of platform/gfx. `DrawExternal`
// receives the identifier of a drawing-context object instead (see
// gfx/drawing_context_object.h), from which a library reaches the device context.

#if defined(NX_BUILDING_LIBRARY)
#define NX_EXPORT __attribute__((visibility("default")))
#else
#define NX_EXPORT
#endif

// Characters, including the terminating zero, that the popup's label buffer holds.
inline constexpr int kNxLabelCapacity = 100;

// A library reporting a version below this is refused by the program.
inline constexpr int kNxMinimumVersion = 30;

NX_EXPORT bool NxInit(int deviceContext);
NX_EXPORT bool NxDestroy();
NX_EXPORT int NxVersion();
NX_EXPORT bool NxMessierAvailable();
NX_EXPORT bool NxSolarAvailable();
NX_EXPORT bool NxStellarAvailable();
NX_EXPORT bool NxExternalAvailable();
NX_EXPORT bool NxDrawMessier(int deviceContext, int width, int height, int messierNumber, bool picturesOn,
                             char16_t* const label);
NX_EXPORT bool NxDrawSolar(int deviceContext, int width, int height, int body, bool picturesOn);
NX_EXPORT bool NxDrawStellar(int deviceContext, int width, int height, int starIndex, bool picturesOn);
NX_EXPORT bool DrawExternal(int drawingContextObject);
NX_EXPORT bool CalculateExternal(double julianDate, double latitude, double longitude);
