#include "engine/planet_corrections.h"

#include <cmath>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/outer_perturbation_series.h"
#include "engine/outer_perturbation_tables.h"
#include "engine/numeric.h"

namespace outer_series {
namespace {

// The planet theory's full circle (not exactly 2 pi; kept so results match it).
constexpr double kFullCircle = 6.283185307;

// Into [0, kFullCircle), also for negative x (dates before 1900).
double ReduceToFullCircle(double x) {
    double r = std::fmod(x, kFullCircle);
    if (r < 0.0) r += kFullCircle;
    // A tiny negative r plus the circle can round up to the circle itself.
    return r < kFullCircle ? r : 0.0;
}

// An argument growing linearly with time: radians at the epoch, radians per century.
struct LinearArgument {
    double atEpoch;
    double perCentury;
};
// Mean longitudes of Jupiter (J2), Saturn (J3), Uranus (J4) and Neptune (J8).
constexpr LinearArgument kJ2{4.14473, 52.9691};
constexpr LinearArgument kJ3{4.641118, 21.32991};
constexpr LinearArgument kJ4{4.250177, 7.478172};
constexpr LinearArgument kJ8{1.46205, 3.81337};

double ValueAt(LinearArgument a, double T) { return ReduceToFullCircle(a.atEpoch + a.perCentury * T); }

double FactorValue(const Factor& f, const Arguments& args) {
    if (f.function == Trig::One) return 1.0;
    double angle = 0.0;
    for (size_t n = 0; n < args.j.size(); ++n) angle += f.angle.multiple[n] * args.j[n];
    return f.function == Trig::Sin ? std::sin(angle) : std::cos(angle);
}

}  // namespace

Arguments ComputeArguments(double T) {
    Arguments a;
    auto& j = a.j;
    j[1] = T / 5.0 + 0.1;
    j[2] = ValueAt(kJ2, T);
    j[3] = ValueAt(kJ3, T);
    j[4] = ValueAt(kJ4, T);
    j[5] = 5.0 * j[3] - 2.0 * j[2];
    j[6] = 2.0 * j[2] - 6.0 * j[3] + 3.0 * j[4];
    j[7] = j[3] - j[2];
    j[8] = ValueAt(kJ8, T);
    j[9] = 2.0 * j[8] - j[4];
    j[10] = j[8] - j[4];
    j[11] = j[4] - j[3];
    return a;
}

namespace {
// c0 + c1 J1 + c2 J1^2
double CoefficientValue(const Coefficient& c, double j1) { return c.c0 + (c.c1 + c.c2 * j1) * j1; }

bool SameFactor(const Factor& a, const Factor& b) { return a.function == b.function && a.angle.multiple == b.angle.multiple; }
}  // namespace

double SumTerms(std::span<const Term> terms, const Arguments& args) {
    const double j1 = args.j[1];
    double sum = 0.0;
    for (const Term& t : terms)
        sum += CoefficientValue(t.coefficient, j1) * FactorValue(t.first, args) * FactorValue(t.second, args);
    return sum;
}

SeriesGroup::SeriesGroup(std::span<const std::span<const Term>> series) {
    if (series.size() > kMaxSeries) throw std::length_error("outer series: too many series in a group");
    factors_.push_back(Factor{});
    sparseFactors_.push_back(Sparse(Factor{}));
    for (std::span<const Term> terms : series) {
        std::vector<SharedTerm>& shared = series_.emplace_back();
        for (const Term& t : terms) shared.push_back({t.coefficient, SlotOf(t.first), SlotOf(t.second)});
    }
}

uint8_t SeriesGroup::SlotOf(const Factor& factor) {
    // Every constant factor is the same 1, whatever angle it carries.
    if (factor.function == Trig::One) return 0;
    for (std::size_t slot = 1; slot < factors_.size(); ++slot)
        if (SameFactor(factors_[slot], factor)) return static_cast<uint8_t>(slot);
    if (factors_.size() == kMaxFactors) throw std::length_error("outer series: too many distinct factors");
    factors_.push_back(factor);
    sparseFactors_.push_back(Sparse(factor));
    return static_cast<uint8_t>(factors_.size() - 1);
}

SeriesGroup::SparseFactor SeriesGroup::Sparse(const Factor& factor) {
    SparseFactor sparse;
    sparse.function = factor.function;
    for (std::size_t n = 0; n < factor.angle.multiple.size(); ++n) {
        if (factor.angle.multiple[n] == 0) continue;
        sparse.argument[sparse.count] = static_cast<uint8_t>(n);
        sparse.multiple[sparse.count] = factor.angle.multiple[n];
        ++sparse.count;
    }
    return sparse;
}

// FactorValue's number: the arguments a factor does not take only add exact zeros.
double SeriesGroup::ValueOf(const SparseFactor& factor, const Arguments& args) {
    if (factor.function == Trig::One) return 1.0;
    double angle = 0.0;
    for (std::size_t k = 0; k < factor.count; ++k) angle += factor.multiple[k] * args.j[factor.argument[k]];
    return factor.function == Trig::Sin ? std::sin(angle) : std::cos(angle);
}

std::array<double, SeriesGroup::kMaxSeries> SeriesGroup::Sums(const Arguments& args) const {
    std::array<double, kMaxFactors> values;
    for (std::size_t slot = 0; slot < sparseFactors_.size(); ++slot) values[slot] = ValueOf(sparseFactors_[slot], args);
    const double j1 = args.j[1];
    std::array<double, kMaxSeries> sums{};
    for (std::size_t s = 0; s < series_.size(); ++s) {
        double sum = 0.0;
        for (const SharedTerm& t : series_[s])
            sum += CoefficientValue(t.coefficient, j1) * values[t.first] * values[t.second];
        sums[s] = sum;
    }
    return sums;
}

namespace {

constexpr double kEccentricityUnit = 1e-7;
constexpr double kMicroAu = 1e-6;

// A table and the factor that turns its sum into the correction's unit.
struct Series {
    constexpr Series(std::span<const Term> t = {}, double unit = 1.0) : terms(t), scale(unit) {}
    std::span<const Term> terms;
    double scale;
};

// The series a planet has; a missing one (empty) leaves its correction zero.
struct PlanetSeries {
    Series longitude;       // degrees
    Series radius;          // AU
    Series orbitLongitude;  // degrees
    Series eccentricity;    // pure number
    Series meanAnomalyY;    // degrees
    Series semiMajorAxis;   // AU
    Series latitude;        // degrees
};

constexpr PlanetSeries kJupiter{
    .longitude = {},
    .radius = {},
    .orbitLongitude = {kJupiterOrbitLongitude},
    .eccentricity = {kJupiterEccentricity, kEccentricityUnit},
    .meanAnomalyY = {kJupiterMeanAnomalyY},
    .semiMajorAxis = {kJupiterSemiMajorAxis, kMicroAu},
    .latitude = {},
};
constexpr PlanetSeries kSaturn{
    .longitude = {},
    .radius = {},
    .orbitLongitude = {kSaturnOrbitLongitude},
    .eccentricity = {kSaturnEccentricity, kEccentricityUnit},
    .meanAnomalyY = {kSaturnMeanAnomalyY},
    .semiMajorAxis = {kSaturnSemiMajorAxis, kMicroAu},
    .latitude = {kSaturnLatitude},
};
constexpr PlanetSeries kUranus{
    .longitude = {kUranusLongitude},
    .radius = {kUranusRadius, kMicroAu},
    .orbitLongitude = {kUranusOrbitLongitude},
    .eccentricity = {kUranusEccentricity, kEccentricityUnit},
    .meanAnomalyY = {kUranusMeanAnomalyY},
    .semiMajorAxis = {kUranusSemiMajorAxis},
    .latitude = {kUranusLatitude},
};
constexpr PlanetSeries kNeptune{
    .longitude = {kNeptuneLongitude},
    .radius = {kNeptuneRadius, kMicroAu},
    .orbitLongitude = {kNeptuneOrbitLongitude},
    .eccentricity = {kNeptuneEccentricity, kEccentricityUnit},
    .meanAnomalyY = {kNeptuneMeanAnomalyY},
    .semiMajorAxis = {kNeptuneSemiMajorAxis, kMicroAu},
    .latitude = {kNeptuneLatitude},
};

constexpr int kJupiterId = 4;
constexpr int kNeptuneId = 7;
constexpr const PlanetSeries* kOuterPlanets[] = {&kJupiter, &kSaturn, &kUranus, &kNeptune};

// The order of a planet's series in the group; planet after planet.
enum SeriesIndex { kLongitude, kRadius, kOrbitLongitude, kEccentricity, kMeanAnomalyY, kSemiMajorAxis, kLatitude };
constexpr std::size_t kSeriesPerPlanet = 7;
static_assert(std::size(kOuterPlanets) * kSeriesPerPlanet == SeriesGroup::kMaxSeries);
static_assert(std::tuple_size_v<decltype(OuterPlanetSeriesSums::sums)> == SeriesGroup::kMaxSeries);

// Jupiter's and Saturn's series share most of their factors, Uranus's and Neptune's
// many: the four planets' series are one group, summed once for all four.
const SeriesGroup& OuterPlanetsGroup() {
    static const SeriesGroup group = [] {
        std::vector<std::span<const Term>> series;
        for (const PlanetSeries* planet : kOuterPlanets)
            series.insert(series.end(), {planet->longitude.terms, planet->radius.terms, planet->orbitLongitude.terms,
                                         planet->eccentricity.terms, planet->meanAnomalyY.terms,
                                         planet->semiMajorAxis.terms, planet->latitude.terms});
        return SeriesGroup(series);
    }();
    return group;
}

}  // namespace
}  // namespace outer_series

