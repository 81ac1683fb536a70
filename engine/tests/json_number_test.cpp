#include "engine/json_number.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string Printf15g(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::string Appended(double value) {
    std::string out = "[";
    AppendJsonNumber(out, value);
    return out.substr(1);
}

// Every value must come out as printf's %.15g writes it; the quick path through the
// shortest digits must never round differently, even next to a halfway point.
void ExpectAsPrintf(double value) {
    ASSERT_EQ(Appended(value), Printf15g(value)) << std::hexfloat << value;
}

TEST(JsonNumber, NotFiniteIsNull) {
    EXPECT_EQ(Appended(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(Appended(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(Appended(-std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonNumber, LayoutAtTheEdgesOfPlainAndExponentForm) {
    const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, 2461041.5, 2461041.50000116, 1e14, 99999999999999.9,
                             999999999999999.0, 1e15, 1e16, 123456789012345678.0, 1e-4, 0.000123456789012345,
                             9.99999999999999e-5, 1e-5, 1.5e-7, 1e100, -2.5e-300, 1e308, 5e-324,
                             std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                             0.949206531047821f, 361025.75f, 0.2f, 46.4f, 0.1, 0.3, 2.0 / 3.0};
    for (double v : values) {
        ExpectAsPrintf(v);
        ExpectAsPrintf(-v);
    }
}

// Values of 16 digits ending in 5 sit on a halfway point of the fifteenth digit, or next
// to one once they are doubles; and neighbours of powers of ten carry into a new digit.
TEST(JsonNumber, HalfwayPointsAndCarries) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        char text[64];
        const unsigned long long digits = 100000000000000ULL + random() % 900000000000000ULL;
        std::snprintf(text, sizeof text, "%llu5e%d", digits, static_cast<int>(random() % 40) - 30);
        const double halfway = std::strtod(text, nullptr);
        for (double v : {halfway, std::nextafter(halfway, 0.0), std::nextafter(halfway, 1e300)}) ExpectAsPrintf(v);
    }
    for (int exponent = -20; exponent <= 20; ++exponent) {
        const double power = std::pow(10.0, exponent);
        double below = power, above = power;
        for (int step = 0; step < 40; ++step) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e300);
            ExpectAsPrintf(below);
            ExpectAsPrintf(above);
        }
        ExpectAsPrintf(power * 0.999999999999999949);
    }
    // Exact halfway points: a whole number of 14 to 16 digits over a power of two, whose
    // sixteenth digit is a final 5, round to the even fifteenth digit.
    for (int i = 0; i < 20000; ++i) {
        const unsigned long long whole = 10000000000000ULL + random() % 8990000000000000ULL;
        for (int halvings = 1; halvings <= 40; ++halvings)
            ExpectAsPrintf(std::ldexp(static_cast<double>(whole) + 0.5, -halvings));
        ExpectAsPrintf(static_cast<double>(whole) + 0.5);
    }
}

TEST(JsonNumber, RandomDoublesAndFloats) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        const double bits = std::bit_cast<double>(random());
        if (std::isfinite(bits)) ExpectAsPrintf(bits);
        std::uniform_real_distribution<double> hours(-400.0, 3e6);
        const double ordinary = hours(random) * std::pow(10.0, static_cast<int>(random() % 12) - 6);
        ExpectAsPrintf(ordinary);
        ExpectAsPrintf(static_cast<float>(ordinary));
    }
}

}  // namespace
