// Opening a help file: parsing and laying out pathological texts up to the viewer's size
// limit (tags never closed, one enormous word, an attribute value that never ends) beside
// the shipped user guide.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "standins/peghelp/help_fonts.h"
#include "standins/peghelp/help_layout.h"
#include "standins/peghelp/help_parser.h"

namespace {

// The viewer's page on the handheld's 240-pixel screen, beside its scroll bar.
constexpr int kPageWidthPx = 240 - 13;

std::string Repeated(std::string_view piece, std::size_t totalBytes) {
    std::string text;
    text.reserve(totalBytes);
    while (text.size() + piece.size() <= totalBytes) text += piece;
    return text;
}

void OpenHelpText(benchmark::State& state, const std::string& text) {
    const help::HelpFonts fonts;
    for (auto _ : state) {
        const help::HelpDocument document = help::ParseHelpText(text);
        const help::HelpLayout layout = help::LayoutHelpDocument(document, kPageWidthPx, fonts);
        benchmark::DoNotOptimize(layout.heightPx);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_HelpUnclosedAnchorTags(benchmark::State& state) {
    OpenHelpText(state, Repeated("<a ", 990 * 1000));
}
BENCHMARK(BM_HelpUnclosedAnchorTags)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HelpOneHugeWord(benchmark::State& state) {
    OpenHelpText(state, std::string(help::kMaxHelpTextBytes, 'w'));
}
BENCHMARK(BM_HelpOneHugeWord)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HelpUnterminatedAttribute(benchmark::State& state) {
    OpenHelpText(state, "<a href=\"" + std::string(500 * 1000, 'v'));
}
BENCHMARK(BM_HelpUnterminatedAttribute)->Unit(benchmark::kMillisecond)->Iterations(1);

// Unclosed tags whose every value holds the '>' that would have closed them.
void BM_HelpQuotedClosersNeverClosed(benchmark::State& state) {
    OpenHelpText(state, Repeated("<a x=\">\" ", help::kMaxHelpTextBytes));
}
BENCHMARK(BM_HelpQuotedClosersNeverClosed)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HelpUserGuide(benchmark::State& state) {
    std::ifstream file(NOCTARIS_USER_GUIDE, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    OpenHelpText(state, text.str());
}
BENCHMARK(BM_HelpUserGuide)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
