/*
 * Tests the handle table and per-DC state through the fixture's white 24 by 16 memory DC:
 * selection returning the previous object of each kind, and refusal of stale, wrong-kind and
 * made-up handles. It also covers undeletable stock objects, drawing after deleting selected
 * objects, surface DCs bound to one bitmap, setters returning old values, device capabilities
 * driven by global display settings, and DeviceArea combining origin, clip and surface size.
 */
#include <gtest/gtest.h>

#include "platform/gfx/tests/draw_fixture.h"

using namespace gfx;

namespace {

class HandlesTest : public DrawFixture {};

TEST_F(HandlesTest, SelectReturnsThePreviousObjectOfTheSameKind) {
    Handle pen = CreatePen(2, kRed);
    Handle brush = CreateBrush(kBlue);
    // A fresh memory DC starts with the black pen and the white brush.
    EXPECT_EQ(Select(dc, pen), StockObject(Stock::BlackPen));
    EXPECT_EQ(Select(dc, brush), StockObject(Stock::WhiteBrush));
    EXPECT_EQ(SelectedObject(dc, ObjectKind::Pen), pen);
    EXPECT_EQ(Select(dc, StockObject(Stock::NullPen)), pen);
    // Selecting the bitmap that is already selected returns that same bitmap.
    EXPECT_EQ(Select(dc, bitmap), bitmap) << "the same bitmap again";
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST_F(HandlesTest, StaleWrongKindAndMadeUpHandlesAreRefused) {
    Handle pen = CreatePen(1, kRed);
    ASSERT_EQ(GetObjectKind(pen), ObjectKind::Pen);
    ASSERT_TRUE(DeleteObject(pen));
    Handle next = CreatePen(1, kBlue);  // may reuse the slot, never the handle
    EXPECT_NE(next, pen);
    EXPECT_EQ(GetObjectKind(pen), ObjectKind::None);
    EXPECT_FALSE(DeleteObject(pen));

    // The list holds the deleted pen, zero, negative and large values, and the live DC handle
    // altered by one bit or by one. None of them is a live handle, so every call below must refuse
    // it.
    const Handle bad[] = {pen, 0, -1, 1, 0x7FFFFFFF, dc ^ 0x00100000, dc + 1};
    for (Handle h : bad) {
        SCOPED_TRACE(h);
        EXPECT_EQ(Select(dc, h), kNoHandle);
        EXPECT_EQ(SetTextColour(h, kRed), kInvalidColour);
        EXPECT_FALSE(DrawRectangle(h, Rect{0, 0, 3, 3}));
        EXPECT_EQ(GetPixel(h, 0, 0), kInvalidColour);
        EXPECT_FALSE(DeleteDc(h));
    }
    EXPECT_EQ(Select(dc, dc), kNoHandle) << "a DC cannot be selected";
    EXPECT_FALSE(DeleteObject(dc)) << "DCs are freed with DeleteDc";
    EXPECT_FALSE(DeleteDc(bitmap));
    EXPECT_EQ(SelectedObject(dc, ObjectKind::Pen), StockObject(Stock::BlackPen)) << "nothing half-applied";
    DeleteObject(next);
}

TEST_F(HandlesTest, StockObjectsCannotBeDeleted) {
    for (Stock s : {Stock::BlackPen, Stock::WhitePen, Stock::NullPen, Stock::WhiteBrush, Stock::BlackBrush,
                    Stock::NullBrush}) {
        Handle h = StockObject(s);
        EXPECT_FALSE(DeleteObject(h));
        EXPECT_NE(GetObjectKind(h), ObjectKind::None);
    }
}

TEST_F(HandlesTest, DeletingSelectedObjectsLeavesTheDcUsable) {
    Handle pen = CreatePen(1, kRed);
    Handle brush = CreateBrush(kBlue);
    Select(dc, pen);
    Select(dc, brush);
    ASSERT_TRUE(DeleteObject(pen));
    ASSERT_TRUE(DeleteObject(brush));
    ASSERT_TRUE(DeleteObject(bitmap));
    // The DC still draws with the deleted pen's red outline and the deleted brush's blue fill onto
    // the deleted bitmap's pixels.
    EXPECT_TRUE(DrawRectangle(dc, Rect{0, 0, 3, 3}));
    EXPECT_EQ(GetPixel(dc, 0, 0), kRed);
    EXPECT_EQ(GetPixel(dc, 1, 1), kBlue);
    // This keeps TearDown from passing an already deleted handle to DeleteObject.
    bitmap = kNoHandle;
}

TEST_F(HandlesTest, SurfaceDcKeepsItsBitmap) {
    Handle screen = CreateBitmap(4, 4);
    Handle sdc = CreateSurfaceDc(screen);
    ASSERT_NE(sdc, kNoHandle);
    // A surface DC stays bound to the bitmap it was created with, so selecting another is refused.
    EXPECT_EQ(Select(sdc, bitmap), kNoHandle);
    EXPECT_EQ(DcSurface(sdc), BitmapSurface(screen));
    EXPECT_EQ(CreateSurfaceDc(CreatePen(1, kRed)), kNoHandle);
    DeleteDc(sdc);
    DeleteObject(screen);
}

TEST_F(HandlesTest, DcStateSettersReturnPreviousValues) {
    // The first values returned show the defaults: black text, white background, opaque mode, and
    // the position at (0, 0).
    EXPECT_EQ(SetTextColour(dc, kRed), kBlack);
    EXPECT_EQ(SetTextColour(dc, kBlue), kRed);
    EXPECT_EQ(SetBackgroundColour(dc, kRed), kWhite);
    EXPECT_EQ(SetBackgroundMode(dc, BackgroundMode::Transparent), BackgroundMode::Opaque);
    EXPECT_EQ(GetBackgroundMode(dc), BackgroundMode::Transparent);
    EXPECT_EQ(MoveTo(dc, 3, 4), (Point{0, 0}));
    EXPECT_EQ(MoveTo(dc, 0, 0), (Point{3, 4}));
}

// The DC reports the global display settings, not the bitmap's format, while width and height come
// from the 24 by 16 surface.
TEST_F(HandlesTest, DeviceCapabilitiesFollowTheDisplaySettings) {
    EXPECT_EQ(GetDeviceCapability(dc, DeviceCapability::BitsPerPixel), 16);
    EXPECT_TRUE(GetDeviceCapability(dc, DeviceCapability::RasterCaps) & kRasterCanStretch);
    EXPECT_EQ(GetDeviceCapability(dc, DeviceCapability::Width), 24);
    EXPECT_EQ(GetDeviceCapability(dc, DeviceCapability::Height), 16);
    SetDisplayBitsPerPixel(4);
    SetDisplayCanStretch(false);
    EXPECT_EQ(GetDeviceCapability(dc, DeviceCapability::BitsPerPixel), 4);
    EXPECT_FALSE(GetDeviceCapability(dc, DeviceCapability::RasterCaps) & kRasterCanStretch);
    // The global settings are restored so later tests see the defaults again.
    SetDisplayBitsPerPixel(16);
    SetDisplayCanStretch(true);
    EXPECT_EQ(GetDeviceCapability(0, DeviceCapability::BitsPerPixel), -1);
}

// A child window's DC on its top-level surface: drawing lands offset and clipped.
TEST_F(HandlesTest, DeviceAreaFollowsOriginClipAndSurface) {
    EXPECT_EQ(DeviceArea(dc, Rect{0, 0, 10, 10}), (Rect{0, 0, 10, 10}));
    SetOrigin(dc, Point{5, 3});
    EXPECT_EQ(DeviceArea(dc, Rect{0, 0, 100, 100}), (Rect{5, 3, 24, 16})) << "the surface is 24 by 16";
    const Rect clip{6, 4, 12, 9};
    SetClipRect(dc, &clip);
    EXPECT_EQ(DeviceArea(dc, Rect{0, 0, 4, 4}), (Rect{6, 4, 9, 7}));
    EXPECT_EQ(DeviceArea(0, Rect{0, 0, 4, 4}), (Rect{}));
}

}  // namespace
