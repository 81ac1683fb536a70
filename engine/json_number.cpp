#include "engine/json_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <optional>

namespace {

constexpr int kSignificantDigits = 15;

// The slow, general way: correctly rounded to fifteen digits by the library.
void AppendRounded(std::string& out, double value) {
    char text[32];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, kSignificantDigits);
    out.append(text, static_cast<std::size_t>(written.ptr - text));
}

// %g's layout of the significant digits d1 d2 ... dn (trailing zeros gone) with d1 in
// the place 10^exponent: plain when -4 <= exponent < 15, else d1.d2...dne±XX. Written
// from `at` on (at most 24 characters); returns the end.
char* LaidOut(char* at, bool negative, const char* digits, int count, int exponent) {
    auto copy = [&at](const char* from, int length) { at = std::copy_n(from, length, at); };
    auto zeros = [&at](int length) { at = std::fill_n(at, length, '0'); };
    if (negative) *at++ = '-';
    if (exponent >= -4 && exponent < kSignificantDigits) {
        if (exponent < 0) {
            *at++ = '0';
            *at++ = '.';
            zeros(-exponent - 1);
            copy(digits, count);
            return at;
        }
        const int whole = exponent + 1;
        if (count <= whole) {
            copy(digits, count);
            zeros(whole - count);
            return at;
        }
        copy(digits, whole);
        *at++ = '.';
        copy(digits + whole, count - whole);
        return at;
    }
    *at++ = digits[0];
    if (count > 1) {
        *at++ = '.';
        copy(digits + 1, count - 1);
    }
    *at++ = 'e';
    *at++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *at++ = '0';
    return std::to_chars(at, at + 3, magnitude).ptr;
}

// A value rounded to fifteen significant digits: `digits` in [10^14, 10^15), the first
// of them in the place 10^exponent.
struct FifteenDigits {
    std::uint64_t digits;
    int exponent;
};

constexpr int kMantissaBits = 52;
constexpr std::uint64_t kFirstFifteenDigitNumber = 100'000'000'000'000;  // 10^14
// The decimal exponents worked out exactly in 128 bits below: the value times 10^(14 -
// exponent) (at most 10^21) times the 53-bit mantissa stays under 2^128.
constexpr int kLowestExactExponent = -7;
constexpr int kHighestExactExponent = 13;

constexpr std::array<unsigned __int128, 22> PowersOfTen() {
    std::array<unsigned __int128, 22> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}
constexpr std::array<unsigned __int128, 22> kPowersOfTen = PowersOfTen();

// mantissa * 2^-shift * 10^scale rounded to a whole number, halfway to even as printf
// rounds; exact, as every step is a whole number in 128 bits.
std::uint64_t RoundedScaled(std::uint64_t mantissa, int shift, int scale) {
    const unsigned __int128 product = mantissa * kPowersOfTen[static_cast<std::size_t>(scale)];
    const unsigned __int128 one = 1;
    std::uint64_t whole = static_cast<std::uint64_t>(product >> shift);
    const unsigned __int128 rest = product & ((one << shift) - 1);
    const unsigned __int128 half = one << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    return whole;
}

// The fifteen digits of a normal double between 10^-7 and 10^14 found with whole
// numbers only; nothing for any other value, which the library rounds.
std::optional<FifteenDigits> RoundToFifteenDigits(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biasedExponent = static_cast<int>((bits >> kMantissaBits) & 0x7ff);
    if (biasedExponent == 0) return std::nullopt;
    const std::uint64_t hiddenBit = std::uint64_t{1} << kMantissaBits;
    const std::uint64_t mantissa = (bits & (hiddenBit - 1)) | hiddenBit;
    const int shift = 1075 - biasedExponent;  // |value| = mantissa * 2^-shift
    // floor(log10 2^(52 - shift)): the decimal exponent, or one below it.
    constexpr int kLog10Of2Times2To18 = 78913;
    int exponent = ((kMantissaBits - shift) * kLog10Of2Times2To18) >> 18;
    if (exponent < kLowestExactExponent || exponent > kHighestExactExponent) return std::nullopt;
    std::uint64_t digits = RoundedScaled(mantissa, shift, kSignificantDigits - 1 - exponent);
    if (digits >= 10 * kFirstFifteenDigitNumber) {
        ++exponent;
        digits = RoundedScaled(mantissa, shift, kSignificantDigits - 1 - exponent);
    }
    // Rounding up 999...9 gives the next power of ten.
    if (digits == 10 * kFirstFifteenDigitNumber) {
        digits = kFirstFifteenDigitNumber;
        ++exponent;
    }
    return FifteenDigits{digits, exponent};
}

constexpr std::array<char, 200> DigitPairs() {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}
constexpr std::array<char, 200> kDigitPairs = DigitPairs();

// The last 2 * pairs digits of `value`, written two at a time backwards from `end`.
void WriteDigitPairs(char* end, std::uint32_t value, int pairs) {
    for (int i = 0; i < pairs; ++i) {
        end -= 2;
        std::copy_n(kDigitPairs.data() + 2 * (value % 100), 2, end);
        value /= 100;
    }
}

// The fifteen digits of a number in [10^14, 10^15): seven in 32 bits, then eight.
void WriteFifteenDigits(char (&text)[kSignificantDigits], std::uint64_t digits) {
    constexpr std::uint64_t kLastEight = 100'000'000;
    const auto first = static_cast<std::uint32_t>(digits / kLastEight);
    WriteDigitPairs(text + kSignificantDigits, static_cast<std::uint32_t>(digits % kLastEight), 4);
    WriteDigitPairs(text + 7, first, 3);
    text[0] = static_cast<char>('0' + first / 1'000'000);
}

}  // namespace

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0.0) {
        out += std::signbit(value) ? "-0" : "0";
        return;
    }
    const std::optional<FifteenDigits> digits = RoundToFifteenDigits(value);
    if (!digits) {
        AppendRounded(out, value);
        return;
    }
    char text[kSignificantDigits];
    WriteFifteenDigits(text, digits->digits);
    int count = kSignificantDigits;
    while (count > 1 && text[count - 1] == '0') --count;
    char laidOut[24];
    const char* end = LaidOut(laidOut, value < 0.0, text, count, digits->exponent);
    out.append(laidOut, static_cast<std::size_t>(end - laidOut));
}
