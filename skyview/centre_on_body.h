#pragma once
#include "engine/body_state.h"
#include "skyview/sky_view_state.h"

// Centres the view on body `bodyIndex` of the table (BodyId 0-9) and marks the
// picture stale. Indices come from stored settings (the lock target may be 10,
// "Nothing", or anything a document held), so any index outside 0-9 is refused
// with false and the view is left alone.
bool CentreOnBody(SkyViewState& state, const BodyTable& bodies, int bodyIndex);
