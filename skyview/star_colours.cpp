/*
 * Builds the star colour table by repeated dimming, and looks colours up with clamped rows and a
 * white fallback column.
 */
#include "skyview/star_colours.h"

namespace {

constexpr std::array<gfx::Colour, kStarColourColumns> kBaseStarColours = {
    gfx::Rgb(13, 150, 255), gfx::Rgb(165, 218, 255), gfx::Rgb(255, 255, 255), gfx::Rgb(252, 254, 162),
    gfx::Rgb(255, 255, 0),  gfx::Rgb(255, 191, 14),  gfx::Rgb(255, 0, 0),     gfx::Rgb(177, 66, 28),
};
constexpr double kDimmingPerClass = 1.15;
// Column 2 is white in row 0 and grey in the dimmer rows.
constexpr int kWhiteColumn = 2;

// Truncating division: a channel of 255 becomes 221 in row 1 and 192 in row 2.
int Dimmed(int channel) { return static_cast<int>(channel / kDimmingPerClass); }

}  // namespace

StarColourTable BuildStarColourTable() {
    StarColourTable table;
    table.rows[0] = kBaseStarColours;
    for (int row = 1; row < kStarColourRows; ++row) {
        for (int column = 0; column < kStarColourColumns; ++column) {
            const gfx::Colour above = table.rows[row - 1][column];
            table.rows[row][column] =
                gfx::Rgb(Dimmed(gfx::RedOf(above)), Dimmed(gfx::GreenOf(above)), Dimmed(gfx::BlueOf(above)));
        }
    }
    return table;
}

gfx::Colour StarColour(const StarColourTable& table, int starClass, int colourIndex) {
    // A negative class takes row 0; class 7 or more takes row 6.
    const int row = starClass < 0 ? 0 : (starClass >= kStarColourRows ? kStarColourRows - 1 : starClass);
    const int column = colourIndex >= 0 && colourIndex < kStarColourColumns ? colourIndex : kWhiteColumn;
    return table.rows[row][column];
}
