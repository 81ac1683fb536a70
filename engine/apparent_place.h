#pragma once
#include "engine/apparent_place_frame.h"
#include "engine/coordinates.h"

// Where a fixed object of a J2000 catalogue appears on a date: its place moved by
// its proper motion, precessed (IAU 1976) and nutated to the true equator and
// equinox of date, and displaced by the annual aberration. Good to about an
// arcsecond over 1900-2100, plenty for a screen and for aiming a telescope.

// A catalogue place, equator and equinox J2000.
struct CataloguePlace {
    double rightAscension = 0.0;   // hours
    double declination = 0.0;      // degrees
    double properMotionRa = 0.0;   // arcseconds per year on the sky (already times cos declination)
    double properMotionDec = 0.0;  // arcseconds per year
};

// A frame moves with the date; within a day its places change by under half an arcsecond.
inline constexpr double kApparentFrameLifeCenturies = 1.0 / kDaysPerCentury;

// The frame for `centuries` (Julian centuries since 1900 January 0.5, the TimeBase's).
ApparentPlaceFrame ApparentPlaceFrameAt(double centuries);
// The frame kept in the time base when it is for the time base's date (within a
// day), else one worked out now.
ApparentPlaceFrame ApparentPlaceFrameOf(const TimeBase& time);
// Keeps the time base's frame for its date: works it out again only when the date
// has moved by more than kApparentFrameLifeCenturies. Returns whether it did.
bool RefreshApparentPlaceFrame(TimeBase& time);

// The apparent place of date as a unit vector (x to the true equinox, z to the true pole).
struct UnitVector {
    double x = 1.0, y = 0.0, z = 0.0;
};
UnitVector ApparentDirection(const ApparentPlaceFrame& frame, const CataloguePlace& place);

// The apparent right ascension (hours, true equinox of date) and declination
// (degrees, true equator of date) of a J2000 catalogue place at `centuries`.
// The one call for anyone who needs where an object is tonight (a telescope mount).
EquatorialHours ApparentPlaceOfDate(const CataloguePlace& place, double centuries);
EquatorialHours ApparentPlaceIn(const ApparentPlaceFrame& frame, const CataloguePlace& place);

// The sines and cosines the sky turn needs for an apparent place: the sky turn
// uses mean sidereal time, so the right ascension is counted from the mean
// equinox (less the equation of the equinoxes) to give the true hour angle.
FixedPlaceTrig SkyTurnTrigOf(const ApparentPlaceFrame& frame, const UnitVector& apparent);

// Altitude and azimuth now (geometric) of an apparent place of date (hours, degrees).
Horizontal HorizontalOfApparentPlace(const TimeBase& time, const EquatorialHours& apparent);

// Altitude and azimuth now (geometric) of a J2000 place, through the apparent place of date.
Horizontal HorizontalOfCataloguePlace(const TimeBase& time, const ApparentPlaceFrame& frame,
                                      const CataloguePlace& place);
