/*
 * Holds the Milky Way outline as catalogue places and turns one point into azimuth and altitude
 * for a given time. MilkyWayPosition gets the trig for all 72 points through ApparentTrigOf, using
 * a static KeptApparentTrig that stays alive across calls. It then applies the time's sky turn to
 * the chosen point's entry.
 */
#include "engine/milky_way.h"

#include "engine/catalogue_position.h"

// Right ascension is in hours and declination in degrees. Each line holds one pair, such as
// {17.09, -23.35} and {18.39, -33.79}: the band's two edges at one place.
const std::array<MilkyWayPoint, kMilkyWayPointCount> kMilkyWayPoints = {{
    {17.09f, -23.35f}, {18.39f, -33.79f},
    {17.48f, -15.17f}, {18.72f, -24.93f},
    {17.82f, -6.71f}, {19.02f, -16.06f},
    {18.13f, 1.96f}, {19.32f, -7.22f},
    {18.43f, 10.75f}, {19.62f, 1.53f},
    {18.73f, 19.61f}, {19.95f, 10.12f},
    {19.04f, 28.48f}, {20.3f, 18.48f},
    {19.39f, 37.31f}, {20.72f, 26.5f},
    {19.8f, 46.0f}, {21.21f, 34.02f},
    {20.34f, 54.41f}, {21.81f, 40.8f},
    {21.11f, 62.22f}, {22.55f, 46.46f},
    {22.31f, 68.72f}, {23.46f, 50.53f},
    {0.16f, 72.37f}, {0.49f, 52.49f},
    {2.29f, 71.39f}, {1.57f, 51.99f},
    {3.88f, 66.35f}, {2.56f, 49.13f},
    {4.87f, 59.2f}, {3.4f, 44.36f},
    {5.53f, 51.09f}, {4.08f, 38.2f},
    {6.01f, 42.55f}, {4.63f, 31.09f},
    {6.39f, 33.79f}, {5.09f, 23.35f},
    {6.72f, 24.93f}, {5.48f, 15.17f},
    {7.02f, 16.06f}, {5.82f, 6.71f},
    {7.32f, 7.22f}, {6.13f, -1.96f},
    {7.62f, -1.53f}, {6.43f, -10.75f},
    {7.95f, -10.12f}, {6.73f, -19.61f},
    {8.3f, -18.48f}, {7.04f, -28.48f},
    {8.72f, -26.5f}, {7.39f, -37.31f},
    {9.21f, -34.02f}, {7.8f, -46.0f},
    {9.81f, -40.8f}, {8.34f, -54.41f},
    {10.55f, -46.46f}, {9.11f, -62.22f},
    {11.46f, -50.53f}, {10.31f, -68.72f},
    {12.49f, -52.49f}, {12.16f, -72.37f},
    {13.57f, -51.99f}, {14.29f, -71.39f},
    {14.56f, -49.13f}, {15.88f, -66.35f},
    {15.4f, -44.36f}, {16.87f, -59.2f},
    {16.08f, -38.2f}, {17.53f, -51.09f},
    {16.63f, -31.09f}, {18.01f, -42.55f},
}};

Horizontal MilkyWayPosition(const TimeBase& time, int index) {
    static KeptApparentTrig kept;  // depends on the date alone: any caller may share it
    const std::vector<FixedPlaceTrig>& trig =
        ApparentTrigOf(kept, ApparentPlaceFrameOf(time), kMilkyWayPointCount, [](int i) {
            return CataloguePlace{kMilkyWayPoints[i].rightAscension, kMilkyWayPoints[i].declination};
        });
    // An index outside 0-71 is replaced by 0 before the vector is indexed.
    return FixedPlaceInSkyOf(SkyTurnOf(time), trig[index >= 0 && index < kMilkyWayPointCount ? index : 0]).position;
}
