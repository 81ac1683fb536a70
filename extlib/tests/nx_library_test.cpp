/*
 * Loads each built variant of the nx extension library with dlopen and checks it from outside, the
 * way the program binds it: every decorated export resolves, and the version and the four
 * availability flags match the build. It also checks that drawing, the external-object path, the
 * label rewrite and the call log behave as each build is configured. Library holds one dlopen
 * handle for its lifetime and casts looked-up addresses to the function types declared in nx.h.
 * NxDrawing gives each drawing test a fresh black 241×320 surface with its device context, and
 * counts non-black pixels to tell whether anything was drawn.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "extlib/nx.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/drawing_context_object.h"

namespace {

// The decorated names the program binds at load time.
constexpr const char* kExportNames[] = {
    "_Z6NxIniti",          "_Z9NxDestroyv",           "_Z9NxVersionv",
    "_Z18NxMessierAvailablev", "_Z16NxSolarAvailablev", "_Z18NxStellarAvailablev",
    "_Z19NxExternalAvailablev", "_Z13NxDrawMessieriiiibPDs", "_Z11NxDrawSolariiiib",
    "_Z13NxDrawStellariiiib", "_Z12DrawExternali",      "_Z17CalculateExternalddd",
};

// The handle is closed in the destructor, so function pointers taken through Get must not be used
// after their Library is gone.
class Library {
public:
    explicit Library(const std::string& build) {
        // An empty build name picks the shipped library directly in NX_LIBRARY_DIR; any other,
        // e.g. "pictures", gives NX_LIBRARY_DIR/nx-pictures/libnx.so. RTLD_NOW resolves every
        // symbol at load, so an unresolvable dependency fails here rather than at the first call.
        std::string path = std::string(NX_LIBRARY_DIR) + (build.empty() ? "" : "/nx-" + build) + "/libnx.so";
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        // EXPECT, not ASSERT, since a constructor cannot end the test; a failed load leaves
        // handle_ null, which the destructor then skips.
        EXPECT_NE(handle_, nullptr) << dlerror();
    }
    ~Library() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    template <typename F>
    F* Get(const char* name) {
        // Null when the symbol is absent; the cast only reinterprets the address, so a call
        // through it is correct only when F matches the declaration in nx.h.
        return reinterpret_cast<F*>(dlsym(handle_, name));
    }
    // decltype of the header's own declaration gives exactly the function type the program binds.
    int Version() { return Get<decltype(NxVersion)>("_Z9NxVersionv")(); }
    // All four availability exports have type bool(), so one helper serves them by name.
    bool Available(const char* name) { return Get<bool()>(name)(); }

private:
    void* handle_ = nullptr;
};

// The expected version and availability flags of one build.
struct BuildCase {
    const char* build;
    int version;
    bool messier, solar, stellar, external;
};

TEST(NxLibrary, EveryBuildExportsTheTwelveFunctionsAndReportsItsExtras) {
    // The label build reports Messier objects available, because NxMessierAvailable is true when
    // either pictures or the label rewrite is built in.
    const BuildCase cases[] = {
        {"", 31, false, false, false, false},           // the shipped stub
        {"v29", 29, false, false, false, false},
        {"pictures", 31, true, true, true, false},
        {"external", 31, false, false, false, true},
        {"label", 31, true, false, false, false},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.build);
        Library library(c.build);
        // Looked up as void() only to test presence; nothing is called through that type.
        for (const char* name : kExportNames) EXPECT_NE(library.Get<void()>(name), nullptr) << name;
        EXPECT_EQ(library.Version(), c.version);
        EXPECT_EQ(library.Available("_Z18NxMessierAvailablev"), c.messier);
        EXPECT_EQ(library.Available("_Z16NxSolarAvailablev"), c.solar);
        EXPECT_EQ(library.Available("_Z18NxStellarAvailablev"), c.stellar);
        EXPECT_EQ(library.Available("_Z19NxExternalAvailablev"), c.external);
    }
}

class NxDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // With 241×320, CentredSquare gives side 120 at left 60, top 100, so the checks below look
        // inside the square from (60,100) to (180,220).
        bitmap_ = gfx::CreateBitmap(241, 320, gfx::kBlack);
        dc_ = gfx::CreateSurfaceDc(bitmap_);
    }
    void TearDown() override {
        gfx::DeleteDc(dc_);
        gfx::DeleteObject(bitmap_);
    }
    // The surface starts all black, so zero means nothing was drawn.
    int LitPixels() {
        const gfx::Surface* surface = gfx::DcSurface(dc_);
        int lit = 0;
        for (gfx::Colour c : surface->pixels) lit += c != gfx::kBlack;
        return lit;
    }
    gfx::Handle bitmap_ = gfx::kNoHandle;
    gfx::Handle dc_ = gfx::kNoHandle;
};

TEST_F(NxDrawing, StubDrawsNothing) {
    Library stub("");
    auto drawSolar = stub.Get<decltype(NxDrawSolar)>("_Z11NxDrawSolariiiib");
    auto drawExternal = stub.Get<decltype(DrawExternal)>("_Z12DrawExternali");
    // DrawExternal is given a live identifier; the stub returns false regardless, and the object
    // is released before the pixels are counted.
    gfx::DrawingContextObjectId object = gfx::RegisterDrawingContextObject(dc_);
    EXPECT_FALSE(drawSolar(dc_, 241, 320, 0, true));
    EXPECT_FALSE(drawExternal(object));
    gfx::ReleaseDrawingContextObject(object);
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(NxDrawing, PicturesBuildDrawsTheBodyFromItsStrip) {
    Library pictures("pictures");
    auto drawSolar = pictures.Get<decltype(NxDrawSolar)>("_Z11NxDrawSolariiiib");
    // With picturesOn false, the pictures build returns before drawing anything.
    EXPECT_FALSE(drawSolar(dc_, 241, 320, 0, false));  // pictures switched off
    EXPECT_EQ(LitPixels(), 0);
    // Body 0 is the first 80×80 tile of the strip, stretched into the 120-pixel centred square, so
    // the centre pixel (120,160) lies inside the picture.
    ASSERT_TRUE(drawSolar(dc_, 241, 320, 0, true));
    // The Sun's picture: yellow-white in the middle of the area.
    gfx::Colour centre = gfx::GetPixel(dc_, 120, 160);
    EXPECT_GT(gfx::RedOf(centre), 180);
    EXPECT_GT(gfx::GreenOf(centre), 120);
    EXPECT_LT(gfx::BlueOf(centre), gfx::RedOf(centre));
    EXPECT_GT(LitPixels(), 1000);
    // Body 10 equals kBodyCount, outside 0–9, so it is refused before any bitmap is loaded.
    EXPECT_FALSE(drawSolar(dc_, 241, 320, 10, true));  // no such body
}

TEST_F(NxDrawing, ExternalBuildReachesTheContextThroughTheObject) {
    Library external("external");
    auto calculate = external.Get<decltype(CalculateExternal)>("_Z17CalculateExternalddd");
    auto drawExternal = external.Get<decltype(DrawExternal)>("_Z12DrawExternali");
    // Stores the instant and place in the library's state, which the drawing later captions.
    ASSERT_TRUE(calculate(2461000.5, 51.5, -0.1));
    gfx::DrawingContextObjectId object = gfx::RegisterDrawingContextObject(dc_);
    // No registration here produced this identifier, so the lookup finds no object and nothing is
    // drawn.
    EXPECT_FALSE(drawExternal(object + 1000));  // an unknown object is refused
    EXPECT_EQ(LitPixels(), 0);
    EXPECT_TRUE(drawExternal(object));
    gfx::ReleaseDrawingContextObject(object);
    // Three crosses plus the caption text.
    EXPECT_GT(LitPixels(), 20);
}

TEST(NxLabel, LabelBuildRewritesWithinTheBuffer) {
    Library label("label");
    auto drawMessier = label.Get<decltype(NxDrawMessier)>("_Z13NxDrawMessieriiiibPDs");
    // One element past the label capacity, filled with '#', shows any write beyond
    // kNxLabelCapacity.
    char16_t buffer[kNxLabelCapacity + 1];
    for (char16_t& c : buffer) c = u'#';
    const std::u16string original = u"Messier object: M31";
    std::copy(original.begin(), original.end(), buffer);
    buffer[original.size()] = 0;
    // The label build has pictures off, so it returns before drawing and the device context 0 is
    // never used.
    drawMessier(0, 241, 320, 31, true, buffer);
    EXPECT_EQ(std::u16string(buffer), u"M31 seen through nx");
    EXPECT_EQ(buffer[kNxLabelCapacity], u'#');  // nothing written past the buffer
}

TEST(NxCallLog, TestBuildsRecordTheirCalls) {
    // The process id in the name keeps parallel test processes apart; removing the file first
    // means only this run's lines are read.
    std::filesystem::path log = std::filesystem::temp_directory_path() / ("nx_calls_" + std::to_string(getpid()));
    std::filesystem::remove(log);
    // LogCall reads the variable on each call, so setting it just before the calls is enough.
    setenv("NX_CALL_LOG", log.c_str(), 1);
    {
        Library external("external");
        external.Get<decltype(NxInit)>("_Z6NxIniti")(7);
        external.Get<decltype(CalculateExternal)>("_Z17CalculateExternalddd")(2451545.0, 54.3, 5.5);
    }
    unsetenv("NX_CALL_LOG");
    std::ifstream in(log);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, "NxInit 7");
    // Numbers are printed with %.15g, so 2451545.0 appears as "2451545" with no decimal point.
    EXPECT_EQ(second, "CalculateExternal 2451545 54.3 5.5");
    std::filesystem::remove(log);
}

}  // namespace
