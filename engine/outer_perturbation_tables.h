#pragma once
#include "engine/outer_perturbation_series.h"

// The periodic series of the outer planets, one table per correction, each in
// the unit named beside it before its scale is applied. Only
// outer_perturbations.cpp includes this.
namespace outer_series {

// ---------------------------------------------------------------- Jupiter

// Longitude in the orbit, degrees.
inline constexpr Term kJupiterOrbitLongitude[] = {
    {{0.331364, -0.010281, -0.004692}, Sin(J5)},
    {{0.003228, -0.064436, 0.002075}, Cos(J5)},
    {{-0.003083, -0.000275, 0.000489}, Sin(2 * J5)},
    {{0.002472}, Sin(J6)},
    {{0.013619}, Sin(J7)},
    {{0.018472}, Sin(2 * J7)},
    {{0.006717}, Sin(3 * J7)},
    {{0.002775}, Sin(4 * J7)},
    {{0.006417}, Sin(2 * J7), Sin(J3)},
    {{0.007275, -0.001253}, Sin(J7), Sin(J3)},
    {{0.002439}, Sin(3 * J7), Sin(J3)},
    {{-0.035681, -0.001208}, Sin(J7), Cos(J3)},
    {{-0.003767}, Cos(2 * J7), Sin(J3)},
    {{-0.033839, -0.001125}, Cos(J7), Sin(J3)},
    {{-0.004261}, Sin(2 * J7), Cos(J3)},
    {{-0.006333, 0.001161}, Cos(J7), Cos(J3)},
    {{0.002178}, Cos(J3)},
    {{-0.006675}, Cos(2 * J7), Cos(J3)},
    {{-0.002664}, Cos(3 * J7), Cos(J3)},
    {{-0.002572}, Sin(J7), Sin(2 * J3)},
    {{-0.003567}, Sin(2 * J7), Sin(2 * J3)},
    {{0.002094}, Cos(J7), Cos(2 * J3)},
    {{0.003342}, Cos(2 * J7), Cos(2 * J3)},
};

// Eccentricity, units of 1e-7.
inline constexpr Term kJupiterEccentricity[] = {
    {{3606, 130, -43}, Sin(J5)},
    {{1289, -580}, Cos(J5)},
    {{-6764}, Sin(J7), Sin(J3)},
    {{-1110}, Sin(2 * J7), Sin(J3)},
    {{-224}, Sin(3 * J7), Sin(J3)},
    {{-204}, Sin(J3)},
    {{1284, 116}, Cos(J7), Sin(J3)},
    {{188}, Cos(2 * J7), Sin(J3)},
    {{1460, 130}, Sin(J7), Cos(J3)},
    {{224}, Sin(2 * J7), Cos(J3)},
    {{-817}, Cos(J3)},
    {{6074}, Cos(J3), Cos(J7)},
    {{992}, Cos(2 * J7), Cos(J3)},
    {{508}, Cos(3 * J7), Cos(J3)},
    {{230}, Cos(4 * J7), Cos(J3)},
    {{108}, Cos(5 * J7), Cos(J3)},
    {{-956, -73}, Sin(J7), Sin(2 * J3)},
    {{448}, Sin(2 * J7), Sin(2 * J3)},
    {{137}, Sin(3 * J7), Sin(2 * J3)},
    {{-997, 108}, Cos(J7), Sin(2 * J3)},
    {{480}, Cos(2 * J7), Sin(2 * J3)},
    {{148}, Cos(3 * J7), Sin(2 * J3)},
    {{-956, 99}, Sin(J7), Cos(2 * J3)},
    {{490}, Sin(2 * J7), Cos(2 * J3)},
    {{158}, Sin(3 * J7), Cos(2 * J3)},
    {{179}, Cos(2 * J3)},
    {{1024, 75}, Cos(J7), Cos(2 * J3)},
    {{-437}, Cos(2 * J7), Cos(2 * J3)},
    {{-132}, Cos(3 * J7), Cos(2 * J3)},
};

// Y of the mean-anomaly correction, degrees.
inline constexpr Term kJupiterMeanAnomalyY[] = {
    {{0.007192, -0.003147}, Sin(J5)},
    {{-0.004344}, Sin(J3)},
    {{-0.020428, -0.000675, 0.000197}, Cos(J5)},
    {{0.034036}, Cos(J7), Sin(J3)},
    {{0.007269, 0.000672}, Sin(J7), Sin(J3)},
    {{0.005614}, Cos(2 * J7), Sin(J3)},
    {{0.002964}, Cos(3 * J7), Sin(J3)},
    {{0.037761}, Sin(J7), Cos(J3)},
    {{0.006158}, Sin(2 * J7), Cos(J3)},
    {{-0.006603}, Cos(J7), Cos(J3)},
    {{-0.005356}, Sin(J7), Sin(2 * J3)},
    {{0.002722}, Sin(2 * J7), Sin(2 * J3)},
    {{0.004483}, Cos(J7), Sin(2 * J3)},
    {{-0.002642}, Cos(2 * J7), Sin(2 * J3)},
    {{0.004403}, Sin(J7), Cos(2 * J3)},
    {{-0.002536}, Sin(2 * J7), Cos(2 * J3)},
    {{0.005547}, Cos(J7), Cos(2 * J3)},
    {{-0.002689}, Cos(2 * J7), Cos(2 * J3)},
};

// Semi-major axis, units of 1e-6 AU.
inline constexpr Term kJupiterSemiMajorAxis[] = {
    {{205}, Cos(J7)},
    {{-263}, Cos(J5)},
    {{693}, Cos(2 * J7)},
    {{312}, Cos(3 * J7)},
    {{147}, Cos(4 * J7)},
    {{299}, Sin(J7), Sin(J3)},
    {{181}, Cos(2 * J7), Sin(J3)},
    {{204}, Sin(2 * J7), Cos(J3)},
    {{111}, Sin(3 * J7), Cos(J3)},
    {{-337}, Cos(J7), Cos(J3)},
    {{-111}, Cos(2 * J7), Cos(J3)},
};

// ----------------------------------------------------------------- Saturn

// Longitude in the orbit, degrees.
inline constexpr Term kSaturnOrbitLongitude[] = {
    {{0.007581}, Sin(2 * J5)},
    {{-0.007986}, Sin(J6)},
    {{-0.148811}, Sin(J7)},
    {{-0.814181, 0.01815, -0.016714}, Sin(J5)},
    {{-0.010497, 0.160906, -0.0041}, Cos(J5)},
    {{-0.015208}, Sin(3 * J7)},
    {{-0.006339}, Sin(4 * J7)},
    {{-0.006244}, Sin(J3)},
    {{-0.0165}, Sin(2 * J7), Sin(J3)},
    {{-0.040786}, Sin(2 * J7)},
    {{0.008931, 0.002728}, Sin(J7), Sin(J3)},
    {{-0.005775}, Sin(3 * J7), Sin(J3)},
    {{0.081344, 0.003206}, Cos(J7), Sin(J3)},
    {{0.015019}, Cos(2 * J7), Sin(J3)},
    {{0.085581, 0.002494}, Sin(J7), Cos(J3)},
    {{0.014394}, Cos(2 * J7), Cos(J3)},
    {{0.025328, -0.003117}, Cos(J7), Cos(J3)},
    {{0.006319}, Cos(3 * J7), Cos(J3)},
    {{0.006369}, Sin(J7), Sin(2 * J3)},
    {{0.009156}, Sin(2 * J7), Sin(2 * J3)},
    {{0.007525}, Sin(3 * J11), Sin(2 * J3)},
    {{-0.005236}, Cos(J7), Cos(2 * J3)},
    {{-0.007736}, Cos(2 * J7), Cos(2 * J3)},
    {{-0.007528}, Cos(3 * J11), Cos(2 * J3)},
};

// Eccentricity, units of 1e-7.
inline constexpr Term kSaturnEccentricity[] = {
    {{-7927, 2548, 9}, Sin(J5)},
    {{13381, 1226, -253}, Cos(J5)},
    {{248, -121}, Sin(2 * J5)},
    {{-305, -91}, Cos(2 * J5)},
    {{412}, Sin(2 * J7)},
    {{12415}, Sin(J3)},
    {{390, -617}, Sin(J7), Sin(J3)},
    {{165, -204}, Sin(2 * J7), Sin(J3)},
    {{26599}, Cos(J7), Sin(J3)},
    {{-4687}, Cos(2 * J7), Sin(J3)},
    {{-1870}, Cos(3 * J7), Sin(J3)},
    {{-821}, Cos(4 * J7), Sin(J3)},
    {{-377}, Cos(5 * J7), Sin(J3)},
    {{497}, Cos(2 * J11), Sin(J3)},
    {{163, -611}, Cos(J3)},
    {{-12696}, Sin(J7), Cos(J3)},
    {{-4200}, Sin(2 * J7), Cos(J3)},
    {{-1503}, Sin(3 * J7), Cos(J3)},
    {{-619}, Sin(4 * J7), Cos(J3)},
    {{-268}, Sin(5 * J7), Cos(J3)},
    {{-282, -1306}, Cos(J7), Cos(J3)},
    {{-86, 230}, Cos(2 * J7), Cos(J3)},
    {{461}, Sin(2 * J11), Cos(J3)},
    {{-350}, Sin(2 * J3)},
    {{2211, -286}, Sin(J7), Sin(2 * J3)},
    {{-2208}, Sin(2 * J7), Sin(2 * J3)},
    {{-568}, Sin(3 * J7), Sin(2 * J3)},
    {{-346}, Sin(4 * J7), Sin(2 * J3)},
    {{-2780, -222}, Cos(J7), Sin(2 * J3)},
    {{2022, 263}, Cos(2 * J7), Sin(2 * J3)},
    {{248}, Cos(3 * J7), Sin(2 * J3)},
    {{242}, Sin(3 * J11), Sin(2 * J3)},
    {{467}, Cos(3 * J11), Sin(2 * J3)},
    {{-490}, Cos(2 * J3)},
    {{-2842, -279}, Sin(J7), Cos(2 * J3)},
    {{128, 226}, Sin(2 * J7), Cos(2 * J3)},
    {{224}, Sin(3 * J7), Cos(2 * J3)},
    {{-1594, 282}, Cos(J7), Cos(2 * J3)},
    {{2162, -207}, Cos(2 * J7), Cos(2 * J3)},
    {{561}, Cos(3 * J7), Cos(2 * J3)},
    {{343}, Cos(4 * J7), Cos(2 * J3)},
    {{469}, Sin(3 * J11), Cos(2 * J3)},
    {{-242}, Cos(3 * J11), Cos(2 * J3)},
    {{-205}, Sin(J7), Sin(3 * J3)},
    {{262}, Sin(3 * J7), Sin(3 * J3)},
    {{208}, Cos(J7), Cos(3 * J3)},
    {{-271}, Cos(3 * J7), Cos(3 * J3)},
    {{-382}, Cos(3 * J7), Sin(4 * J3)},
    {{-376}, Sin(3 * J7), Cos(4 * J3)},
};

// Y of the mean-anomaly correction, degrees.
inline constexpr Term kSaturnMeanAnomalyY[] = {
    {{0.077108, 0.007186, -0.001533}, Sin(J5)},
    {{-0.007075}, Sin(J7)},
    {{0.045803, -0.014766, -0.000536}, Cos(J5)},
    {{-0.072586}, Cos(J3)},
    {{-0.075825}, Sin(J7), Sin(J3)},
    {{-0.024839}, Sin(2 * J7), Sin(J3)},
    {{-0.008631}, Sin(3 * J7), Sin(J3)},
    {{-0.150383}, Cos(J7), Cos(J3)},
    {{0.026897}, Cos(2 * J7), Cos(J3)},
    {{0.010053}, Cos(3 * J7), Cos(J3)},
    {{-0.013597, -0.001719}, Sin(J7), Sin(2 * J3)},
    {{0.011981}, Sin(2 * J7), Cos(2 * J3)},
    {{-0.007742, 0.001517}, Cos(J7), Sin(2 * J3)},
    {{0.013586, -0.001375}, Cos(2 * J7), Sin(2 * J3)},
    {{-0.013667, 0.001239}, Sin(J7), Cos(2 * J3)},
    {{0.014861, 0.001136}, Cos(J7), Cos(2 * J3)},
    {{-0.013064, -0.001628}, Cos(2 * J7), Cos(2 * J3)},
};

// Semi-major axis, units of 1e-6 AU.
inline constexpr Term kSaturnSemiMajorAxis[] = {
    {{572}, Sin(J5)},
    {{-1590}, Sin(2 * J7), Cos(J3)},
    {{2933}, Cos(J5)},
    {{-647}, Sin(3 * J7), Cos(J3)},
    {{33629}, Cos(J7)},
    {{-344}, Sin(4 * J7), Cos(J3)},
    {{-3081}, Cos(2 * J7)},
    {{2885}, Cos(J7), Cos(J3)},
    {{-1423}, Cos(3 * J7)},
    {{2172, 102}, Cos(2 * J7), Cos(J3)},
    {{-671}, Cos(4 * J7)},
    {{296}, Cos(3 * J7), Cos(J3)},
    {{-320}, Cos(5 * J7)},
    {{-267}, Sin(2 * J7), Sin(2 * J3)},
    {{1098}, Sin(J3)},
    {{-778}, Cos(J7), Sin(2 * J3)},
    {{-2812}, Sin(J7), Sin(J3)},
    {{495}, Cos(2 * J7), Sin(2 * J3)},
    {{688}, Sin(2 * J7), Sin(J3)},
    {{250}, Cos(3 * J7), Sin(2 * J3)},
    {{-393}, Sin(3 * J7), Sin(J3)},
    {{-856}, Sin(J7), Cos(2 * J3)},
    {{-228}, Sin(4 * J7), Sin(J3)},
    {{441}, Sin(2 * J7), Cos(2 * J3)},
    {{2138}, Cos(J7), Sin(J3)},
    {{296}, Cos(2 * J7), Cos(2 * J3)},
    {{-999}, Cos(2 * J7), Sin(J3)},
    {{211}, Cos(3 * J7), Cos(2 * J3)},
    {{-642}, Cos(3 * J7), Sin(J3)},
    {{-427}, Sin(J7), Sin(3 * J3)},
    {{-325}, Cos(4 * J7), Sin(J3)},
    {{398}, Sin(3 * J7), Sin(3 * J3)},
    {{-890}, Cos(J3)},
    {{344}, Cos(J7), Cos(3 * J3)},
    {{2206}, Sin(J7), Cos(J3)},
    {{-427}, Cos(3 * J7), Cos(3 * J3)},
};

// Heliocentric latitude, degrees.
inline constexpr Term kSaturnLatitude[] = {
    {{0.000747}, Cos(J7), Sin(J3)},
    {{0.001069}, Cos(J7), Cos(J3)},
    {{0.002108}, Sin(2 * J7), Sin(2 * J3)},
    {{0.001261}, Cos(2 * J7), Sin(2 * J3)},
    {{0.001236}, Sin(2 * J7), Cos(2 * J3)},
    {{-0.002075}, Cos(2 * J7), Cos(2 * J3)},
};

// ----------------------------------------------------------------- Uranus

// Heliocentric longitude, degrees.
inline constexpr Term kUranusLongitude[] = {
    {{0.034964, -0.001038, 0.000868}, Cos(3 * J4 - J3)},
    {{-0.038581, 0.002031, -0.00191}, Cos(2 * J4 - J3)},
    {{0.010122, -0.000988}, Sin(2 * J4 - J3)},
    {{0.005594}, Sin(3 * J8 - 2 * J4)},
    {{-0.014808}, Sin(J4 - J2)},
    {{-0.005794}, Sin(J11)},
    {{0.002347}, Cos(J11)},
    {{-0.004308}, Sin(3 * J10)},
    {{0.009872}, Sin(J10)},
    {{0.008803}, Sin(2 * J10)},
};

// Radius vector, units of 1e-6 AU.
inline constexpr Term kUranusRadius[] = {
    {{-25948}},
    {{894}, Cos(J10)},
    {{4985}, Cos(J4 - J2)},
    {{-894}, Cos(3 * J10)},
    {{-1230}, Cos(J4)},
    {{1351}, Cos(J4), Cos(J11)},
    {{3354}, Cos(J11)},
    {{5702}, Sin(J4), Cos(J11)},
    {{904}, Cos(2 * J10)},
    {{1388}, Sin(2 * J4), Cos(J11)},
    {{5795}, Cos(J4), Sin(J11)},
    {{-1165}, Sin(J4), Sin(J11)},
    {{1388}, Cos(2 * J4), Sin(J11)},
};

// Longitude in the orbit, degrees.
inline constexpr Term kUranusOrbitLongitude[] = {
    {{0.864319, -0.001583}, Sin(J9)},
    {{0.082222, -0.006833}, Cos(J9)},
    {{0.036017}, Sin(2 * J9)},
    {{-0.003019}, Cos(2 * J9)},
    {{0.008122}, Sin(J6)},
};

// Eccentricity, units of 1e-7.
inline constexpr Term kUranusEccentricity[] = {
    {{-3349, 163}, Sin(J9)},
    {{20981}, Cos(J9)},
    {{1311}, Cos(2 * J9)},
};

// Y of the mean-anomaly correction, degrees.
inline constexpr Term kUranusMeanAnomalyY[] = {
    {{0.120303}, Sin(J9)},
    {{0.006197}, Sin(2 * J9)},
    {{0.019472, -0.000947}, Cos(J9)},
};

// Semi-major axis, AU (no scale).
inline constexpr Term kUranusSemiMajorAxis[] = {
    {{-0.003825}, Cos(J9)},
};

// Heliocentric latitude, degrees.
inline constexpr Term kUranusLatitude[] = {
    {{0.000458}, Sin(J11), Sin(J4)},
    {{-0.000642}, Cos(J11), Sin(J4)},
    {{-0.000517}, Cos(4 * J10), Sin(J4)},
    {{-0.000347}, Sin(J11), Cos(J4)},
    {{-0.000853}, Cos(J11), Cos(J4)},
    {{-0.000517}, Sin(4 * J11), Cos(J4)},
    {{0.000403}, Cos(2 * J10), Sin(2 * J4)},
    {{0.000403}, Sin(2 * J10), Cos(2 * J4)},
};

// ---------------------------------------------------------------- Neptune

// Heliocentric longitude, degrees.
inline constexpr Term kNeptuneLongitude[] = {
    {{-0.009556}, Sin(J8 - J2)},
    {{-0.005178}, Sin(J8 - J3)},
    {{0.002572}, Sin(2 * J10)},
    {{-0.002972}, Cos(2 * J10), Sin(J8)},
    {{-0.002833}, Sin(2 * J10), Cos(J8)},
};

// Radius vector, units of 1e-6 AU.
inline constexpr Term kNeptuneRadius[] = {
    {{-40596}},
    {{4992}, Cos(J8 - J2)},
    {{2744}, Cos(J8 - J3)},
    {{2044}, Cos(J10)},
    {{1051}, Cos(2 * J10)},
};

// Longitude in the orbit, degrees.
inline constexpr Term kNeptuneOrbitLongitude[] = {
    {{-0.589833, 0.001089}, Sin(J9)},
    {{-0.056094, 0.004658}, Cos(J9)},
    {{-0.024286}, Sin(2 * J9)},
};

// Eccentricity, units of 1e-7.
inline constexpr Term kNeptuneEccentricity[] = {
    {{4389}, Sin(J9)},
    {{1129}, Sin(2 * J9)},
    {{4262}, Cos(J9)},
    {{1089}, Cos(2 * J9)},
};

// Y of the mean-anomaly correction, degrees.
inline constexpr Term kNeptuneMeanAnomalyY[] = {
    {{0.024039}, Sin(J9)},
    {{-0.025303}, Cos(J9)},
    {{0.006206}, Sin(2 * J9)},
    {{-0.005992}, Cos(2 * J9)},
};

// Semi-major axis, units of 1e-6 AU.
inline constexpr Term kNeptuneSemiMajorAxis[] = {
    {{8189}, Cos(J9)},
    {{-817}, Sin(J9)},
    {{781}, Cos(2 * J9)},
};

// Heliocentric latitude, degrees.
inline constexpr Term kNeptuneLatitude[] = {
    {{0.000336}, Cos(2 * J10), Sin(J8)},
    {{0.000364}, Sin(2 * J10), Cos(J8)},
};

}  // namespace outer_series
