/*
 * Reduces an image to an indexed palette by median cut, then refines the palette by a few rounds
 * of k-means. Black is reserved as entry 0: black pixels are left out of the counts, always get
 * index 0, and entry 0 is never moved. Boxes of distinct colours are split until there are colours
 * - 1 of them, and each box's weighted mean becomes an entry before refinement.
 */
#include "tools/bitmaps/palette_quantiser.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <map>
#include <stdexcept>

namespace bitmaps {
namespace {

constexpr int kRefinementRounds = 6;

struct WeightedColour {
  std::array<int, 3> rgb;
  int count;
};

using Box = std::vector<WeightedColour>;

int ChannelRange(const Box& box, int channel) {
  int lo = 255, hi = 0;
  for (const auto& c : box) {
    lo = std::min(lo, c.rgb[size_t(channel)]);
    hi = std::max(hi, c.rgb[size_t(channel)]);
  }
  return hi - lo;
}

// Ties keep the earlier channel, in the order red, green, blue.
int WidestChannel(const Box& box) {
  int best = 0;
  for (int ch = 1; ch < 3; ++ch)
    if (ChannelRange(box, ch) > ChannelRange(box, best)) best = ch;
  return best;
}

long Population(const Box& box) {
  long n = 0;
  for (const auto& c : box) n += c.count;
  return n;
}

// Splits the box at the weighted median of its widest channel.
std::pair<Box, Box> Split(Box box) {
  const int ch = WidestChannel(box);
  std::sort(box.begin(), box.end(), [ch](const auto& a, const auto& b) { return a.rgb[size_t(ch)] < b.rgb[size_t(ch)]; });
  const long half = Population(box) / 2;
  long seen = 0;
  // Example: counts 5, 1, 1, 1 give a population of 8 and a half of 4; the first colour alone
  // brings seen to 5, so cut = 1 and the halves are {5} and {1, 1, 1}.
  size_t cut = 1;
  for (; cut < box.size(); ++cut) {
    seen += box[cut - 1].count;
    if (seen >= half) break;
  }
  // Keeps both halves non-empty; this needs at least two colours, which the caller checks before
  // splitting.
  cut = std::clamp<size_t>(cut, 1, box.size() - 1);
  return {Box(box.begin(), box.begin() + ptrdiff_t(cut)), Box(box.begin() + ptrdiff_t(cut), box.end())};
}

std::array<double, 3> MeanOf(const Box& box) {
  std::array<double, 3> sum = {0, 0, 0};
  long n = 0;
  for (const auto& c : box) {
    for (size_t ch = 0; ch < 3; ++ch) sum[ch] += double(c.rgb[ch]) * c.count;
    n += c.count;
  }
  // std::max keeps a box with no pixels from dividing by zero.
  for (auto& s : sum) s /= double(std::max(n, 1L));
  return sum;
}

Rgb8 ToRgb(const std::array<double, 3>& v) {
  auto ch = [](double x) { return uint8_t(std::clamp(std::lround(x), 0L, 255L)); };
  return {ch(v[0]), ch(v[1]), ch(v[2])};
}

int DistanceSquared(const Rgb8& a, const std::array<int, 3>& b) {
  const int dr = a.r - b[0], dg = a.g - b[1], db = a.b - b[2];
  // Weighted towards green, to which the eye is most sensitive.
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

size_t Nearest(const std::vector<Rgb8>& palette, const std::array<int, 3>& rgb) {
  size_t best = 0;
  // The palette is never empty here, since entry 0 is always black.
  int bestDistance = DistanceSquared(palette[0], rgb);
  for (size_t i = 1; i < palette.size(); ++i) {
    const int d = DistanceSquared(palette[i], rgb);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

}  // namespace

IndexedImage Quantise(const Image& image, int colours) {
  if (colours < 2 || colours > 256) throw std::invalid_argument("palette size must be 2 to 256");
  std::map<std::array<int, 3>, int> counts;
  for (const Rgb8& p : image.pixels)
    if (!(p == Rgb8{})) ++counts[{p.r, p.g, p.b}];
  Box all;
  for (const auto& [rgb, n] : counts) all.push_back({rgb, n});

  std::vector<Box> boxes;
  if (!all.empty()) boxes.push_back(all);
  // Stops at colours - 1 boxes because black takes the remaining entry.
  while (int(boxes.size()) < colours - 1) {
    // Split the box that spans most colour, weighted by how many pixels it holds.
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      auto score = [](const Box& x) {
        // Single-colour boxes score -1, so they are never chosen while a splittable box remains;
        // e.g. a widest range of 100 over 16 pixels scores 100 * 4 = 400.
        return x.size() < 2 ? -1.0 : double(ChannelRange(x, WidestChannel(x))) * std::sqrt(double(Population(x)));
      };
      return score(a) < score(b);
    });
    // Stops early when every box holds one colour, giving fewer than `colours` entries; an
    // all-black image has no boxes at all.
    if (widest == boxes.end() || widest->size() < 2) break;
    auto [a, b] = Split(std::move(*widest));
    *widest = std::move(a);
    boxes.push_back(std::move(b));
  }

  std::vector<Rgb8> palette = {Rgb8{}};
  for (const Box& box : boxes) palette.push_back(ToRgb(MeanOf(box)));

  // Move each entry (except black) to the mean of the colours nearest to it.
  for (int round = 0; round < kRefinementRounds; ++round) {
    std::vector<std::array<double, 3>> sums(palette.size(), {0, 0, 0});
    std::vector<long> members(palette.size(), 0);
    // Refinement runs over distinct colours weighted by their counts, not over individual pixels.
    for (const auto& c : all) {
      const size_t i = Nearest(palette, c.rgb);
      for (size_t ch = 0; ch < 3; ++ch) sums[i][ch] += double(c.rgb[ch]) * c.count;
      members[i] += c.count;
    }
    for (size_t i = 1; i < palette.size(); ++i)
      if (members[i] > 0) {
        for (auto& s : sums[i]) s /= double(members[i]);
        palette[i] = ToRgb(sums[i]);
      }
  }

  // The palette holds black plus one entry per box, so at most `colours` entries.
  IndexedImage out{image.width, image.height, {}, palette};
  out.indices.reserve(image.pixels.size());
  for (const Rgb8& p : image.pixels)
    out.indices.push_back(p == Rgb8{} ? 0 : uint8_t(Nearest(palette, {p.r, p.g, p.b})));
  return out;
}

}  // namespace bitmaps
