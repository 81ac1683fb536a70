#include "engine/rise_set.h"

#include <algorithm>
#include <cmath>

#include "engine/moon.h"
#include "engine/numeric.h"
#include "engine/sidereal_time.h"
#include "engine/sun.h"

namespace {

constexpr double kMoonRadiusOverEarthRadius = 0.27249;
constexpr double kHorizontalRefraction = 0.0098902;  // radians, 34 arcminutes
constexpr double kFrameNoonHours = 12.0;
constexpr int kMoonRefinements = 3;

// Puts the whole civil date and time back and rebuilds the time base, as a frame ends.
void RestoreClock(TimeBase& time, CivilDateTime& civil, const Observer& observer, const CivilDateTime& saved) {
    civil = saved;
    InvalidateCache(time);
    SetFromCivilFields(time, civil, observer);
    CalendarFromJulian(time, civil, observer);
}

// Runs `work` with the clock in universal time (zone and daylight saving 0) at noon of
// the current date, then restores the clock.
template <typename Work>
void InUniversalTimeFrame(TimeBase& time, CivilDateTime& civil, const Observer& observer, Work work) {
    const CivilDateTime saved = civil;
    Observer universal = observer;
    universal.zoneOffsetMinutes = 0;
    universal.daylightSaving = 0;
    civil.hour = static_cast<int16_t>(kFrameNoonHours);
    civil.minute = 0;
    civil.second = 0;
    InvalidateCache(time);
    SetFromCivilFields(time, civil, universal);
    CalendarFromJulian(time, civil, universal);
    work(universal);
    RestoreClock(time, civil, observer, saved);
}

// Moves the clock to `hours` of the current date. A rise/set flag is never a time:
// the callers only pass hours from a result that was not flagged.
void SetClock(TimeBase& time, CivilDateTime& civil, const Observer& observer, double hours) {
    Sexagesimal parts = SplitSexagesimal(hours);
    civil.hour = static_cast<int16_t>(parts.whole);
    civil.minute = static_cast<int16_t>(parts.minutes);
    civil.second = static_cast<int16_t>(parts.seconds);
    InvalidateCache(time);
    SetFromCivilFields(time, civil, observer);
    CalendarFromJulian(time, civil, observer);
}

// The sines and cosines every place's rising and setting takes from the observer's
// latitude and the depression: worked out once for all the places of one search.
struct Horizon {
    double sinLatitude, cosLatitude;
    double sinDepression, cosDepression;
};

Horizon HorizonOf(const Observer& observer, double depression) {
    const double phi = ToRadians(observer.latitude);
    return {std::sin(phi), std::cos(phi), std::sin(depression), std::cos(depression)};
}

void RiseSetOnHorizon(const TimeBase& time, const CivilDateTime& civil, const Observer& observer,
                      const Horizon& horizon, double rightAscension, double declination, RiseSetTimes& result) {
    const double sinH = horizon.sinDepression;
    double c = -(sinH + horizon.sinLatitude * std::sin(declination)) / (horizon.cosLatitude * std::cos(declination));
    if (c < -1.0) {
        result.riseTime = kNeverSets;
        return;
    }
    if (c > 1.0) {
        result.riseTime = kNeverRises;
        return;
    }
    double semiArcHours = ToDegrees(std::acos(c)) / 15.0;
    double azimuthCos =
        (std::sin(declination) + sinH * horizon.sinLatitude) / (horizon.cosDepression * horizon.cosLatitude);
    double azimuth = std::acos(std::clamp(azimuthCos, -1.0, 1.0));
    double alphaHours = ToDegrees(rightAscension) / 15.0;
    double risingSidereal = NormalizeHours(24.0 + alphaHours - semiArcHours);
    double settingSidereal = NormalizeHours(alphaHours + semiArcHours);
    result.riseTime = UniversalTimeOfSiderealTime(time, civil, observer, risingSidereal);
    result.setTime = UniversalTimeOfSiderealTime(time, civil, observer, settingSidereal);
    result.riseAzimuth = ToDegrees(NormalizeModulo(azimuth, kFullCircle));
    result.setAzimuth = ToDegrees(NormalizeModulo(kFullCircle - azimuth, kFullCircle));
}

void RiseSetOfBody(const TimeBase& time, const CivilDateTime& civil, const Observer& observer,
                   const BodyState& body, const Horizon& horizon, RiseSetTimes& result) {
    RiseSetOnHorizon(time, civil, observer, horizon, ToRadians(15.0 * body.rightAscension),
                     ToRadians(body.declination), result);
}

bool SameObserver(const Observer& a, const Observer& b) {
    return a.latitude == b.latitude && a.longitude == b.longitude && a.zoneOffsetMinutes == b.zoneOffsetMinutes &&
           a.daylightSaving == b.daylightSaving && a.heightMetres == b.heightMetres;
}

bool SameRiseSet(const RiseSetTimes& a, const RiseSetTimes& b) {
    return a.riseTime == b.riseTime && a.setTime == b.setTime && a.riseAzimuth == b.riseAzimuth &&
           a.setAzimuth == b.setAzimuth;
}

// A record as the rise-and-set work left it, keeping where the body stands now and
// its heliocentric longitude, which that work does not touch.
void TakeRiseSetRecord(BodyState& record, const BodyState& kept) {
    const BodyState now = record;
    record = kept;
    record.altitude = now.altitude;
    record.azimuth = now.azimuth;
    record.helioLongitude = now.helioLongitude;
}

// The Moon's rising-and-setting search steps three times towards the rise and three
// towards the set, each step from the clock time (in whole seconds) the step before
// gave. A step before the last of its run only chooses the next clock time, so it may
// estimate the Moon's place, taking the series' sines and cosines by angle addition:
// within 1e-13 radians of the exact place. Off the poles (latitude within
// kEstimateLatitudeLimit, so that the semi-arc's change with the declination stays
// under 80) and with the semi-arc at least 4 minutes from nothing and from half a day
// (rise and set kClearApartHours apart either way, so that the arc cosine magnifies
// under 60 times), the estimated times lie within 2e-9 hours of the exact ones. A step
// whose rise and set set the clock alike anywhere within kEstimateToleranceHours, away
// from the ends of the day, therefore chooses the same next time as the exact step.
// Any other estimated step, or a flagged one, sends the search back to exact steps from
// the start.
constexpr double kEstimateToleranceHours = 1e-7;
constexpr double kEstimateLatitudeLimit = 89.0;  // degrees
constexpr double kClearApartHours = 0.2;
// A sidereal day in solar hours: a time of day worked out from a sidereal time jumps
// from there back to 0.
constexpr double kSiderealDayHours = 24.0 * 0.9972695677;

bool SameClockReading(double hours, double otherHours) {
    const Sexagesimal a = SplitSexagesimal(hours), b = SplitSexagesimal(otherHours);
    return a.whole == b.whole && a.minutes == b.minutes && a.seconds == b.seconds;
}

// Whether every time within the tolerance of `hours` sets the clock alike.
bool ClearOfSecondEdges(double hours) {
    const double earliest = hours - kEstimateToleranceHours, latest = hours + kEstimateToleranceHours;
    return earliest > 0.0 && latest < kSiderealDayHours && SameClockReading(earliest, latest);
}

bool EstimateCertain(const RiseSetTimes& times) {
    const double apart = NormalizeHours(times.setTime - times.riseTime);
    return apart > kClearApartHours && apart < kSiderealDayHours - kClearApartHours &&
           ClearOfSecondEdges(times.riseTime) && ClearOfSecondEdges(times.setTime);
}

// The search in the universal-time frame; false when an estimated step was in doubt
// (the records then half-way through a search, for the caller to restore).
bool SearchMoonRiseSet(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies,
                       MoonSearchSteps steps) {
    const bool estimates = steps == MoonSearchSteps::estimatedWhereCertain &&
                           std::abs(observer.latitude) <= kEstimateLatitudeLimit;
    bool certain = true;
    InUniversalTimeFrame(time, civil, observer, [&](const Observer& universal) {
        BodyState& moon = bodies[BodyId::Moon];
        RiseSetTimes estimate = moon.riseSet;
        MoonPhaseArguments phase;
        auto computeAndEstimate = [&](MoonSeriesTrig trig) {
            phase = ComputeMoonPlace(time, civil, universal, bodies, trig);
            RiseSetOfBody(time, civil, universal, moon, HorizonOf(universal, MoonDepression(time.moonParallax)),
                          estimate);
        };
        computeAndEstimate(MoonSeriesTrig::library);
        moon.riseSet.riseAzimuth = estimate.riseAzimuth;
        moon.riseSet.setAzimuth = estimate.setAzimuth;
        // The set refinement starts from the last set time a computation gave. When the
        // noon computation is already flagged there is none: it starts from 12:00 UT,
        // the frame's own time, and so keeps the flag.
        bool flagged = IsRiseSetFlag(estimate.riseTime);
        double rise = estimate.riseTime;
        double set = flagged ? kFrameNoonHours : estimate.setTime;

        // A flag ends a run with the set time of the step before, which must then be exact.
        bool setEstimated = false;
        // Step `step` of a run of kMoonRefinements; false when flagged.
        auto refine = [&](double hours, int step) {
            const bool estimated = estimates && step < kMoonRefinements - 1;
            SetClock(time, civil, universal, hours);
            computeAndEstimate(estimated ? MoonSeriesTrig::angleAddition : MoonSeriesTrig::library);
            if (IsRiseSetFlag(estimate.riseTime)) {
                if (estimated || setEstimated) certain = false;
                return false;
            }
            if (estimated && !EstimateCertain(estimate)) certain = false;
            rise = estimate.riseTime;
            set = estimate.setTime;
            setEstimated = estimated;
            return true;
        };

        // A flagged step ends the rise refinement: the flag is the outcome, never a clock time.
        for (int i = 0; i < kMoonRefinements && !flagged && certain; ++i) {
            if (!refine(rise, i)) {
                rise = estimate.riseTime;
                flagged = true;
            }
        }
        moon.riseSet.riseTime = rise;
        // A flagged step ends the set refinement; the set time keeps the last estimate.
        for (int i = 0; i < kMoonRefinements && certain; ++i)
            if (!refine(set, i)) break;
        moon.riseSet.setTime = set;
        // The records keep the last computation's lit fraction, and the Sun it was worked out with.
        if (certain) ComputeMoonFraction(time, civil, universal, bodies, phase);
    });
    return certain;
}

}  // namespace

