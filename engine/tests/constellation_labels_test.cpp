/*
 * Tests for the sky label table and its positioning. LabelAt indexes one list that holds the
 * constellation names in capitals first, then the star names from kFirstStarLabel on. Each star
 * label is matched by name to a record of the shipped catalogue and must sit within half a degree
 * of it. PositionLabels must store the apparent horizontal place of every label.
 */
#include "engine/constellation_labels.h"

#include <gtest/gtest.h>

#include <cctype>

#include "engine/coordinates.h"
#include "engine/star_catalogue_record.h"
#include "engine/tests/catalogue_test_support.h"

namespace {

// True when no character is lower case, so digits, spaces and punctuation pass. The cast to
// unsigned char keeps islower defined for bytes above 127.
bool IsCapitals(std::string_view text) {
    for (const char c : text)
        if (std::islower(static_cast<unsigned char>(c))) return false;
    return true;
}

TEST(SkyLabels, ConstellationsInCapitalsThenStars) {
    EXPECT_EQ(LabelAt(0).name, "ANDROMEDA");
    EXPECT_EQ(LabelAt(31).name, "VIRGO");
    EXPECT_EQ(LabelAt(kFirstStarLabel).name, "Achernar");
    EXPECT_EQ(LabelAt(62).name, "Vega");
    for (int i = 0; i < kLabelCount; ++i) {
        // The first kConstellationLabelCount labels must be all capitals, and every later one must
        // contain a lower-case letter.
        EXPECT_EQ(IsCapitals(LabelAt(i).name), i < kConstellationLabelCount) << LabelAt(i).name;
        EXPECT_LE(LabelAt(i).name.size(), 15u);  // fits the 16-character field with its terminator
    }
    EXPECT_EQ(kStarLabelCount, 31);
}

// The star labels stand on the catalogue's own stars: each agrees with the catalogue
// entry of the same star (brightest component, Bayer name without Flamsteed number).
TEST(SkyLabels, StarLabelsAgreeWithTheShippedCatalogue) {
    // Each pair holds a label name and the start of the catalogue name field for the same star.
    // The order must match the labels from kFirstStarLabel on, which the ASSERT below enforces.
    const std::pair<std::string_view, std::string_view> stars[kStarLabelCount] = {
        {"Achernar", "Alp Eri"},  {"Acrux", "Alp1Cru"},    {"Aldebaran", "Alp Tau"},  {"Alnair", "Alp Gru"},
        {"Alpha Centauri", "Alp1Cen"}, {"Alphard", "Alp Hya"}, {"Alpheratz", "Alp And"}, {"Altair", "Alp Aql"},
        {"Algol", "Bet Per"},     {"Antares", "Alp Sco"},  {"Arcturus", "Alp Boo"},   {"Betelgeuse", "Alp Ori"},
        {"Canopus", "Alp Car"},   {"Capella", "Alp Aur"},  {"Castor", "Alp Gem"},     {"Deneb", "Alp Cyg"},
        {"Denebola", "Bet Leo"},  {"Fomalhaut", "Alp PsA"}, {"Hadar", "Bet Cen"},     {"Mirfak", "Alp Per"},
        {"Mizar", "Zet UMa"},     {"Polaris", "Alp UMi"},  {"Pollux", "Bet Gem"},     {"Procyon", "Alp CMi"},
        {"Rasalhague", "Alp Oph"}, {"Regulus", "Alp Leo"}, {"Rigel", "Bet Ori"},      {"Sirius", "Alp CMa"},
        {"Spica", "Alp Vir"},     {"Suhail", "Lam Vel"},   {"Vega", "Alp Lyr"}};
    const std::span<const uint8_t> catalogue = ShippedStarCatalogue();
    ASSERT_EQ(catalogue.size(), kStarCatalogueBytes);
    for (int k = 0; k < kStarLabelCount; ++k) {
        const SkyLabel& label = LabelAt(kFirstStarLabel + k);
        ASSERT_EQ(label.name, stars[k].first);
        bool found = false;
        // The search stops at the first record whose name matches, so only that record's place is
        // compared.
        for (int i = 0; i < kStarCount && !found; ++i) {
            const StarFileRecord record = DecodeStarFileRecord(std::span<const uint8_t, kStarRecordBytes>(
                catalogue.data() + i * kStarRecordBytes, kStarRecordBytes));
            std::string_view name(record.name.data(), record.name.size());
            // Leading digits are dropped before the first seven characters are compared, so a
            // field such as "12Alp Tau" compares as "Alp Tau". An all-digit field becomes empty
            // because find_first_not_of returns npos, clamped to the size.
            name.remove_prefix(std::min(name.find_first_not_of("0123456789"), name.size()));
            if (name.substr(0, 7) != stars[k].second) continue;
            found = true;
            EXPECT_LT(SeparationDegrees(label.rightAscension, label.declination, record.rightAscension,
                                        record.declination),
                      0.5)
                << label.name;
        }
        EXPECT_TRUE(found) << label.name;
    }
}

TEST(PositionLabels, StoresTheHorizontalPlaceOfEveryLabel) {
    const TimeBase time = TimeBaseAt(0.75, -12.0);
    LabelPositions positions{};
    PositionLabels(positions, time);
    for (int i = 0; i < kLabelCount; ++i) {
        EXPECT_AT_APPARENT_PLACE(LabelAltitude(positions, i), LabelAzimuth(positions, i), time,
                                 LabelAt(i).rightAscension, LabelAt(i).declination);
    }
    // The test expects index -1 to read an azimuth of 0.
    EXPECT_EQ(LabelAzimuth(positions, -1), 0.0);
}

}  // namespace
