// A help file from outside: whatever it holds, parsing gives a consistent document and
// laying it out at the viewer's width stays on the page, with every run inside its block.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "standins/peghelp/help_fonts.h"
#include "standins/peghelp/help_layout.h"
#include "standins/peghelp/help_parser.h"

namespace {
// The viewer's page on the handheld's screen, beside its scroll bar.
constexpr int kPageWidthPx = 240 - 13;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const help::HelpFonts fonts;
    const help::HelpDocument document =
        help::ParseHelpText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const help::HelpAnchor& anchor : document.anchors) {
        if (anchor.block > document.blocks.size()) std::abort();
    }
    for (const help::HelpBlock& block : document.blocks) {
        for (const help::TextRun& run : block.runs) {
            if (run.text.empty() || run.link >= static_cast<int>(document.links.size())) std::abort();
        }
    }
    const help::HelpLayout layout = help::LayoutHelpDocument(document, kPageWidthPx, fonts);
    if (layout.blockTops.size() != document.blocks.size() + 1) std::abort();
    int previousTop = 0;
    for (const help::PlacedRun& run : layout.runs) {
        if (run.block >= document.blocks.size() || run.lineTop < previousTop || run.x < 0) std::abort();
        if (run.lineTop + run.lineHeight > layout.heightPx) std::abort();
        previousTop = run.lineTop;
    }
    for (const help::HelpAnchor& anchor : document.anchors) {
        if (!help::AnchorTop(layout, document, anchor.name)) std::abort();
    }
    return 0;
}
