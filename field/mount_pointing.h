#pragma once

namespace field {

// Where the mount points: equatorial coordinates of date.
struct MountPointing {
    double rightAscensionHours = 0.0;  // [0, 24)
    double declinationDegrees = 0.0;
    bool slewing = false;  // a goto is under way
};

}  // namespace field
