// Loading and saving a large registry file: many values in one key, and many sibling keys.
// Both must stay well under a second at 100,000 entries.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/registry.h"

namespace {

// A host folder for one benchmark, removed when it ends.
class BenchFolder {
public:
    // If mkdtemp fails, path_ stays empty and the destructor then removes nothing.
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "noctaris-registry-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Names in no particular order, so that the reader cannot rely on sorted input.
std::string ScrambledName(const char* stem, long i) {
    // Spreads names out of order. For example, i = 1 gives stem7919 and i = 127 gives 1005713 %
    // 1000003 = 5710, so a later entry sorts before an earlier one. 1000003 is prime and 7919 is
    // not a multiple of it, so every i below 1000003 gets a distinct name.
    return stem + std::to_string((i * 7919) % 1000003);
}

std::string ManyValuesText(long count) {
    // After the header line, every value goes under this single key, each a dword of 0x2a.
    std::string text = "noctaris-registry 1\nkey \"HKEY_LOCAL_MACHINE\\Software\\Many\"\n";
    for (long i = 0; i < count; ++i) text += "value \"" + ScrambledName("Value", i) + "\" dword 0x0000002a\n";
    return text;
}

std::string ManyKeysText(long count) {
    std::string text = "noctaris-registry 1\n";
    // Each entry is its own sibling key holding one value with an empty name and the string "x".
    for (long i = 0; i < count; ++i)
        text += "key \"HKEY_LOCAL_MACHINE\\Software\\Many\\" + ScrambledName("Key", i) + "\"\nvalue \"\" string \"x\"\n";
    return text;
}

void WriteFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

void LoadRegistry(benchmark::State& state, std::string (*make)(long)) {
    BenchFolder folder;
    const std::filesystem::path file = folder.path() / "registry.txt";
    const std::string text = make(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // The timer is paused around the write, so each timed Open reads the same full text and
        // the file writing itself is not measured.
        WriteFile(file, text);  // a failed load moves the file aside
        state.ResumeTiming();
        platform::Registry registry = platform::Registry::Open(file);
        // A non-empty LoadProblem marks the run as an error and passes its text on.
        if (!registry.LoadProblem().empty()) state.SkipWithError(registry.LoadProblem().c_str());
        // Keeps the loaded registry from being optimised away.
        benchmark::DoNotOptimize(registry);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SaveRegistry(benchmark::State& state, std::string (*make)(long)) {
    BenchFolder folder;
    const std::filesystem::path file = folder.path() / "registry.txt";
    // The file is written and loaded once, before the loop, so only Save is inside the timed loop.
    WriteFile(file, make(state.range(0)));
    platform::Registry registry = platform::Registry::Open(file);
    if (!registry.LoadProblem().empty()) state.SkipWithError(registry.LoadProblem().c_str());
    for (auto _ : state) {
        if (!registry.Save()) state.SkipWithError("save failed");
    }
    // Each pass handles state.range(0) entries, so the rate is entries per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LoadManyValues(benchmark::State& state) { LoadRegistry(state, ManyValuesText); }
void BM_LoadManyKeys(benchmark::State& state) { LoadRegistry(state, ManyKeysText); }
void BM_SaveManyValues(benchmark::State& state) { SaveRegistry(state, ManyValuesText); }
void BM_SaveManyKeys(benchmark::State& state) { SaveRegistry(state, ManyKeysText); }

// Each argument becomes state.range(0), the entry count handed to the text builder.
BENCHMARK(BM_LoadManyValues)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadManyKeys)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveManyValues)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveManyKeys)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
