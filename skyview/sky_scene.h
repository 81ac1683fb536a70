#pragma once
#include "engine/body_state.h"
#include "engine/civil_date_time.h"
#include "engine/constellation_figures.h"
#include "engine/constellation_labels.h"
#include "engine/messier_catalogue.h"
#include "engine/star_catalogue.h"
#include "engine/time_base.h"

// The astronomy the sky is drawn from: the time base with the civil clock, the
// ten bodies, the star block with the user objects, and the positions of the
// built-in catalogues, all kept up to date by the recomputation.
struct SkyScene {
    TimeBase time;
    CivilDateTime civil;
    BodyTable bodies;
    StarCatalogue catalogue;
    FigurePositions figures{};
    LabelPositions labels{};
    MessierPositions messier{};
};
