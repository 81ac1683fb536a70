#pragma once
#include <cstdint>

#include "engine/angle_value.h"

// Where the sky view looks, how wide it sees, and the screen it draws on.
struct SkyViewState {
    AngleValue centreAltitude;        // degrees
    AngleValue centreAzimuth;         // degrees, north through east
    AngleValue centreRightAscension;  // hours; derived before every frame
    AngleValue centreDeclination;     // degrees; derived before every frame
    double fieldScale = 0.397;        // radius of the projected sphere is halfWidth / fieldScale px
    int32_t azimuthStep = 0;          // degrees, subtracted by the next normalisation
    int32_t altitudeStep = 0;         // degrees, added by the next normalisation
    int32_t screenWidth = 0;          // device width in pixels plus one
    int32_t halfWidth = 0;
    int32_t screenHeight = 0;
    int32_t halfHeight = 0;
    bool isLandscape = false;
    // Sines and cosines of the centre, computed at the first projection of a frame.
    bool centreTrigValid = false;
    double cosCentreAzimuth = 1.0;
    double sinCentreAzimuth = 0.0;
    double cosCentreAltitude = 1.0;
    double sinCentreAltitude = 0.0;
    bool needsRender = true;
    double magnificationLabel = 0.0;

    // Stylus and keys.
    int32_t tapX = 0;                // stylus at the last button-down and button-up
    int32_t tapY = 0;
    int32_t dragOriginX = 0;         // stylus at button-down
    int32_t dragOriginY = 0;
    float dragZoomFactor = 1.0f;     // chosen while dragging
    bool holdShown = false;          // the tap-and-hold popup showed during this press
    bool shiftHeld = false;
    bool popupBusy = false;          // the popup is being built
    int32_t markX = 0;               // pixel of the object the last hold found, else the hold point
    int32_t markY = 0;
    int32_t hitKind = -1;            // what the popup search found (HeldObjectKind); -1 while none
    int32_t hitIndex = -1;
};

inline constexpr double kMinimumFieldScale = 0.01;
inline constexpr double kMaximumFieldScale = 2.0;
inline constexpr int32_t kStartAltitudeDegrees = 6;

// The state of a freshly created view on a screen of the given size in pixels.
SkyViewState MakeSkyViewState(int32_t deviceWidth, int32_t deviceHeight);
