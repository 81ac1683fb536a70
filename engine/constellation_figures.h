#pragma once
#include <array>

#include "engine/catalogue_position.h"

// The constellation line drawings as one sequence of points. A separator point
// (both coordinates -1) starts a new figure: no line leads to the point after it.
inline constexpr int kFigurePointCount = 299;  // 41 figures of 2-17 points, each after a separator
inline constexpr float kFigureSeparatorValue = -1.0f;

struct FigurePoint {
    float rightAscension = 0.0f;  // hours
    float declination = 0.0f;     // degrees
};

extern const std::array<FigurePoint, kFigurePointCount> kFigurePoints;

bool IsFigureSeparator(const FigurePoint& point);

using FigurePositions = std::array<CataloguePosition, kFigurePointCount>;

// Separators get (-1, -1) instead of a position.
void PositionFigures(FigurePositions& positions, const TimeBase& time);
// Stored values in radians; 0 for an index outside 0-298.
double FigureAltitude(const FigurePositions& positions, int index);
double FigureAzimuth(const FigurePositions& positions, int index);
