#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

// Vocabulary of the periodic series of Jupiter, Saturn, Uranus and Neptune.
// Every term is a coefficient (a polynomial in J1) times one or two sines or
// cosines of an integer combination of the slowly varying arguments J2..J11.
// The tables are written as data in these terms so that each row can be
// checked on its own and one evaluator serves them all.
namespace outer_series {

// The auxiliary arguments at one time. j[n] is Jn (j[0] unused); J1 is a pure
// number, J2..J11 are radians (J2, J3, J4, J8 reduced into [0, 2pi)).
struct Arguments {
    std::array<double, 12> j{};
};

// T: Julian centuries since 1900 January 0.5 (negative before 1900).
Arguments ComputeArguments(double T);

// An integer combination of J2..J11, for example 3 J4 - J3.
struct Angle {
    std::array<int8_t, 12> multiple{};
};

constexpr Angle Argument(int n) {
    Angle a;
    a.multiple[n] = 1;
    return a;
}
constexpr Angle operator*(int k, Angle a) {
    for (auto& m : a.multiple) m = static_cast<int8_t>(k * m);
    return a;
}
constexpr Angle operator+(Angle a, Angle b) {
    for (size_t n = 0; n < a.multiple.size(); ++n)
        a.multiple[n] = static_cast<int8_t>(a.multiple[n] + b.multiple[n]);
    return a;
}
constexpr Angle operator-(Angle a, Angle b) { return a + (-1) * b; }

inline constexpr Angle J2 = Argument(2);
inline constexpr Angle J3 = Argument(3);
inline constexpr Angle J4 = Argument(4);
inline constexpr Angle J5 = Argument(5);
inline constexpr Angle J6 = Argument(6);
inline constexpr Angle J7 = Argument(7);
inline constexpr Angle J8 = Argument(8);
inline constexpr Angle J9 = Argument(9);
inline constexpr Angle J10 = Argument(10);
inline constexpr Angle J11 = Argument(11);

// One trigonometric factor of a term; the default is the constant 1.
enum class Trig : uint8_t { One, Sin, Cos };
struct Factor {
    Trig function = Trig::One;
    Angle angle{};
};
constexpr Factor Sin(Angle a) { return {Trig::Sin, a}; }
constexpr Factor Cos(Angle a) { return {Trig::Cos, a}; }

// c0 + c1 J1 + c2 J1^2
struct Coefficient {
    constexpr Coefficient(double constant, double linear = 0.0, double quadratic = 0.0)
        : c0(constant), c1(linear), c2(quadratic) {}
    double c0;
    double c1;
    double c2;
};

// coefficient x first x second (a missing factor is 1).
struct Term {
    constexpr Term(Coefficient c, Factor f1 = {}, Factor f2 = {}) : coefficient(c), first(f1), second(f2) {}
    Coefficient coefficient;
    Factor first;
    Factor second;
};

// Sum of the terms at the given arguments, in the unit the table is written in.
double SumTerms(std::span<const Term> terms, const Arguments& args);

// Series evaluated together (all four planets' series are one group). Their terms share
// a few dozen distinct sines and cosines (sin J7 stands in scores of them): each is
// worked out once an evaluation, and every sum is the very number SumTerms gives for
// its series.
class SeriesGroup {
public:
    static constexpr std::size_t kMaxSeries = 28;
    static constexpr std::size_t kMaxFactors = 64;

    explicit SeriesGroup(std::span<const std::span<const Term>> series);
    explicit SeriesGroup(std::initializer_list<std::span<const Term>> series)
        : SeriesGroup(std::span<const std::span<const Term>>(series.begin(), series.size())) {}

    // The sum of each series, in the order given (the rest zero).
    std::array<double, kMaxSeries> Sums(const Arguments& args) const;

private:
    struct SharedTerm {
        Coefficient coefficient;
        uint8_t first, second;  // slots of the distinct factors
    };
    // A factor with only the arguments its angle takes (most take one or two of J2..J11).
    struct SparseFactor {
        Trig function = Trig::One;
        uint8_t count = 0;
        std::array<uint8_t, 12> argument{};
        std::array<double, 12> multiple{};
    };
    static SparseFactor Sparse(const Factor& factor);
    static double ValueOf(const SparseFactor& factor, const Arguments& args);
    uint8_t SlotOf(const Factor& factor);

    std::vector<Factor> factors_;  // distinct; slot 0 is the constant 1
    std::vector<SparseFactor> sparseFactors_;  // the same, by slot
    std::vector<std::vector<SharedTerm>> series_;
};

}  // namespace outer_series
