/*
 * Computes periodic corrections to the longitude and radius of Mercury, Venus and Mars. Each is a
 * short sum of cosine terms whose angle is an integer mix of mean anomalies plus a phase. Each
 * table holds one planet's terms for one quantity, and SumTerms evaluates a single table.
 * InnerPlanetCorrections picks the tables by body number, and for Venus and Mars it adds one sine
 * term, stored in both dv and dM. The caller passes the planets' mean anomalies as an array and
 * Earth's as a separate value.
 */
#include "engine/inner_perturbations.h"

#include <array>
#include <cmath>

#include "engine/numeric.h"

namespace {

// coefficient × cos(earth·M☉ + mercury·M1 + venus·M2 + mars·M3 + jupiter·M4 + phase)
struct InnerTerm {
    double coefficient;
    // Whole multipliers of each anomaly. They are small, so signed char holds them.
    signed char earth, mercury, venus, mars, jupiter;
    double phase;  // radians
};

// The array size must match the number of rows. Extra rows fail to compile, and missing ones would
// be zero-filled and add nothing.
constexpr std::array<InnerTerm, 4> kMercuryLongitude = {{
    {0.00204, 0, -2, 5, 0, 0, 0.21328},
    {0.00103, 0, -1, 2, 0, 0, -2.8046},
    {0.00091, 0, -1, 0, 0, 2, -0.64582},
    {0.00078, 0, -3, 5, 0, 0, 0.17692},
}};
constexpr std::array<InnerTerm, 4> kMercuryRadius = {{
    {7.525e-06, 0, -1, 0, 0, 2, 0.925251},
    {6.802e-06, 0, -3, 5, 0, 0, -4.53642},
    {5.457e-06, 0, -2, 2, 0, 0, -1.24246},
    {3.569e-06, 0, -1, 5, 0, 0, -1.35699},
}};
constexpr std::array<InnerTerm, 5> kVenusLongitude = {{
    {0.00313, 2, 0, -2, 0, 0, -2.587},
    {0.00198, 3, 0, -3, 0, 0, 0.044768},
    {0.00136, 1, 0, -1, 0, 0, -2.0788},
    {0.00096, 3, 0, -2, 0, 0, -2.3721},
    {0.00082, 0, 0, -1, 0, 1, -3.6318},
}};
constexpr std::array<InnerTerm, 7> kVenusRadius = {{
    {2.2501e-05, 2, 0, -2, 0, 0, -1.01592},
    {1.9045e-05, 3, 0, -3, 0, 0, 1.61577},
    {6.887e-06, 0, 0, -1, 0, 1, -2.06106},
    {5.172e-06, 1, 0, -1, 0, 0, -0.508065},
    {3.62e-06, 5, 0, -4, 0, 0, -1.81877},
    {3.283e-06, 4, 0, -4, 0, 0, 1.10851},
    {3.074e-06, 0, 0, -2, 0, 2, -0.962846},
}};
constexpr std::array<InnerTerm, 9> kMarsLongitude = {{
    {0.00705, 0, 0, 0, -1, 1, -0.85448},
    {0.00607, 0, 0, 0, -1, 2, -3.2873},
    {0.00445, 0, 0, 0, -2, 2, -3.3492},
    {0.00388, 1, 0, 0, -2, 0, 0.35771},
    {0.00238, 1, 0, 0, -1, 0, 0.61256},
    {0.00204, 2, 0, 0, -3, 0, 2.7688},
    {0.00177, 0, 0, -1, 3, 0, -1.0053},
    {0.00136, 2, 0, 0, -4, 0, 2.6894},
    {0.00104, 0, 0, 0, 0, 1, 0.30749},
}};
constexpr std::array<InnerTerm, 13> kMarsRadius = {{
    {5.3227e-05, 0, 0, 0, -1, 1, 0.717864},
    {5.0989e-05, 0, 0, 0, -2, 2, -1.77997},
    {3.8278e-05, 0, 0, 0, -1, 2, -1.71617},
    {1.5996e-05, 1, 0, 0, -1, 0, -0.969618},
    {1.4764e-05, 2, 0, 0, -3, 0, 1.19768},
    {8.966e-06, 0, 0, 0, -2, 1, 0.761225},
    {7.914e-06, 0, 0, 0, -2, 3, -2.43887},
    {7.004e-06, 0, 0, 0, -3, 2, -1.79573},
    {6.62e-06, 1, 0, 0, -2, 0, 1.97575},
    {4.93e-06, 0, 0, 0, -3, 3, -1.33069},
    {4.693e-06, 3, 0, 0, -5, 0, 3.32665},
    {4.571e-06, 2, 0, 0, -4, 0, 4.27086},
    {4.409e-06, 0, 0, 0, -1, 3, -2.02158},
}};

// Only entries 1 to 4 of m are read. Earth's anomaly comes in as its own argument.
template <size_t N>
double SumTerms(const std::array<InnerTerm, N>& terms, const double (&m)[9], double earthAnomaly) {
    double sum = 0.0;
    for (const InnerTerm& term : terms) {
        // For Venus's first longitude row (earth 2, venus −2), the angle is 2·M☉ − 2·M2 − 2.587.
        double angle = term.earth * earthAnomaly + term.mercury * m[1] + term.venus * m[2] + term.mars * m[3] +
                       term.jupiter * m[4] + term.phase;
        sum += term.coefficient * std::cos(angle);
    }
    return sum;
}

}  // namespace

// Body numbers 1, 2 and 3 pick Mercury, Venus and Mars. Any other number returns the corrections
// as PlanetCorrections constructs them.
PlanetCorrections InnerPlanetCorrections(int bodyId, const double (&meanAnomalies)[9], double earthAnomaly,
                                         double T) {
    PlanetCorrections c;
    switch (bodyId) {
        case 1:
            // The longitude and radius sums are returned as the tables give them, with no
            // ToRadians, unlike dv.
            c.dl = SumTerms(kMercuryLongitude, meanAnomalies, earthAnomaly);
            c.dr = SumTerms(kMercuryRadius, meanAnomalies, earthAnomaly);
            break;
        case 2:
            c.dl = SumTerms(kVenusLongitude, meanAnomalies, earthAnomaly);
            c.dr = SumTerms(kVenusRadius, meanAnomalies, earthAnomaly);
            // The sine's argument is already in radians. Its amplitude is in degrees and is
            // converted, so the most it can reach is ToRadians(0.00077).
            c.dv = ToRadians(0.00077 * std::sin(4.1406 + 2.6227 * T));
            c.dM = c.dv;
            break;
        case 3: {
            c.dl = SumTerms(kMarsLongitude, meanAnomalies, earthAnomaly);
            c.dr = SumTerms(kMarsRadius, meanAnomalies, earthAnomaly);
            // This is a combination of Jupiter's, Earth's and Mars's anomalies. With all three at
            // zero, dv is ToRadians(−0.00933).
            double resonance = 3.0 * meanAnomalies[4] + 4.0 * earthAnomaly - 8.0 * meanAnomalies[3];
            c.dv = ToRadians(-0.01133 * std::sin(resonance) - 0.00933 * std::cos(resonance));
            c.dM = c.dv;
            break;
        }
        default:
            break;
    }
    return c;
}
