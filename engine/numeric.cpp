/*
 * Splits a signed decimal value into whole part, minutes and seconds, each truncated. For example,
 * -1.5 gives -1, 30, 0.
 */
#include "engine/numeric.h"

Sexagesimal SplitSexagesimal(double value) {
    int sign = 1;
    if (value < 0) {
        sign = -1;
        value = -value;
    }
    Sexagesimal parts;
    int whole = static_cast<int>(value);
    parts.minutes = static_cast<int>(60.0 * (value - whole));
    parts.seconds = static_cast<int>(3600.0 * (value - (whole + parts.minutes / 60.0)));
    parts.whole = sign * whole;
    return parts;
}
