#pragma once

// What turns J2000 catalogue places into apparent places of one date (see
// apparent_place.h), worked out once per date and kept in the time base.
struct ApparentPlaceFrame {
    bool valid = false;
    double centuries = 0.0;       // the time base centuries (since 1900 January 0.5) it was made for
    double yearsSince2000 = 0.0;  // how far the proper motions carry
    double rotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // J2000 -> true equator and equinox of date
    double velocity[3] = {0, 0, 0};    // the Earth's orbital velocity over the speed of light, of date
    double equationOfEquinoxes = 0.0;  // hours: apparent less mean sidereal time
    double sinEquationOfEquinoxes = 0.0, cosEquationOfEquinoxes = 1.0;
};
