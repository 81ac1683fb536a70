#pragma once
#include "engine/body_state.h"
#include "engine/time_base.h"

// Depression below the mathematical horizon at which the Sun's upper limb, a
// planet or the centre point touches the horizon: refraction plus the Sun's
// semi-diameter, 50 arcminutes (radians).
inline constexpr double kStandardDepression = 0.01454441;

// The point at the centre of the sky view, with its own rise and set.
struct CentrePoint {
    double rightAscension = 0.0;  // hours
    double declination = 0.0;     // degrees
    RiseSetTimes riseSet;
};

// Rise and set on the current date of a place (α, δ in radians) for a depression h
// (radians). Writes the four results, or only the flag kNeverSets / kNeverRises
// into the rise time when the place stays above or below the threshold all day.
void RiseSet(const TimeBase& time, const CivilDateTime& civil, const Observer& observer, double rightAscension,
             double declination, double depression, RiseSetTimes& result);

// Depression of the Moon's rise and set: its semi-diameter plus refraction. The
// Moon's place is already topocentric, so its parallax does not enter again.
double MoonDepression(double horizontalParallax);

// Each of these works inside a frame that computes in universal time at 12:00 of
// the current date, and restores the civil date, time and time base afterwards.
void RiseSetPlanetsAndCentre(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies,
                             CentrePoint& centre);
void RiseSetSun(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies);
// The Moon's search steps towards its rise and set from the place at each step's time;
// the steps that only choose the next step's time may estimate the place (quicker,
// and with the same outcome: a step in any doubt sends the search back to exact steps).
enum class MoonSearchSteps { exact, estimatedWhereCertain };
void RiseSetMoon(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies,
                 MoonSearchSteps steps = MoonSearchSteps::estimatedWhereCertain);

// The three above, in that order.
void ComputeEphemeris(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies,
                      CentrePoint& centre);

// What RiseSetSun and RiseSetMoon leave in the Sun's and the Moon's records on one local
// date. They work at noon universal time of the date, so the outcome hangs on the date,
// the place and the Moon's rise-and-set record they start from alone: a table with
// several instants a date works them out once.
struct SunMoonRiseSetOfDate {
    bool valid = false;
    int16_t year = 0, month = 0, day = 0;
    Observer observer;
    RiseSetTimes moonBefore;
    BodyState sun, moon;
};

// ComputeEphemeris, with the Sun's and the Moon's part taken from `kept` when it is for
// the current date, the same place and the same Moon record; else worked out and kept.
void ComputeEphemeris(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies,
                      CentrePoint& centre, SunMoonRiseSetOfDate& kept);
