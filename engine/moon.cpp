/*
 * Computes the Moon's apparent topocentric place, diameter, distance and signed lit fraction from
 * a trigonometric series theory. ComputeMoonPlace derives the mean elements in degrees from the
 * days since the 1900 epoch and adds long-period terms. It works out the sine and cosine of each
 * distinct argument combination once, sums the longitude, latitude and parallax series over them,
 * adds nutation, and converts to a topocentric equatorial place. The results go into the Moon
 * record and time.moonParallax. ComputeMoonFraction then needs the Sun's longitude and computes
 * the Sun first when that cache is empty. The table that maps each term to its shared argument is
 * built at compile time.
 */
#include "engine/moon.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/coordinates.h"
#include "engine/moon_series.h"
#include "engine/nutation.h"
#include "engine/numeric.h"
#include "engine/sun.h"
#include "engine/topocentric_place.h"

namespace {
constexpr double kEarthRadiusKm = 6378.14;
constexpr double kMeanMoonDistanceKm = 384401.0;
constexpr double kMeanMoonDiameter = 0.5181;  // degrees
constexpr double kMoonFullCircle = 6.283185308;
// This is 24 × 36525 hours.
constexpr double kHoursPerCentury = 876600.0;

// d, m, mp and f are set from the elongation, the Sun's anomaly, the Moon's anomaly and the
// latitude argument. e scales the terms whose ePower is 1 or 2.
struct FundamentalArguments {
    double d, m, mp, f;  // radians
    double e;            // eccentricity factor
};

// The three series share many arguments (nearly every parallax term's is a longitude
// term's): each distinct d·D + m·M + mp·M' + f·F is worked out once, with the sine, the
// cosine or both that its terms take.
constexpr std::size_t kMoonTermCount =
    kMoonLongitudeTerms.size() + kMoonLatitudeTerms.size() + kMoonParallaxTerms.size();

// One distinct combination of multiples of d, m, mp and f. The flags say whether some term needs
// its sine, its cosine or both.
struct SharedArgument {
    signed char d = 0, m = 0, mp = 0, f = 0;
    bool sine = false, cosine = false;
};

template <std::size_t N>
using ArgumentSlots = std::array<uint8_t, N>;

// arguments[0, count) are the distinct combinations, sized for the case where every term is
// distinct. Each slot array gives, for each term of its series, the index of that term's
// combination.
struct SharedArguments {
    std::array<SharedArgument, kMoonTermCount> arguments{};
    std::size_t count = 0;
    ArgumentSlots<kMoonLongitudeTerms.size()> longitude{};
    ArgumentSlots<kMoonLatitudeTerms.size()> latitude{};
    ArgumentSlots<kMoonParallaxTerms.size()> parallax{};
};

template <std::size_t N>
constexpr ArgumentSlots<N> SlotsOf(SharedArguments& shared, const std::array<MoonTerm, N>& terms, bool cosine) {
    ArgumentSlots<N> slots{};
    for (std::size_t k = 0; k < N; ++k) {
        const MoonTerm& t = terms[k];
        std::size_t slot = 0;
        while (slot < shared.count && !(shared.arguments[slot].d == t.d && shared.arguments[slot].m == t.m &&
                                        shared.arguments[slot].mp == t.mp && shared.arguments[slot].f == t.f))
            ++slot;
        if (slot == shared.count) shared.arguments[shared.count++] = {t.d, t.m, t.mp, t.f};
        (cosine ? shared.arguments[slot].cosine : shared.arguments[slot].sine) = true;
        slots[k] = static_cast<uint8_t>(slot);
    }
    return slots;
}

// Longitude and latitude terms take sines and parallax terms take cosines, so only the parallax
// call sets cosine flags.
constexpr SharedArguments ShareArguments() {
    SharedArguments shared;
    shared.longitude = SlotsOf(shared, kMoonLongitudeTerms, false);
    shared.latitude = SlotsOf(shared, kMoonLatitudeTerms, false);
    shared.parallax = SlotsOf(shared, kMoonParallaxTerms, true);
    return shared;
}

constexpr SharedArguments kSharedArguments = ShareArguments();
// Slot indices run from 0 to kMoonTermCount - 1, so they are at most 255 and fit in a byte.
static_assert(kMoonTermCount <= 256, "argument slots are bytes");

// The sines and cosines of the shared arguments at one time (only those the terms take).
struct ArgumentValues {
    // Indexed by slot. Only the flagged entries are written, and SumTerms reads only those: sines
    // for longitude and latitude slots, cosines for parallax slots.
    std::array<double, kMoonTermCount> sines, cosines;
};

void EvaluateArguments(const FundamentalArguments& args, ArgumentValues& values) {
    for (std::size_t i = 0; i < kSharedArguments.count; ++i) {
        const SharedArgument& a = kSharedArguments.arguments[i];
        const double angle = a.d * args.d + a.m * args.m + a.mp * args.mp + a.f * args.f;
        if (a.sine && a.cosine) {
            // The C library's sincos: the same values as its sin and cos, in one call (the
            // compiler does not join the two calls of this loop by itself).
            ::sincos(angle, &values.sines[i], &values.cosines[i]);
        } else if (a.sine) {
            values.sines[i] = std::sin(angle);
        } else {
            values.cosines[i] = std::cos(angle);
        }
    }
}

// The largest multiple of one fundamental argument in any term.
constexpr int kLargestMultiple = 4;
// Checks at compile time that no multiple exceeds kLargestMultiple, so Turn never indexes past the
// end of the Turns arrays.
constexpr bool MultiplesWithin(int largest) {
    for (std::size_t i = 0; i < kSharedArguments.count; ++i) {
        const SharedArgument& a = kSharedArguments.arguments[i];
        for (int multiple : {a.d, a.m, a.mp, a.f})
            if (multiple < -largest || multiple > largest) return false;
    }
    return true;
}
static_assert(MultiplesWithin(kLargestMultiple));

// cos kx + i sin kx for k = 0 .. kLargestMultiple.
struct Turns {
    std::array<double, kLargestMultiple + 1> cosines, sines;
};

// Builds each cos kx and sin kx from the previous pair by one more rotation through x. For
// example, k = 2 gives cos 2x = c·c - s·s and sin 2x = 2·s·c.
Turns TurnsOf(double x) {
    Turns turns;
    turns.cosines[0] = 1.0;
    turns.sines[0] = 0.0;
    const double c = std::cos(x), s = std::sin(x);
    for (int k = 1; k <= kLargestMultiple; ++k) {
        turns.cosines[k] = turns.cosines[k - 1] * c - turns.sines[k - 1] * s;
        turns.sines[k] = turns.sines[k - 1] * c + turns.cosines[k - 1] * s;
    }
    return turns;
}

// (cosine, sine) turned on by k times the angle of `turns` (k may be negative).
void Turn(double& cosine, double& sine, const Turns& turns, int k) {
    // A negative k uses cos(-kx) = cos kx and sin(-kx) = -sin kx.
    const double c = turns.cosines[k < 0 ? -k : k];
    const double s = k < 0 ? -turns.sines[-k] : turns.sines[k];
    const double turnedCosine = cosine * c - sine * s;
    sine = sine * c + cosine * s;
    cosine = turnedCosine;
}

// EvaluateArguments by angle addition from the four arguments' own sines and cosines:
// four library calls instead of one or two for each argument, the values differing
// from the library's in the last few bits.
void EvaluateArgumentsByAddition(const FundamentalArguments& args, ArgumentValues& values) {
    const Turns d = TurnsOf(args.d), m = TurnsOf(args.m), mp = TurnsOf(args.mp), f = TurnsOf(args.f);
    for (std::size_t i = 0; i < kSharedArguments.count; ++i) {
        const SharedArgument& a = kSharedArguments.arguments[i];
        // Starts at angle zero and rotates by each nonzero multiple in turn. For example, 2D - M'
        // rotates twice by d, then back once by mp.
        double cosine = 1.0, sine = 0.0;
        if (a.d != 0) Turn(cosine, sine, d, a.d);
        if (a.m != 0) Turn(cosine, sine, m, a.m);
        if (a.mp != 0) Turn(cosine, sine, mp, a.mp);
        if (a.f != 0) Turn(cosine, sine, f, a.f);
        values.sines[i] = sine;
        values.cosines[i] = cosine;
    }
}

// Sum of a series' terms, each its coefficient times the sine or cosine of its argument.
template <std::size_t N>
double SumTerms(const std::array<MoonTerm, N>& terms, const ArgumentSlots<N>& slots,
                const std::array<double, kMoonTermCount>& trig, const FundamentalArguments& args) {
    double sum = 0.0;
    for (std::size_t k = 0; k < N; ++k) {
        const MoonTerm& term = terms[k];
        // trig[slots[k]] is the sine or cosine of the term's shared argument. ePower 1 or 2
        // multiplies it by e or e²; any other value leaves it unchanged.
        double value = term.coefficient * trig[slots[k]];
        if (term.ePower == 1) value *= args.e;
        if (term.ePower == 2) value *= args.e * args.e;
        sum += value;
    }
    return sum;
}

// Signed illuminated fraction: negative while waxing, rounded to a thousandth.
double SignedFraction(double moonLongitude, double moonLatitude, double sunLongitude, double moonAnomaly,
                      double sunAnomaly) {
    // x is the Moon's longitude east of the Sun, brought within one turn; less than half a turn
    // counts as waxing.
    double x = moonLongitude - sunLongitude;
    if (x < 0) x += kMoonFullCircle;
    bool waxing = x < kHalfCircle;
    // π/2 minus the arcsine is the arccosine, so this is the Moon–Sun angular distance found from
    // the longitude difference and the Moon's latitude. q is a correction in degrees that turns it
    // into the phase angle.
    double elongation = 1.570796327 - std::asin(std::cos(moonLongitude - sunLongitude) * std::cos(moonLatitude));
    double q = 0.1468 * std::sin(elongation) * (1.0 - 0.0549 * std::sin(moonAnomaly)) /
               (1.0 - 0.0167 * std::sin(sunAnomaly));
    double phaseAngle = kHalfCircle - elongation - ToRadians(q);
    double k = (1.0 + std::cos(phaseAngle)) / 2.0;
    // Rounds to a thousandth: k = 0.4996 gives floor(499.6 + 0.5) / 1000 = 0.5.
    double rounded = FloorValue(1000.0 * k + 0.5) / 1000.0;
    return waxing ? -rounded : rounded;
}
}  // namespace

