#pragma once
#include <array>

#include "engine/civil_date_time.h"
#include "engine/observer.h"

// Days from 2000 January 1.5 of the civil clock's universal time (whole minutes).
double JupiterDayNumber(const CivilDateTime& civil, const Observer& observer);

// Apparent offsets of Io, Europa, Ganymede and Callisto from Jupiter, in Jupiter
// radii, positive towards the right of the drawing, at day number d.
std::array<double, 4> JupiterMoonOffsets(double dayNumber);
