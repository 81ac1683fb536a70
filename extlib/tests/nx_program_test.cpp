// The program's calls into the extension library, seen through the call log of
// the test builds while noctaris renders a frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ProgramCalls : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("nx_program_" + std::to_string(getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "device");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Renders one frame with the given library build ("" for the shipped one)
    // and returns the calls it logged, one per line.
    std::string RenderWith(const std::string& build, const std::string& settings) {
        fs::path log = folder_ / "calls.log";
        fs::remove(log);
        std::string libraryPath = std::string(NX_LIBRARY_DIR) + (build.empty() ? "" : "/nx-" + build);
        std::string command = "LD_LIBRARY_PATH='" + libraryPath + "' NX_CALL_LOG='" + log.string() + "' '" +
                              NOCTARIS_PROGRAM + "' --headless --device-root '" + (folder_ / "device").string() +
                              "' --clock '2026-03-20 22:00:00' " + settings + " --render '" +
                              (folder_ / "frame.png").string() + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_TRUE(fs::exists(folder_ / "frame.png"));
        std::ifstream in(log);
        std::stringstream calls;
        calls << in.rdbuf();
        return calls.str();
    }

    fs::path folder_;
};

TEST_F(ProgramCalls, ExternalObjectsAreComputedAndDrawnOnlyWhenSwitchedOn) {
    std::string on = RenderWith("external", "--set externalObjects=1 --set latitude=40.5 --set longitude=-3.75");
    EXPECT_NE(on.find("NxInit "), std::string::npos) << on;
    // Computed for the local Julian date and the observer's place, then drawn.
    EXPECT_NE(on.find("CalculateExternal 2461120.41666"), std::string::npos) << on;
    EXPECT_NE(on.find(" 40.5 -3.75"), std::string::npos) << on;
    EXPECT_NE(on.find("DrawExternal"), std::string::npos) << on;
    EXPECT_LT(on.find("CalculateExternal"), on.find("DrawExternal"));
    // The library is shut down as the very last step of the exit.
    EXPECT_EQ(on.substr(on.rfind('\n', on.size() - 2) + 1), "NxDestroy\n") << on;

    std::string off = RenderWith("external", "--set externalObjects=0");
    EXPECT_NE(off.find("NxInit "), std::string::npos) << off;
    EXPECT_EQ(off.find("CalculateExternal"), std::string::npos) << off;
    EXPECT_EQ(off.find("DrawExternal"), std::string::npos) << off;
}

TEST_F(ProgramCalls, ALibraryWithoutExternalObjectsIsNeverAskedToDrawThem) {
    std::string calls = RenderWith("pictures", "--set externalObjects=1");
    EXPECT_NE(calls.find("NxInit "), std::string::npos) << calls;
    EXPECT_EQ(calls.find("CalculateExternal"), std::string::npos) << calls;
    EXPECT_EQ(calls.find("DrawExternal"), std::string::npos) << calls;
}

}  // namespace
