/*
 * Parses tab-separated lines of star numbers and names into StarName entries. The parse of the
 * embedded file is cached in a static that is built on first use.
 */
#include "engine/star_names.h"

#include <charconv>
#include <string_view>

std::vector<StarName> ParseStarNames(std::string_view text) {
    std::vector<StarName> names;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // With no final newline, the last line takes the rest of the text and the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // The carriage return is stripped, so CRLF files parse the same as LF files.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab + 1 == line.size()) continue;
        int hr = 0;
        const auto [at, error] = std::from_chars(line.data(), line.data() + tab, hr);
        // The whole field before the tab must be a positive decimal: "12a\tX", "0\tX" and "-5\tX"
        // are all skipped.
        if (error != std::errc() || at != line.data() + tab || hr <= 0) continue;
        names.push_back({hr, std::string(line.substr(tab + 1))});
    }
    return names;
}

const std::vector<StarName>& ShippedStarNames() {
    static const std::vector<StarName> names = [] {
        const std::span<const uint8_t> file = ShippedStarNamesFile();
        return ParseStarNames(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    }();
    return names;
}
