// A scripted installation of the NoctarisPro distribution through either channel (the device
// loader library, or the Application Manager the installer starts, waited for to its end), from
// tarvik's start to the application on the device, against copying the setup folder's files onto
// the device with cp in the same run (goal: at most four times as long); and the installation
// with ten file filters against one (goal: at most twice as long). Each iteration starts from a
// freshly provisioned desktop and an empty device, made while the clock is stopped.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kDistribution = DIST_SETUP_FOLDER;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

bool Run(const std::string& command) { return std::system((command + " > /dev/null 2>&1 < /dev/null").c_str()) == 0; }

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The two channels: desktop services of generation 1 load through the device loader library,
// those of generation 2 hand the cabinet to the Application Manager, a program of its own.
enum class Channel { loader = 1, manager = 2 };

// Waits for every program the installer left running (the Application Manager): they are this
// process's children once the installer has ended, as it takes in orphaned descendants.
void WaitForLeftPrograms() {
  while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
  }
}

// A scratch folder with a provisioned desktop kept pristine, copied afresh for each iteration.
class Workbench {
 public:
  explicit Workbench(Channel channel = Channel::loader) {
    std::string pattern = (fs::temp_directory_path() / "noctaris-install-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    const bool loader = channel == Channel::loader;
    ok_ = ::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0 &&
          Run(std::string(TARVIK_PROGRAM) + " --provision --generation " + (loader ? "1 --loader " PPCLOAD_LIBRARY : "2") +
              " --desktop-root " + Quoted(root_ / "pristine"));
    const std::string lastWords = loader ? "Successfully Installed" : "Application Manager will now";
    WriteText(root_ / "install.script", "click 1\nok\nok\nok\nexpect-text " + lastWords + "\nanswer ok\n");
  }
  ~Workbench() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  bool Ok() const { return ok_; }
  const fs::path& Root() const { return root_; }

  // A fresh desktop and an empty device.
  bool Fresh() {
    std::error_code ignored;
    fs::remove_all(root_ / "desktop", ignored);
    fs::remove_all(root_ / "device", ignored);
    fs::create_directories(root_ / "device", ignored);
    return Run("cp -a " + Quoted(root_ / "pristine") + " " + Quoted(root_ / "desktop"));
  }

  // Whether the application stands on the device once the installer, and any program it
  // started, has ended.
  bool Install(const fs::path& setupFolder) const {
    const bool ran = Run("env -u DISPLAY " + std::string(TARVIK_PROGRAM) + " --headless --script " +
                         Quoted(root_ / "install.script") + " --setup-folder " + Quoted(setupFolder) +
                         " --desktop-root " + Quoted(root_ / "desktop") + " --device-root " + Quoted(root_ / "device"));
    WaitForLeftPrograms();
    return ran && fs::exists(root_ / "device" / "Program Files" / "NoctarisPro" / "noctaris.exe");
  }

  // The distribution with `count` file filters: the example filter under as many names, each with
  // its own class identifier and extensions.
  fs::path WithFilters(int count) const {
    const fs::path folder = root_ / ("filters" + std::to_string(count)) / "NoctarisPro";
    fs::create_directories(folder.parent_path());
    Run("cp -a " + Quoted(kDistribution) + " " + Quoted(folder));
    std::string description = ReadText(folder / "Tarvik.tdf");
    const std::string one = "FileFilterCount=1";
    description.replace(description.find(one), one.size(), "FileFilterCount=" + std::to_string(count));
    for (int i = 1; i < count; ++i) {
      const std::string n = std::to_string(i);
      const std::string library = "libnxfilter" + n + ".so";
      fs::copy_file(folder / "libnxfilter.so", folder / library);
      description += "\r\n[Filter" + std::string(i < 10 ? "0" : "") + n + "]\r\nFilterDll=" + library +
                     "\r\nCLSID=5C1E8F3A-7B2D-4E61-9A0C-3D4B6E8F1A" + std::string(i < 10 ? "0" : "") + n +
                     "\r\nHpcDescription=Settings " + n + "\r\nDeskDescription=Settings Text " + n + "\r\nHpcExt=nx" + n +
                     "\r\nDeskExt=nt" + n + "\r\nHpcToDesktop=true\r\n";
    }
    WriteText(folder / "Tarvik.tdf", description);
    return folder;
  }

 private:
  fs::path root_;
  bool ok_ = false;
};

void Installs(benchmark::State& state, Workbench& bench, const fs::path& setupFolder) {
  if (!bench.Ok()) state.SkipWithError("the desktop could not be provisioned");
  for (auto _ : state) {
    state.PauseTiming();
    const bool fresh = bench.Fresh();
    state.ResumeTiming();
    if (!fresh || !bench.Install(setupFolder)) {
      state.SkipWithError("the installation failed");
      break;
    }
  }
}

void ScriptedInstall(benchmark::State& state) {
  Workbench bench(static_cast<Channel>(state.range(0)));
  Installs(state, bench, kDistribution);
}

// The floor: the setup folder's files copied onto the device by cp.
void CopyWithCp(benchmark::State& state) {
  Workbench bench;
  for (auto _ : state) {
    state.PauseTiming();
    const bool fresh = bench.Fresh();
    const fs::path target = bench.Root() / "device" / "Program Files" / "NoctarisPro";
    fs::create_directories(target);
    state.ResumeTiming();
    if (!fresh || !Run("cp -r " + Quoted(kDistribution) + "/. " + Quoted(target))) {
      state.SkipWithError("the copy failed");
      break;
    }
  }
}

void ScriptedInstallWithFilters(benchmark::State& state) {
  Workbench bench;
  Installs(state, bench, bench.WithFilters(static_cast<int>(state.range(0))));
}

BENCHMARK(CopyWithCp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScriptedInstall)->ArgName("channel")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScriptedInstallWithFilters)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
