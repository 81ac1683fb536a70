/*
 * Names the Moon's phase by rounding ten times the signed fraction to a whole number from -10 to
 * 10.
 */
#include "engine/lunar_phase_name.h"

#include "engine/numeric.h"

std::string_view PhaseName(double signedFraction) {
    // For example, -0.52 gives floor(-4.7) = -5, First Quarter.
    int n = static_cast<int>(FloorValue(10.0 * signedFraction + 0.5));
    if (n == 0) return "New Moon";
    if (n >= 1 && n <= 4) return "Waning Crescent";
    if (n == 5) return "Last Quarter";
    if (n >= 6 && n <= 9) return "Waning Gibbous";
    if (n == 10 || n == -10) return "Full Moon";
    if (n >= -9 && n <= -6) return "Waxing Gibbous";
    if (n == -5) return "First Quarter";
    return "Waxing Crescent";  // -4 to -1
}