void RiseSet(const TimeBase& time, const CivilDateTime& civil, const Observer& observer, double rightAscension,
             double declination, double depression, RiseSetTimes& result) {
    RiseSetOnHorizon(time, civil, observer, HorizonOf(observer, depression), rightAscension, declination, result);
}

double MoonDepression(double horizontalParallax) {
    return kMoonRadiusOverEarthRadius * std::sin(horizontalParallax) + kHorizontalRefraction;
}

void RiseSetPlanetsAndCentre(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies,
                             CentrePoint& centre) {
    InUniversalTimeFrame(time, civil, observer, [&](const Observer& universal) {
        const Horizon horizon = HorizonOf(universal, kStandardDepression);
        RiseSetOnHorizon(time, civil, universal, horizon, ToRadians(15.0 * centre.rightAscension),
                         ToRadians(centre.declination), centre.riseSet);
        for (int p = kFirstPlanet; p <= kLastPlanet; ++p)
            RiseSetOfBody(time, civil, universal, bodies[p], horizon, bodies[p].riseSet);
    });
}

void RiseSetSun(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies) {
    InUniversalTimeFrame(time, civil, observer, [&](const Observer& universal) {
        BodyState& sun = bodies[BodyId::Sun];
        const Horizon horizon = HorizonOf(universal, kStandardDepression);
        ComputeSun(time, civil, universal, bodies);
        RiseSetOfBody(time, civil, universal, sun, horizon, sun.riseSet);
        if (IsRiseSetFlag(sun.riseSet.riseTime)) return;
        const RiseSetTimes noon = sun.riseSet;

        // Rise: recomputed for the estimated time of rising.
        RiseSetTimes refined = noon;
        SetClock(time, civil, universal, noon.riseTime);
        ComputeSun(time, civil, universal, bodies);
        RiseSetOfBody(time, civil, universal, sun, horizon, refined);
        sun.riseSet.riseTime = refined.riseTime;
        sun.riseSet.setTime = refined.setTime;

        // Set: recomputed for the estimated time of setting.
        refined = noon;
        SetClock(time, civil, universal, noon.setTime);
        ComputeSun(time, civil, universal, bodies);
        RiseSetOfBody(time, civil, universal, sun, horizon, refined);
        if (!IsRiseSetFlag(refined.riseTime) && !IsRiseSetFlag(sun.riseSet.riseTime))
            sun.riseSet.setTime = refined.setTime;
    });
}

