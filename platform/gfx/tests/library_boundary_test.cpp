/*
 * Loads a test library at run time and calls its exported functions with handles made by the
 * program. This checks that drawing on a DC and looking up drawing-context objects reach the same
 * state on both sides. The fixture opens the library after the base SetUp and closes it before the
 * base TearDown.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "platform/gfx/drawing_context_object.h"
#include "platform/gfx/tests/draw_fixture.h"

using namespace gfx;

namespace {

// The drawing layer is one shared library, so a library loaded at run time sees
// the same handle table and drawing-context objects as the program.
class LibraryBoundaryTest : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        // RTLD_NOW resolves every symbol at load time, so an unresolved one fails here rather than
        // mid-test.
        plugin = dlopen(GFX_TEST_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(plugin, nullptr) << dlerror();
    }
    void TearDown() override {
        if (plugin) dlclose(plugin);
        DrawFixture::TearDown();
    }
    template <class F>
    F* Function(const char* name) {
        // dlsym yields null for a missing name; each test asserts non-null before calling.
        return reinterpret_cast<F*>(dlsym(plugin, name));
    }
    void* plugin = nullptr;
};

TEST_F(LibraryBoundaryTest, LoadedLibraryDrawsThroughTheProgramsHandles) {
    auto* fill = Function<bool(int, int, unsigned)>("PluginFillBox");
    ASSERT_NE(fill, nullptr);
    ASSERT_TRUE(fill(dc, 3, kRed));
    EXPECT_EQ(InkBox(), (Rect{0, 0, 3, 3}));
    EXPECT_EQ(GetPixel(dc, 2, 2), kRed);
    EXPECT_FALSE(fill(dc + 1, 3, kRed)) << "a made-up handle is refused there too";
}

TEST_F(LibraryBoundaryTest, DrawingContextObjectsCarryTheHandleInTheirSecondWord) {
    auto* handleOf = Function<int(int)>("PluginHandleOfObject");
    ASSERT_NE(handleOf, nullptr);
    DrawingContextObjectId id = RegisterDrawingContextObject(dc);
    ASSERT_NE(id, 0);
    EXPECT_EQ(handleOf(id), dc);
    const auto* object = FindDrawingContextObject(id);
    ASSERT_NE(object, nullptr);
    // The second 32-bit word of the object holds the DC handle, and the library reads it from
    // there.
    EXPECT_EQ(reinterpret_cast<const int32_t*>(object)[1], dc);
    ReleaseDrawingContextObject(id);
    // Once released, the id no longer resolves in the library either.
    EXPECT_EQ(handleOf(id), 0);
    EXPECT_EQ(FindDrawingContextObject(id), nullptr);
    EXPECT_EQ(handleOf(0), 0);
}

}  // namespace
