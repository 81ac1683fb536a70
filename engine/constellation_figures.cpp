#include "engine/constellation_figures.h"

namespace {
constexpr FigurePoint kSeparator{kFigureSeparatorValue, kFigureSeparatorValue};
}

const std::array<FigurePoint, kFigurePointCount> kFigurePoints = {{
    kSeparator,
    // Orion. Mended: Rigel at 5.24 h (the table had 5.3 h, 0.9 degrees off it).
    {5.9f, 7.4f}, {5.6f, 9.5f}, {5.4f, 6.3f}, {5.5f, -0.7f}, {5.24f, -8.2f}, {5.8f, -9.6f}, {5.7f, -1.9f}, {5.9f, 7.4f},
    kSeparator,
    // Ursa Major. Mended: Mizar at 54.92 degrees (was 54.4), Dubhe at 11.06 h 61.75 degrees (was 11.0 h 61.5);
    // both lay half a degree beside their stars.
    {13.8f, 49.1f}, {13.4f, 54.92f}, {12.9f, 55.6f}, {12.2f, 56.9f}, {11.06f, 61.75f}, {11.0f, 56.2f}, {11.9f, 53.5f}, {12.2f, 56.9f},
    kSeparator,
    // Cassiopeia. Mended: Caph at 0.15 h 59.15 degrees (was 0.2 h 58.8, half a degree off).
    {1.9f, 63.4f}, {1.4f, 59.8f}, {0.9f, 60.4f}, {0.7f, 56.3f}, {0.15f, 59.15f},
    kSeparator,
    {20.7f, 45.21f}, {20.38f, 40.15f}, {19.51f, 27.88f},
    kSeparator,
    {20.78f, 33.95f}, {20.38f, 40.15f}, {19.76f, 44.95f},
    kSeparator,
    {15.41f, 58.96f}, {16.03f, 58.9f}, {17.15f, 65.71f}, {18.35f, 72.73f}, {19.8f, 70.266f}, {19.21f, 67.66f}, {17.9f, 56.872f}, {17.95f, 51.49f}, {17.51f, 52.3f}, {17.55f, 55.173f}, {17.9f, 56.872f},
    kSeparator,
    {1.633f, 48.629f}, {0.95f, 38.498f}, {0.61f, 33.719f}, {0.15f, 29.093f}, {0.667f, 30.861f}, {1.1667f, 35.622f}, {2.0667f, 42.32f},
    kSeparator,
    {22.7f, 10.831f}, {23.083f, 15.206f}, {0.233f, 15.184f}, {0.15f, 29.093f}, {23.04f, 28.08f}, {23.083f, 15.206f},
    kSeparator,
    {22.78f, 23.565f}, {23.04f, 28.08f}, {22.71f, 30.222f}, {22.11f, 25.344f}, {21.75f, 25.645f},
    kSeparator,
    // Cetus. Mended: iota Ceti at -8.82 degrees (was -8.24) and Mira at 2.32 h (was 2.46 h, 2 degrees off).
    {0.33f, -8.82f}, {0.73f, -17.98f}, {1.15f, -10.18f}, {1.4f, -8.188f}, {1.86f, -10.33f}, {2.32f, -2.98f}, {2.67f, 0.326f}, {2.73f, 3.32f}, {3.05f, 4.09f}, {3.0f, 8.9f}, {2.75f, 10.11f}, {2.46f, 8.45f}, {2.67f, 0.326f},
    kSeparator,
    {0.73f, -17.98f}, {1.73f, -15.94f},
    kSeparator,
    // Taurus. Mended: 5 Tauri at 3.51 h (the digits were swapped, 3.35 h) and Aldebaran at 16.51 degrees
    // (was 15.51).
    {3.41f, 9.03f}, {3.51f, 12.93f}, {4.0f, 12.5f}, {4.33f, 15.62f}, {4.6f, 16.51f}, {5.63f, 21.14f},
    kSeparator,
    {4.05f, 5.98f}, {4.26f, 8.89f}, {4.0f, 12.5f}, {4.33f, 15.62f}, {4.48f, 19.179f},
    kSeparator,
    {6.63f, 16.39f}, {7.33f, 21.981f}, {7.75f, 24.39f}, {7.76f, 28.02f}, {7.58f, 31.88f}, {7.18f, 30.24f}, {6.38f, 22.513f}, {6.25f, 22.5f},
    kSeparator,
    {7.33f, 21.981f}, {7.3f, 16.54f},
    kSeparator,
    {7.18f, 30.24f}, {6.88f, 33.95f},
    kSeparator,
    {15.73f, 77.79f}, {16.3f, 75.75f}, {15.35f, 71.83f}, {14.85f, 74.15f}, {15.73f, 77.79f}, {16.76f, 82.03f}, {2.31f, 89.24f},
    kSeparator,
    {8.28f, 9.185f}, {8.98f, 11.85f}, {8.75f, 18.15f}, {8.78f, 28.75f},
    kSeparator,
    {14.68f, 16.41f}, {14.26f, 19.21f}, {15.26f, 33.31f}, {15.03f, 40.39f}, {14.53f, 38.3f}, {14.53f, 30.37f}, {14.26f, 19.21f}, {13.9f, 18.4f},
    kSeparator,
    {9.533f, 22.966f}, {9.76f, 23.77f}, {9.88f, 26.0f}, {10.28f, 23.41f}, {10.33f, 19.84f}, {10.13f, 16.76f}, {10.15f, 11.96f}, {10.55f, 9.3f}, {11.4f, 10.53f}, {11.25f, 15.42f}, {11.23f, 20.52f}, {11.82f, 14.57f}, {11.25f, 15.42f},
    kSeparator,
    {10.9f, 34.22f}, {10.46f, 36.7f}, {10.13f, 35.1f},
    kSeparator,
    {14.12f, -26.68f}, {13.31f, -23.17f}, {11.88f, -33.9f}, {11.55f, -31.86f}, {10.61f, -27.4f}, {10.83f, -16.19f}, {10.43f, -16.84f}, {9.86f, -14.95f}, {9.46f, -8.66f}, {9.66f, -1.14f}, {9.25f, 2.32f}, {8.93f, 5.94f}, {8.78f, 6.42f}, {8.63f, 5.7f}, {8.65f, 3.35f}, {8.73f, 3.38f}, {8.93f, 5.94f},
    kSeparator,
    {7.66f, 5.23f}, {7.45f, 8.28f},
    kSeparator,
    {12.5f, -57.1f}, {12.45f, -63.1f},
    kSeparator,
    {12.8f, -59.6f}, {12.25f, -58.75f},
    kSeparator,
    {10.25f, -42.12f}, {10.78f, -49.42f}, {9.95f, -54.57f}, {8.75f, -54.7f}, {8.17f, -47.3f}, {8.75f, -42.71f}, {9.13f, -43.42f}, {10.25f, -42.12f},
    kSeparator,
    {18.45f, -45.97f}, {18.48f, -49.0f}, {19.6f, -47.98f}, {20.13f, -52.7f}, {19.8f, -56.2f},
    kSeparator,
    // Triangulum Australe. Mended: alpha at 16.81 h (was 19.81 h, 16 degrees off).
    {15.91f, -63.42f}, {16.81f, -69.02f}, {15.31f, -68.67f}, {15.91f, -63.42f},
    kSeparator,
    {10.6f, -78.6f}, {12.31f, -79.3f}, {10.76f, -80.54f}, {8.35f, -77.42f}, {8.31f, -76.86f}, {10.6f, -78.6f},
    kSeparator,
    // Scorpius. Mended: mu1 at 16.86 h -38.05 degrees (was 16.8 h -38.01) and delta at 16.0 h
    // (was 16.1 h, 1.3 degrees off), both times it is visited.
    {17.56f, -37.1f}, {17.72f, -39.02f}, {17.8f, -40.12f}, {17.6f, -43.0f}, {17.2f, -43.2f}, {16.86f, -38.05f}, {16.85f, -34.28f}, {16.6f, -28.21f}, {16.5f, -26.4f}, {16.35f, -26.0f}, {16.0f, -22.6f}, {16.1f, -19.8f}, {16.0f, -22.6f}, {15.98f, -26.06f},
    kSeparator,
    {19.43f, 3.115f}, {19.1f, 13.866f}, {19.783f, 10.614f}, {19.85f, 8.864f}, {20.2333f, -1.008f}, {19.43f, 3.115f}, {19.11f, -4.88f},
    kSeparator,
    {3.2f, 19.725f}, {2.833f, 27.26f}, {2.11f, 23.464f}, {1.91f, 20.8f}, {1.9f, 19.297f},
    kSeparator,
    {1.2f, 30.09f}, {1.33f, 27.263f}, {1.23f, 24.583f}, {1.533f, 15.345f}, {2.03f, 2.763f}, {0.816f, 7.585f}, {0.0f, 6.684f}, {23.66f, 5.631f}, {23.466f, 6.38f}, {23.28f, 3.282f}, {23.45f, 1.256f}, {23.7f, 1.781f}, {23.66f, 5.631f},
    kSeparator,
    {20.35f, -14.779f}, {21.1f, -17.231f}, {21.66f, -16.66f}, {21.788f, -16.121f}, {21.45f, -22.41f}, {20.866f, -26.917f}, {20.766f, -25.267f},
    kSeparator,
    // Libra. Mended: the southern end at kappa Librae, 15.7 h -19.68 degrees (was 15.61 h -20.132, a degree
    // from any star bright enough to draw), and sigma at 15.068 h (was 15.006 h).
    {15.7f, -19.68f}, {16.08f, -11.371f}, {15.283f, -9.38f}, {14.85f, -15.994f}, {15.068f, -25.28f},
    kSeparator,
    {13.58f, -0.596f}, {13.41f, -11.159f}, {12.7f, -1.449f}, {12.33f, -0.66f}, {11.85f, 1.76f},
    kSeparator,
    {13.03f, 10.958f}, {12.93f, 3.398f}, {12.7f, -1.449f},
    kSeparator,
    // Virgo. Mended: tau Virginis at +1.546 degrees (the sign was lost, -1.546).
    {12.93f, 3.398f}, {13.58f, -0.596f}, {14.03f, 1.546f},
    kSeparator,
    {21.52f, -5.57f}, {20.8f, -9.494f}, {21.166f, -11.469f}, {21.52f, -5.57f}, {22.11f, -0.366f}, {22.48f, -0.019f}, {22.6f, -0.115f}, {22.883f, -7.579f}, {22.833f, -13.592f}, {22.883f, -7.579f}, {23.25f, -6.046f},
    kSeparator,
    // Sagittarius. Mended: rho1 at 19.361 h -17.847 degrees (was 19.366 h -17.046).
    {19.361f, -17.847f}, {18.96f, -21.104f}, {18.466f, -25.416f}, {18.35f, -29.826f}, {18.4f, -34.381f},
    kSeparator,
    {19.05f, -29.878f}, {18.916f, -26.25f}, {19.083f, -21.739f}, {18.916f, -26.25f}, {18.466f, -25.416f},
}};

