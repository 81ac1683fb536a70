// Cost of one full recomputation of the ten bodies and of one ephemeris, beside
// libnova computing the apparent equatorial places of the same ten bodies; and the
// instants per second of an ephemeris table (--ephemeris --from --to --step).
#include <benchmark/benchmark.h>
#include <libnova/libnova.h>

#include <ostream>
#include <streambuf>

#include "engine/compute_all.h"
#include "engine/ephemeris_report.h"
#include "engine/rise_set.h"

namespace {

struct Sky {
    TimeBase time;
    CivilDateTime civil{2024, 3, 15, 21, 30, 0};
    Observer observer;
    BodyTable bodies;
};

Sky DefaultSky() {
    Sky sky;
    sky.observer.latitude = 54.3;
    sky.observer.longitude = 5.5;
    sky.observer.zoneOffsetMinutes = 60;
    SetFromCivilFields(sky.time, sky.civil, sky.observer);
    return sky;
}

void ComputeAllBench(benchmark::State& state) {
    Sky sky = DefaultSky();
    for (auto _ : state) {
        ComputeAll(sky.time, sky.civil, sky.observer, sky.bodies);
        benchmark::DoNotOptimize(sky.bodies);
    }
}
BENCHMARK(ComputeAllBench);

void ComputeEphemerisBench(benchmark::State& state) {
    Sky sky = DefaultSky();
    ComputeAll(sky.time, sky.civil, sky.observer, sky.bodies);
    CentrePoint centre;
    for (auto _ : state) {
        ComputeEphemeris(sky.time, sky.civil, sky.observer, sky.bodies, centre);
        benchmark::DoNotOptimize(sky.bodies);
    }
}
BENCHMARK(ComputeEphemerisBench);

void LibnovaTenBodiesBench(benchmark::State& state) {
    Sky sky = DefaultSky();
    const double jd = sky.time.localJulianDate - sky.observer.zoneOffsetMinutes / 1440.0;
    ln_equ_posn places[10];
    for (auto _ : state) {
        ln_get_solar_equ_coords(jd, &places[0]);
        ln_get_mercury_equ_coords(jd, &places[1]);
        ln_get_venus_equ_coords(jd, &places[2]);
        ln_get_mars_equ_coords(jd, &places[3]);
        ln_get_jupiter_equ_coords(jd, &places[4]);
        ln_get_saturn_equ_coords(jd, &places[5]);
        ln_get_uranus_equ_coords(jd, &places[6]);
        ln_get_neptune_equ_coords(jd, &places[7]);
        ln_get_pluto_equ_coords(jd, &places[8]);
        ln_get_lunar_equ_coords(jd, &places[9]);
        benchmark::DoNotOptimize(places);
    }
}
BENCHMARK(LibnovaTenBodiesBench);

// Text written and dropped: the table's cost without the terminal's.
struct DiscardingBuffer : std::streambuf {
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// A year of 2026 every `state.range(0)` seconds (a day, an hour), one report an
// instant; items per second are instants per second of the clock on the wall, as the
// table works on every core.
void EphemerisTableBench(benchmark::State& state) {
    const Sky sky = DefaultSky();
    const EphemerisRange year{{2026, 1, 1, 0, 0, 0}, {2026, 12, 31, 23, 59, 59}, state.range(0)};
    const long long instants = 365LL * 86400 / year.stepSeconds;
    DiscardingBuffer discard;
    std::ostream out(&discard);
    for (auto _ : state) WriteEphemerisTable(out, year, sky.observer);
    state.SetItemsProcessed(state.iterations() * instants);
}
BENCHMARK(EphemerisTableBench)->ArgName("stepSeconds")->Arg(86400)->Arg(3600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
