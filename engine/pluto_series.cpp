/*
 * Sums Pluto's 43-term periodic series. Each term's argument is an integer combination of the mean
 * longitudes of Jupiter, Saturn and Pluto, each linear in centuries from J2000, and each term adds
 * sine and cosine coefficients to longitude, latitude and radius. The integer sums are scaled by
 * the angle and radius units and added to a mean place whose longitude advances at Pluto's rate.
 * PlutoSeriesCovers bounds the dates for which callers use the series instead of fixed elements.
 */
#include "engine/pluto_series.h"

#include <array>
#include <cmath>

#include "engine/numeric.h"

namespace {

// Mean longitudes of Jupiter, Saturn and Pluto: degrees at J2000 and per century.
constexpr double kJupiter0 = 34.35, kJupiterRate = 3034.9057;
constexpr double kSaturn0 = 50.08, kSaturnRate = 1222.1138;
constexpr double kPluto0 = 238.96, kPlutoRate = 144.96;

// The mean place the periodic terms are added to.
constexpr double kMeanLongitude0 = 238.958116;  // degrees, advancing at kPlutoRate
constexpr double kMeanLatitude = -3.908239;     // degrees
constexpr double kMeanRadius = 40.7241346;      // AU

// Units of the coefficients.
constexpr double kAngleUnit = 1e-6;   // degrees
// Radius coefficients are tenths of a micro-AU: for example 68951812 scales to about 6.895 AU.
constexpr double kRadiusUnit = 1e-7;  // AU

// One term: the argument j J + s S + p P, and for longitude, latitude and radius
// the coefficients A of its sine and B of its cosine.
struct PlutoTerm {
    int j, s, p;
    int longitudeSine, longitudeCosine;
    int latitudeSine, latitudeCosine;
    int radiusSine, radiusCosine;
};

// Coefficients are integers counted in kAngleUnit or kRadiusUnit. The first six rows are Pluto's
// own harmonics (j = s = 0); the rest mix in Jupiter and Saturn.
constexpr std::array<PlutoTerm, 43> kPlutoTerms = {{
    {0, 0, 1, -19799805, 19850055, -5452852, -14974862, 66865439, 68951812},
    {0, 0, 2, 897144, -4954829, 3527812, 1672790, -11827535, -332538},
    {0, 0, 3, 611149, 1211027, -1050748, 327647, 1593179, -1438890},
    {0, 0, 4, -341243, -189585, 178690, -292153, -18444, 483220},
    {0, 0, 5, 129287, -34992, 18650, 100340, -65977, -85431},
    {0, 0, 6, -38164, 30893, -30697, -25823, 31174, -6032},
    {0, 1, -1, 20442, -9987, 4878, 11248, -5794, 22161},
    {0, 1, 0, -4063, -5071, 226, -64, 4601, 4032},
    {0, 1, 1, -6016, -3336, 2030, -836, -1729, 234},
    {0, 1, 2, -3956, 3039, 69, -604, -415, 702},
    {0, 1, 3, -667, 3572, -247, -567, 239, 723},
    {0, 2, -2, 1276, 501, -57, 1, 67, -67},
    {0, 2, -1, 1152, -917, -122, 175, 1034, -451},
    {0, 2, 0, 630, -1277, -49, -164, -129, 504},
    {1, -1, 0, 2571, -459, -197, 199, 480, -231},
    {1, -1, 1, 899, -1449, -25, 217, 2, -441},
    {1, 0, -3, -1016, 1043, 589, -248, -3359, 265},
    {1, 0, -2, -2343, -1012, -269, 711, 7856, -7832},
    {1, 0, -1, 7042, 788, 185, 193, 36, 45763},
    {1, 0, 0, 1199, -338, 315, 807, 8663, 8547},
    {1, 0, 1, 418, -67, -130, -43, -809, -769},
    {1, 0, 2, 120, -274, 5, 3, 263, -144},
    {1, 0, 3, -60, -159, 2, 17, -126, 32},
    {1, 0, 4, -82, -29, 2, 5, -35, -16},
    {1, 1, -3, -36, -29, 2, 3, -19, -4},
    {1, 1, -2, -40, 7, 3, 1, -15, 8},
    {1, 1, -1, -14, 22, 2, -1, -4, 12},
    {1, 1, 0, 4, 13, 1, -1, 5, 6},
    {1, 1, 1, 5, 2, 0, -1, 3, 1},
    {1, 1, 3, -1, 0, 0, 0, 6, -2},
    {2, 0, -6, 2, 0, 0, -2, 2, 2},
    {2, 0, -5, -4, 5, 2, 2, -2, -2},
    {2, 0, -4, 4, -7, -7, 0, 14, 13},
    {2, 0, -3, 14, 24, 10, -8, -63, 13},
    {2, 0, -2, -49, -34, -3, 20, 136, -236},
    {2, 0, -1, 163, -48, 6, 5, 273, 1065},
    {2, 0, 0, 9, -24, 14, 17, 251, 149},
    {2, 0, 1, -4, 1, -2, 0, -25, -9},
    {2, 0, 2, -3, 1, 0, 0, 9, -2},
    {2, 0, 3, 1, 3, 0, 0, -8, 7},
    {3, 0, -2, -3, -1, 0, 1, 2, -10},
    {3, 0, -1, 5, -3, 0, 0, 19, 35},
    {3, 0, 0, 0, 0, 1, 0, 10, 3},
}};

}  // namespace

bool PlutoSeriesCovers(double julianDate) {
    // The range is half-open: the first Julian date is covered, while the end date, 2100 January 1
    // 0h, is not.
    return julianDate >= kPlutoSeriesFirstJulianDate && julianDate < kPlutoSeriesEndJulianDate;
}

PlutoHeliocentricPlace PlutoHeliocentric(double centuriesFromJ2000) {
    const double t = centuriesFromJ2000;
    const double jupiter = kJupiter0 + kJupiterRate * t;
    const double saturn = kSaturn0 + kSaturnRate * t;
    const double pluto = kPluto0 + kPlutoRate * t;
    double longitude = 0.0, latitude = 0.0, radius = 0.0;
    for (const PlutoTerm& term : kPlutoTerms) {
        // The combination is built in degrees and converted once. For example, {1, 0, -1} at t = 0
        // gives 34.35 − 238.96 = −204.61 degrees. sin and cos take negative or large arguments
        // directly, so no reduction is needed.
        const double argument = (term.j * jupiter + term.s * saturn + term.p * pluto) * kRadiansPerDegreeExact;
        const double sine = std::sin(argument), cosine = std::cos(argument);
        longitude += term.longitudeSine * sine + term.longitudeCosine * cosine;
        latitude += term.latitudeSine * sine + term.latitudeCosine * cosine;
        radius += term.radiusSine * sine + term.radiusCosine * cosine;
    }
    PlutoHeliocentricPlace place;
    // std::fmod keeps the sign of its argument, so a negative sum (far enough before J2000) stays
    // negative here. The next line lifts it into [0, 360) before conversion.
    const double longitudeDegrees = std::fmod(kMeanLongitude0 + kPlutoRate * t + longitude * kAngleUnit, 360.0);
    place.longitude = (longitudeDegrees < 0.0 ? longitudeDegrees + 360.0 : longitudeDegrees) * kRadiansPerDegreeExact;
    // Latitude is left unreduced: it is the mean latitude plus the scaled sum, in radians.
    place.latitude = (kMeanLatitude + latitude * kAngleUnit) * kRadiansPerDegreeExact;
    place.radius = kMeanRadius + radius * kRadiusUnit;
    return place;
}
