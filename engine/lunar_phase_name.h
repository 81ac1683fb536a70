#pragma once
#include <string_view>

// Name of the Moon's phase for its signed illuminated fraction (negative while waxing).
std::string_view PhaseName(double signedFraction);
