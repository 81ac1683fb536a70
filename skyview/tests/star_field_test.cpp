#include <gtest/gtest.h>

#include <cmath>

#include "engine/apparent_place.h"
#include "skyview/layer_support.h"
#include "skyview/star_field.h"
#include "sky_test_support.h"

namespace {

int FindStar(const StarCatalogue& catalogue, double rightAscension, double declination) {
    for (int i = 0; i < kStarCount; ++i) {
        const StarRecord& star = catalogue.stars[i];
        if (std::abs(star.rightAscension - rightAscension) < 0.02 && std::abs(star.declination - declination) < 0.2)
            return i;
    }
    return -1;
}

gfx::Rect LitBox(const gfx::Surface& surface, gfx::Point around, int reach) {
    gfx::Rect box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (int y = around.y - reach; y <= around.y + reach; ++y)
        for (int x = around.x - reach; x <= around.x + reach; ++x)
            if (gfx::SurfacePixel(surface, x, y) != gfx::kBlack) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
    return box;
}

// The brightest stars land at the pixel the projection gives, as discs of their class.
TEST(StarField, BrightStarsDrawnAtTheirProjectedPixelWithTheirClassDisc) {
    const struct {
        const char* name;
        double rightAscension, declination;
        CivilDateTime clock;
    } cases[] = {{"Sirius", 6.75, -16.7, Clock(2026, 1, 15, 23)}, {"Vega", 18.62, 38.78, Clock(2026, 8, 15, 22)}};
    for (const auto& c : cases) {
        SkyFixture sky(c.clock, 51.5, [](Settings& s) {
            BareSky(s);
            s.displayFlags[DisplayFlag::showStars] = 1;
            s.displayFlags[DisplayFlag::colourStars] = 1;  // outline and fill in one colour
            s.colourMode = kStandardMode;
        });
        const int index = FindStar(sky.view.scene.catalogue, c.rightAscension, c.declination);
        ASSERT_GE(index, 0) << c.name;
        const Horizontal star = StarPlace(sky.view.scene.catalogue, index);
        ASSERT_GT(star.altitude, 0.2) << c.name;
        // Off the centre, so that both projection axes matter.
        sky.Centre(ToDegrees(star.altitude) + 4, ToDegrees(star.azimuth) - 6);
        const gfx::Surface& shown = sky.Render();
        const ProjectedPoint point = Project(sky.view.state, star.altitude, star.azimuth, PixelScale(sky.view.state));
        const gfx::Point pixel = ScreenPixel(sky.view.state, point);
        ASSERT_GT(std::abs(pixel.x - 120) + std::abs(pixel.y - 160), 20) << c.name;

        const StarDiscExtent extent = StarDiscExtentOf(BrightnessClass(index));
        EXPECT_EQ(BrightnessClass(index), 0) << c.name;
        EXPECT_EQ(LitBox(shown, pixel, 8),
                  (gfx::Rect{pixel.x - extent.lead, pixel.y - extent.lead, pixel.x + extent.trail, pixel.y + extent.trail}))
            << c.name;
    }
}

// Far from the catalogue's epoch a star is drawn where its apparent place of date
// projects, some way from where its catalogue place would.
TEST(StarField, StarsDrawnAtTheirApparentPlaceOfDate) {
    const struct {
        const char* name;
        double rightAscension, declination;  // J2000, to find the star
        CivilDateTime clock;
    } cases[] = {{"Sirius", 6.75, -16.7, Clock(2100, 1, 15, 23)},
                 {"Vega", 18.62, 38.78, Clock(1901, 8, 15, 22)},
                 {"Arcturus", 14.26, 19.18, Clock(2100, 5, 15, 23)}};
    constexpr double kFieldScale = 0.1;  // some 1,200 pixels a radian
    for (const auto& c : cases) {
        SkyFixture sky(c.clock, 51.5, [](Settings& s) {
            BareSky(s);
            s.displayFlags[DisplayFlag::showStars] = 1;
            s.displayFlags[DisplayFlag::colourStars] = 1;
            s.colourMode = kStandardMode;
        });
        const StarCatalogue& catalogue = sky.view.scene.catalogue;
        const int index = FindStar(catalogue, c.rightAscension, c.declination);
        ASSERT_GE(index, 0) << c.name;
        const TimeBase& time = sky.view.scene.time;
        const CataloguePlace j2000 = StarCataloguePlace(catalogue, index);
        const Horizontal apparent = HorizontalOfApparentPlace(time, ApparentPlaceOfDate(j2000, time.centuries));
        const Horizontal catalogued = EquatorialToHorizontal(time, j2000.rightAscension, j2000.declination);
        ASSERT_GT(apparent.altitude, 0.2) << c.name;
        sky.Centre(ToDegrees(apparent.altitude) + 1, ToDegrees(apparent.azimuth) - 1.5, kFieldScale);
        const gfx::Surface& shown = sky.Render();
        const double scale = PixelScale(sky.view.state);
        const gfx::Point pixel = ScreenPixel(sky.view.state, Project(sky.view.state, apparent.altitude, apparent.azimuth, scale));
        const gfx::Point unmoved =
            ScreenPixel(sky.view.state, Project(sky.view.state, catalogued.altitude, catalogued.azimuth, scale));
        ASSERT_GT(std::abs(pixel.x - unmoved.x) + std::abs(pixel.y - unmoved.y), 10) << c.name;

        const StarDiscExtent extent = StarDiscExtentOf(BrightnessClass(index));
        EXPECT_EQ(LitBox(shown, pixel, 8),
                  (gfx::Rect{pixel.x - extent.lead, pixel.y - extent.lead, pixel.x + extent.trail, pixel.y + extent.trail}))
            << c.name;
    }
}

TEST(StarField, DiscExtentsByClass) {
    const StarDiscExtent expected[] = {{4, 4}, {4, 3}, {3, 4}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(StarDiscExtentOf(c).lead, expected[c].lead) << c;
        EXPECT_EQ(StarDiscExtentOf(c).trail, expected[c].trail) << c;
    }
    EXPECT_EQ(StarDiscExtentOf(8).lead + StarDiscExtentOf(8).trail, 0);
    EXPECT_EQ(StarDiscExtentOf(-1).lead + StarDiscExtentOf(-1).trail, 0);
}

TEST(StarField, ChartDiscsGrowWithTheMagnificationOnly) {
    const gfx::Handle bitmap = gfx::CreateBitmap(100, 100);
    const gfx::Handle dc = gfx::CreateMemoryDc();
    gfx::Select(dc, bitmap);
    gfx::Select(dc, gfx::StockObject(gfx::Stock::WhitePen));
    gfx::Select(dc, gfx::StockObject(gfx::Stock::WhiteBrush));
    const struct {
        double label;
        int width;
    } cases[] = {{0, 8}, {39, 8}, {100, 20}};  // factor 1, 1 and 2.5 on a class-0 disc 8 wide
    for (const auto& c : cases) {
        gfx::FillRect(dc, {0, 0, 100, 100}, gfx::StockObject(gfx::Stock::BlackBrush));
        DrawStar(dc, StarStyle{false, true, c.label, nullptr}, 50, 50, 0, 0);
        EXPECT_EQ(RectWidth(LitBox(*gfx::DcSurface(dc), {50, 50}, 20)), c.width) << c.label;
    }
    gfx::DeleteDc(dc);
    gfx::DeleteObject(bitmap);
}

// Beyond the narrowest field's label the number means no magnification: at the widest field
// (label 291) and near a field scale of 1 (the label's printable limit) a chart disc is as large
// as at the narrowest field, not hundreds of pixels wide.
TEST(StarField, ChartDiscsStopAtTheNarrowestFieldsSize) {
    const gfx::Handle bitmap = gfx::CreateBitmap(240, 320);
    const gfx::Handle dc = gfx::CreateMemoryDc();
    gfx::Select(dc, bitmap);
    gfx::Select(dc, gfx::StockObject(gfx::Stock::WhitePen));
    gfx::Select(dc, gfx::StockObject(gfx::Stock::WhiteBrush));
    for (const double fieldScale : {kMinimumFieldScale, kMaximumFieldScale, 1.0, 1.001}) {
        gfx::FillRect(dc, {0, 0, 240, 320}, gfx::StockObject(gfx::Stock::BlackBrush));
        DrawStar(dc, StarStyle{false, true, MagnificationLabel(fieldScale), nullptr}, 120, 160, 0, 0);
        EXPECT_EQ(RectWidth(LitBox(*gfx::DcSurface(dc), {120, 160}, 119)), 20) << fieldScale;
    }
    gfx::DeleteDc(dc);
    gfx::DeleteObject(bitmap);
}

TEST(StarColours, DimmedRowByRow) {
    const StarColourTable table = BuildStarColourTable();
    EXPECT_EQ(StarColour(table, 0, 0), gfx::Rgb(13, 150, 255));
    EXPECT_EQ(StarColour(table, 1, 0), gfx::Rgb(11, 130, 221));  // 13/1.15, 150/1.15, 255/1.15 truncated
    EXPECT_EQ(StarColour(table, 7, 6), StarColour(table, 6, 6));  // class 7 borrows the last row
    EXPECT_EQ(StarColour(table, 0, 99), gfx::kWhite);              // a bad colour index reads as white
}

// The colour stars of a frame share one pen and brush for each colour, and the
// smallest discs are filled as squares: every class and colour, plain and as a
// chart, in the middle and across the edges, comes out as a star with its own
// pen and brush draws it.
TEST(StarField, SharedColourObjectsDrawWhatEachStarsOwnDraw) {
    const StarColourTable table = BuildStarColourTable();
    for (const bool starchart : {false, true}) {
        for (const double label : {1.0, 100.0, 291.0}) {
            gfx::Handle bitmaps[2], dcs[2];
            for (int k = 0; k < 2; ++k) {
                bitmaps[k] = gfx::CreateBitmap(60, 40);
                dcs[k] = gfx::CreateMemoryDc();
                gfx::Select(dcs[k], bitmaps[k]);
            }
            {
                StarColourObjects shared(table);
                StarStyle own{true, starchart, label, &table};
                StarStyle kept = own;
                kept.objects = &shared;
                int x = 0;
                for (int starClass = 0; starClass <= 8; ++starClass) {
                    for (const int colour : {0, 3, 6, 7, 9}) {
                        for (const gfx::Point at : {gfx::Point{30, 20}, gfx::Point{0, 0}, gfx::Point{59, 39}}) {
                            const int px = at.x == 30 ? 3 + (x++ % 9) * 6 : at.x, py = at.y == 20 ? 6 + (x % 5) * 7 : at.y;
                            DrawStar(dcs[0], own, px, py, starClass, colour);
                            DrawStar(dcs[1], kept, px, py, starClass, colour);
                        }
                    }
                }
            }
            EXPECT_EQ(CountDifferences(*gfx::DcSurface(dcs[0]), *gfx::DcSurface(dcs[1])), 0)
                << "starchart " << starchart << " label " << label;
            for (int k = 0; k < 2; ++k) {
                gfx::DeleteDc(dcs[k]);
                gfx::DeleteObject(bitmaps[k]);
            }
        }
    }
}

}  // namespace
