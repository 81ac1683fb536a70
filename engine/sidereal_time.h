#pragma once
#include "engine/civil_date_time.h"
#include "engine/observer.h"
#include "engine/time_base.h"

// Local sidereal time (hours, [0, 24)) at local clock time `localHours` of the
// local date of the time base's Julian date.
double LocalSiderealTime(const TimeBase& time, const CivilDateTime& civil, const Observer& observer,
                         double localHours);

// Universal time (hours, [0, 24)) at which local sidereal time `siderealHours` is
// reached during the current local day.
double UniversalTimeOfSiderealTime(const TimeBase& time, const CivilDateTime& civil,
                                   const Observer& observer, double siderealHours);
