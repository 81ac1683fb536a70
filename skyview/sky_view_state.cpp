#include "skyview/sky_view_state.h"

SkyViewState MakeSkyViewState(int32_t deviceWidth, int32_t deviceHeight) {
    SkyViewState state;
    // One column more than the device reports, as the drawing code has always assumed.
    state.screenWidth = deviceWidth + 1;
    state.halfWidth = state.screenWidth / 2;
    state.screenHeight = deviceHeight;
    state.halfHeight = state.screenHeight / 2;
    state.isLandscape = state.screenWidth >= state.screenHeight;
    SetWhole(state.centreAltitude, kStartAltitudeDegrees);
    SetWhole(state.centreAzimuth, 0);
    return state;
}