bool IsFigureSeparator(const FigurePoint& point) {
    return point.rightAscension == kFigureSeparatorValue && point.declination == kFigureSeparatorValue;
}

void PositionFigures(FigurePositions& positions, const TimeBase& time) {
    static KeptApparentTrig kept;  // depends on the date alone: any caller may share it
    const std::vector<FixedPlaceTrig>& trig = ApparentTrigOf(
        kept, ApparentPlaceFrameOf(time), kFigurePointCount,
        [](int i) { return CataloguePlace{kFigurePoints[i].rightAscension, kFigurePoints[i].declination}; });
    const SkyTurn turn = SkyTurnOf(time);
    for (int i = 0; i < kFigurePointCount; ++i) {
        positions[i] = IsFigureSeparator(kFigurePoints[i])
                           ? CataloguePosition{kFigureSeparatorValue, kFigureSeparatorValue, 0.0f, 0.0f, 0.0f}
                           : CataloguePositionIn(turn, trig[i]);
    }
}

double FigureAltitude(const FigurePositions& positions, int index) {
    return index >= 0 && index < kFigurePointCount ? positions[index].altitude : 0.0;
}

double FigureAzimuth(const FigurePositions& positions, int index) {
    return index >= 0 && index < kFigurePointCount ? positions[index].azimuth : 0.0;
}
