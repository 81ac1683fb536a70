#include "engine/json_number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int kSignificantDigits = 15;
// Beneath this the spacing of doubles is no longer a fixed share of their size.
constexpr double kSmallestNormal = std::numeric_limits<double>::min();

// The slow, general way: correctly rounded to fifteen digits by the library.
void AppendRounded(std::string& out, double value) {
    char text[32];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, kSignificantDigits);
    out.append(text, written.ptr);
}

// %g's layout of the significant digits d1 d2 ... dn (trailing zeros gone) with d1 in
// the place 10^exponent: plain when -4 <= exponent < 15, else d1.d2...dne±XX.
void AppendLaidOut(std::string& out, bool negative, const char* digits, int count, int exponent) {
    if (negative) out += '-';
    if (exponent >= -4 && exponent < kSignificantDigits) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out.append(digits, static_cast<std::size_t>(count));
            return;
        }
        const int whole = exponent + 1;
        if (count <= whole) {
            out.append(digits, static_cast<std::size_t>(count));
            out.append(static_cast<std::size_t>(whole - count), '0');
            return;
        }
        out.append(digits, static_cast<std::size_t>(whole));
        out += '.';
        out.append(digits + whole, static_cast<std::size_t>(count - whole));
        return;
    }
    out += digits[0];
    if (count > 1) {
        out += '.';
        out.append(digits + 1, static_cast<std::size_t>(count - 1));
    }
    out += 'e';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    char text[8];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, magnitude);
    out.append(text, written.ptr);
}

}  // namespace

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value != 0.0 && std::abs(value) < kSmallestNormal) {
        AppendRounded(out, value);
        return;
    }
    // The shortest digits that read back as the value are quick to find, and lie within
    // half a unit in the last place of the value: under 0.11 of a unit of the fifteenth
    // digit. With fifteen digits or fewer they are the value rounded to fifteen; with
    // more, rounding them rounds the value the same way unless they lie that close to a
    // halfway point, which is left to the library.
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const char* at = text;
    const bool negative = *at == '-';
    if (negative) ++at;
    char digits[24];
    int count = 0;
    for (; at < written.ptr && *at != 'e'; ++at)
        if (*at != '.') digits[count++] = *at;
    int exponent = 0;
    ++at;  // 'e'
    const bool negativeExponent = *at == '-';
    std::from_chars(at + 1, written.ptr, exponent);
    if (negativeExponent) exponent = -exponent;

    if (count > kSignificantDigits) {
        // The digits past the fifteenth as hundredths of its unit.
        const int tail = (digits[kSignificantDigits] - '0') * 10 +
                         (count > kSignificantDigits + 1 ? digits[kSignificantDigits + 1] - '0' : 0);
        constexpr int kHalfway = 50, kMargin = 11;
        if (tail >= kHalfway - kMargin && tail <= kHalfway + kMargin) {
            AppendRounded(out, value);
            return;
        }
        count = kSignificantDigits;
        if (tail > kHalfway) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits[0] = '1';
                count = 1;
                ++exponent;
            }
        }
    }
    while (count > 1 && digits[count - 1] == '0') --count;
    AppendLaidOut(out, negative, digits, count, exponent);
}
