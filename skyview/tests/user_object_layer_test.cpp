#include <gtest/gtest.h>

#include "engine/coordinates.h"
#include "engine/numeric.h"
#include "sky_test_support.h"

namespace {

// What the layer adds to the frame centred on (rightAscension, declination): the pixels that
// differ from the same frame without user objects.
int UserObjectPixelsAround(SkyFixture& sky, double rightAscension, double declination) {
    const Horizontal place = EquatorialToHorizontal(sky.view.scene.time, rightAscension, declination);
    sky.Centre(ToDegrees(place.altitude), ToDegrees(place.azimuth));
    const gfx::Surface with = sky.Render();
    UserObjects& objects = sky.view.scene.catalogue.userObjects;
    const bool available = objects.available;
    objects.available = false;
    const gfx::Surface without = sky.Render();
    objects.available = available;
    return CountDifferences(with, without);
}

// A file with a bad line still shows its good objects, and only those: the places no object
// was read into draw nothing.
TEST(UserObjectLayer, TheObjectsReadAreDrawnAndTheSkippedLineReported) {
    SkyFixture sky(Clock(2026, 8, 15, 22), 51.5, BareSky);
    platform::testing::WriteHostFile(sky.folder.path() / "Windows" / "nx-user.txt",
                                     "Albireo 19.512 27.96\nBroken 19.7 north\nVega 18.6156 38.7837\n");
    // Started again, as the program starts with the file in place.
    DestroySkyView(sky.view);
    platform::Random random(1);
    const std::vector<std::string> messages =
        ConstructSkyView(sky.view, sky.settings, sky.windowDc, sky.device, Clock(2026, 8, 15, 22), random);
    InitialUpdate(sky.view, sky.settings);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].substr(0, messages[0].find("Each object")),
              "\\Windows\\nx-user.txt: 1 line skipped.\n"
              "line 2 skipped: \"north\" is not a declination in degrees from -90 to 90\n");
    ASSERT_EQ(sky.view.scene.catalogue.userObjects.count, 2);

    EXPECT_GT(UserObjectPixelsAround(sky, 19.512, 27.96), 0);
    EXPECT_GT(UserObjectPixelsAround(sky, 18.6156, 38.7837), 0);
    EXPECT_EQ(UserObjectPixelsAround(sky, 0.0, 0.0), 0);  // where an empty record would sit
}

}  // namespace