void RiseSetMoon(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies,
                 MoonSearchSteps steps) {
    const BodyState moonBefore = bodies[BodyId::Moon];
    if (SearchMoonRiseSet(time, civil, observer, bodies, steps)) return;
    bodies[BodyId::Moon] = moonBefore;
    SearchMoonRiseSet(time, civil, observer, bodies, MoonSearchSteps::exact);
}

void ComputeEphemeris(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies,
                      CentrePoint& centre) {
    RiseSetPlanetsAndCentre(time, civil, observer, bodies, centre);
    RiseSetSun(time, civil, observer, bodies);
    RiseSetMoon(time, civil, observer, bodies);
}

void ComputeEphemeris(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies,
                      CentrePoint& centre, SunMoonRiseSetOfDate& kept) {
    RiseSetPlanetsAndCentre(time, civil, observer, bodies, centre);
    BodyState& sun = bodies[BodyId::Sun];
    BodyState& moon = bodies[BodyId::Moon];
    if (kept.valid && kept.year == civil.year && kept.month == civil.month && kept.day == civil.day &&
        SameObserver(kept.observer, observer) && SameRiseSet(kept.moonBefore, moon.riseSet)) {
        TakeRiseSetRecord(sun, kept.sun);
        TakeRiseSetRecord(moon, kept.moon);
        RestoreClock(time, civil, observer, CivilDateTime(civil));
        return;
    }
    kept.valid = true;
    kept.year = civil.year;
    kept.month = civil.month;
    kept.day = civil.day;
    kept.observer = observer;
    kept.moonBefore = moon.riseSet;
    RiseSetSun(time, civil, observer, bodies);
    RiseSetMoon(time, civil, observer, bodies);
    kept.sun = sun;
    kept.moon = moon;
}