void ComputeMoon(TimeBase& time, const CivilDateTime& civil, const Observer& observer, BodyTable& bodies) {
    // Runs both halves with library trigonometry; the fraction uses the phase arguments that the
    // place computation returns.
    const MoonPhaseArguments phase = ComputeMoonPlace(time, civil, observer, bodies, MoonSeriesTrig::library);
    ComputeMoonFraction(time, civil, observer, bodies, phase);
}

void ComputeMoonFraction(TimeBase& time, const CivilDateTime& civil, const Observer& observer, BodyTable& bodies,
                         const MoonPhaseArguments& phase) {
    // time.sunLongitude equal to kNotComputed marks the Sun as not yet computed for this instant.
    if (time.sunLongitude == kNotComputed) ComputeSun(time, civil, observer, bodies);
    bodies[BodyId::Moon].illuminatedFraction = static_cast<float>(
        SignedFraction(phase.longitude, phase.latitude, time.sunLongitude, phase.moonAnomaly, phase.sunAnomaly));
}

MoonPhaseArguments ComputeMoonPlace(TimeBase& time, const CivilDateTime& civil, const Observer& observer,
                                    BodyTable& bodies, MoonSeriesTrig trig) {
    // u is universal hours: the civil clock less the zone hours. t is Julian centuries and days is
    // the day count from kEpoch1900; both include u.
    double u = civil.hour + civil.minute / 60.0 + civil.second / 3600.0 - ZoneHours(observer);
    double a = JulianDate(civil.day, civil.month, civil.year) - kEpoch1900;
    double t = a / kDaysPerCentury + u / kHoursPerCentury;
    double days = a + u / 24.0;
    double t2 = t * t;

    // Each mean element is in degrees: its value at the epoch, plus 360 times the fraction of a
    // revolution completed in days, plus a t² term. Fraction keeps each angle under one turn
    // before the additions.
    double meanLongitude = 270.434164 + 360.0 * Fraction(days / 27.32158213) - (0.001133 - 0.0000019 * t) * t2;
    double sunAnomaly = 358.475833 + 360.0 * Fraction(days / 365.2596407) - (0.00015 + 0.0000033 * t) * t2;
    double moonAnomaly = 296.104608 + 360.0 * Fraction(days / 27.55455094) + (0.009192 + 0.0000144 * t) * t2;
    double elongation = 350.737486 + 360.0 * Fraction(days / 29.53058868) - (0.001436 - 0.0000019 * t) * t2;
    double latitudeArgument = 11.250889 + 360.0 * Fraction(days / 27.21222039) - (0.003211 + 0.0000003 * t) * t2;
    double node = 259.183275 - 360.0 * Fraction(days / 6798.363307) + (0.002078 + 0.0000022 * t) * t2;

    // Long-period additive terms (Venus, and the node).
    double venus = std::sin(ToRadians(51.2 + 20.2 * t));
    double c = 0.003964 * std::sin(ToRadians(346.56 + (132.87 - 0.0091731 * t) * t));
    double sinNode = std::sin(ToRadians(node));
    double w = ToRadians(node + 275.05 - 2.3 * t);
    meanLongitude += 0.000233 * venus + c + 0.001964 * sinNode;
    sunAnomaly -= 0.001778 * venus;
    moonAnomaly += 0.000817 * venus + c + 0.002541 * sinNode;
    elongation += 0.002011 * venus + c + 0.001964 * sinNode;
    latitudeArgument += c - 0.024691 * sinNode - 0.004328 * std::sin(w);

    FundamentalArguments args;
    args.d = ToRadians(elongation);
    args.m = ToRadians(sunAnomaly);
    args.mp = ToRadians(moonAnomaly);
    args.f = ToRadians(latitudeArgument);
    // e falls slowly from 1 as t grows.
    args.e = 1.0 - (0.002495 + 0.00000752 * t) * t;

    ArgumentValues values;
    // Both paths fill the same slots; the angle-addition path differs from the library values in
    // the last bits.
    if (trig == MoonSeriesTrig::library)
        EvaluateArguments(args, values);
    else
        EvaluateArgumentsByAddition(args, values);
    const SharedArguments& shared = kSharedArguments;
    // The mean longitude plus the sine series (both in degrees), reduced to [0, kMoonFullCircle).
    double longitude = NormalizeModulo(
        ToRadians(meanLongitude) + ToRadians(SumTerms(kMoonLongitudeTerms, shared.longitude, values.sines, args)),
        kMoonFullCircle);
    double nodeRadians = ToRadians(node);
    double latitude = ToRadians(SumTerms(kMoonLatitudeTerms, shared.latitude, values.sines, args)) *
                      (1.0 - 0.0004664 * std::cos(nodeRadians) - 0.0000754 * std::cos(w));
    // Parallax in degrees is the mean value plus the cosine series. It is stored in radians for
    // the distance and the topocentric step.
    double parallaxDegrees = kMoonMeanParallax + SumTerms(kMoonParallaxTerms, shared.parallax, values.cosines, args);
    time.moonParallax = ToRadians(parallaxDegrees);

    // Nutation fills time.nutationLongitude, which is added in degrees here; the geometric
    // longitude is kept for the return value.
    Nutation(time);
    double apparentLongitude = ToDegrees(longitude) + time.nutationLongitude;

    // Distance comes from the horizontal parallax. For example, a parallax of 0.95° gives 6378.14
    // / 0.01658, about 384,700 km, and a diameter of about 0.5177°.
    double distance = kEarthRadiusKm / std::sin(time.moonParallax);
    double diameter = kMeanMoonDiameter / (distance / kMeanMoonDistanceKm);

    EquatorialRadians geocentric = EclipticToEquatorial(time, ToRadians(apparentLongitude), latitude);
    // TopocentricPlaceOf shifts the geocentric place for the observer using the parallax.
    EquatorialHours place = TopocentricPlaceOf(time, civil, observer, geocentric, time.moonParallax);

    BodyState& moon = bodies[BodyId::Moon];
    moon.rightAscension = place.rightAscension;
    moon.declination = place.declination;
    moon.magnitude = 0.0f;
    moon.apparentDiameter = static_cast<float>(diameter);
    moon.distance = static_cast<float>(distance);
    // Returns the longitude before nutation, the latitude and the two anomalies, which is what
    // SignedFraction takes.
    return {longitude, latitude, args.mp, args.m};
}
