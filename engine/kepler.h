#pragma once

// Solves Kepler's equation for mean anomaly M (radians) and eccentricity e:
// stores the eccentric anomaly E and returns the true anomaly ν (radians).
double SolveKepler(double meanAnomaly, double eccentricity, double& eccentricAnomaly);
