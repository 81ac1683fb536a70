/*
 * Holds the sky labels as J2000 places in hours and degrees, and places them in the observer's
 * sky. PositionLabels keeps the apparent-place sines and cosines for as long as the frame's
 * centuries stay the same, and redoes only the sky turn on each call. The getters read a filled
 * LabelPositions and give 0 for an index out of range.
 */
#include "engine/constellation_labels.h"

// Order matters. Entries 0-31 are the constellation names and 32-62 the stars, matching
// kConstellationLabelCount and kFirstStarLabel, and there are 63 entries in all, matching
// kLabelCount. Moving a star into the first block would make the dialog list it as a
// constellation.
const std::array<SkyLabel, kLabelCount> kSkyLabels = {{
    {"ANDROMEDA", 1.33f, 38.0f},
    {"AQUARIUS", 22.66f, -7.88f},
    {"AQUILA", 19.73f, -1.38f},
    {"ARIES", 2.5f, 23.0f},
    {"BOOTES", 15.0f, 35.0f},
    {"CHAMAELEON", 12.0f, -82.0f},
    {"CANCER", 8.8f, 17.0f},
    {"CANIS MAJOR", 6.8f, -23.2f},
    {"CANIS MINOR", 7.5f, 6.5f},
    {"CAPRICORN", 20.75f, -19.0f},
    {"CASSIOPEIA", 1.0f, 55.0f},
    {"CETUS", 2.0f, -6.0f},
    {"CRUX", 12.5f, -54.59f},
    {"CYGNUS", 20.0f, 39.5f},
    {"DRACO", 17.5f, 60.0f},
    {"GEMINI", 7.33f, 25.0f},
    {"HYDRA", 10.0f, -18.0f},
    {"LEO", 10.75f, 18.0f},
    {"LEO MINOR", 10.6f, 33.38f},
    {"LIBRA", 15.5f, -20.0f},
    {"ORION", 5.5f, -0.5f},
    {"PEGASUS", 22.75f, 18.0f},
    {"PISCES", 1.5f, 10.0f},
    {"SAGITTARIUS", 19.0f, -32.0f},
    {"SCORPIUS", 17.2f, -35.0f},
    {"TAURUS", 4.3f, 18.0f},
    {"TELESCOPIUM", 19.3f, -50.0f},
    {"TRIANGULUM AUS", 16.66f, -63.0f},
    {"URSA MAJOR", 11.5f, 48.0f},
    {"URSA MINOR", 15.0f, 80.0f},
    {"VELA", 10.0f, -45.0f},
    {"VIRGO", 12.78f, 4.5f},
    {"Achernar", 1.62857f, -57.236717f},
    {"Acrux", 12.443297f, -63.09905f},
    {"Aldebaran", 4.598677f, 16.509275f},
    {"Alnair", 22.13444f, -46.966667f},
    {"Alpha Centauri", 14.659968f, -60.8354f},
    {"Alphard", 9.466f, -8.6667f},
    {"Alpheratz", 0.1333f, 29.0833f},
    {"Altair", 19.84639f, 8.868341f},
    {"Algol", 3.1361475f, 40.955673f},
    {"Antares", 16.490122f, -26.431986f},
    {"Arcturus", 14.261022f, 19.182419f},
    {"Betelgeuse", 5.91953f, 7.4070415f},
    {"Canopus", 6.3991995f, -52.695694f},
    {"Capella", 5.2781534f, 45.998028f},
    {"Castor", 7.576666f, 31.888481f},
    {"Deneb", 20.690533f, 45.280365f},
    {"Denebola", 11.8166f, 14.56667f},
    {"Fomalhaut", 22.960848f, -29.62225f},
    {"Hadar", 14.0637245f, -60.372997f},
    {"Mirfak", 3.4f, 49.86667f},
    {"Mizar", 13.365f, 55.183334f},
    {"Polaris", 2.5301955f, 89.26409f},
    {"Pollux", 7.755263f, 28.026184f},
    {"Procyon", 7.655031f, 5.2250166f},
    {"Rasalhague", 17.58333f, 12.566667f},
    {"Regulus", 10.133333f, 11.966666f},
    {"Rigel", 5.2422967f, -8.201661f},
    {"Sirius", 6.7524643f, -16.716108f},
    {"Spica", 13.419886f, -11.161308f},
    {"Suhail", 9.1333f, -43.4333f},
    {"Vega", 18.615648f, 38.783657f},
}};

// An index outside 0-62, such as -1 or 63, gets entry 0 (ANDROMEDA), so the table is never read
// past its ends.
const SkyLabel& LabelAt(int index) {
    return kSkyLabels[index >= 0 && index < kLabelCount ? index : 0];
}

void PositionLabels(LabelPositions& positions, const TimeBase& time) {
    // The kept trig is shared by every call. The first call after the frame's centuries change
    // recomputes all 63 apparent places. Later calls with the same frame reuse them, and only
    // SkyTurnOf, which follows the sidereal time, is computed anew.
    static KeptApparentTrig kept;  // depends on the date alone: any caller may share it
    const std::vector<FixedPlaceTrig>& trig = ApparentTrigOf(kept, ApparentPlaceFrameOf(time), kLabelCount, [](int i) {
        return CataloguePlace{kSkyLabels[i].rightAscension, kSkyLabels[i].declination};
    });
    const SkyTurn turn = SkyTurnOf(time);
    for (int i = 0; i < kLabelCount; ++i) positions[i] = CataloguePositionIn(turn, trig[i]);
}

// Returns radians. For an index such as -1 or 63 it returns 0.0, which is the same value a label
// exactly on the horizon gives.
double LabelAltitude(const LabelPositions& positions, int index) {
    return index >= 0 && index < kLabelCount ? positions[index].altitude : 0.0;
}

// Returns radians from north through east. An index out of range gives 0.0, the same value as due
// north.
double LabelAzimuth(const LabelPositions& positions, int index) {
    return index >= 0 && index < kLabelCount ? positions[index].azimuth : 0.0;
}