OuterPlanetSeriesSums OuterPlanetSeriesAt(double T) {
    using namespace outer_series;
    return {OuterPlanetsGroup().Sums(ComputeArguments(T))};
}

PlanetCorrections OuterPlanetCorrections(int bodyId, const OuterPlanetSeriesSums& series, double e) {
    using namespace outer_series;
    if (bodyId < kJupiterId || bodyId > kNeptuneId) return {};
    const std::size_t planetIndex = static_cast<std::size_t>(bodyId - kJupiterId);
    const PlanetSeries* planet = kOuterPlanets[planetIndex];
    const double* sums = series.sums.data() + planetIndex * kSeriesPerPlanet;
    auto sum = [sums](const Series& s, SeriesIndex index) { return s.scale * sums[index]; };

    PlanetCorrections c;
    c.dl = sum(planet->longitude, kLongitude);
    c.dr = sum(planet->radius, kRadius);
    c.dv = sum(planet->orbitLongitude, kOrbitLongitude) * kRadiansPerDegree;
    c.de = sum(planet->eccentricity, kEccentricity);
    // Y / e turns a shift of the perihelion into one of the mean anomaly; a
    // circular orbit (e exactly 0) has no perihelion to shift.
    const double perihelionShift = e != 0.0 ? sum(planet->meanAnomalyY, kMeanAnomalyY) * kRadiansPerDegree / e : 0.0;
    c.dM = c.dv - perihelionShift;
    c.da = sum(planet->semiMajorAxis, kSemiMajorAxis);
    c.db = sum(planet->latitude, kLatitude) * kRadiansPerDegree;
    return c;
}
