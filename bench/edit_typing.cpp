// Typing into an edit box costs the same per character however long its text already is:
// the time per character stays flat from a thousand to a hundred thousand characters, in a
// single-line box and in a multi-line box that wraps its text.
#include <benchmark/benchmark.h>

#include "platform/ui/dialog_template.h"
#include "platform/ui/edit.h"
#include "platform/ui/time_source.h"
#include "platform/ui/window_system.h"

namespace {

class TypedEdit : public ui::Edit {
 public:
  using ui::Edit::OnChar;
};

void TypeCharacters(benchmark::State& state, uint32_t style) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ui::VirtualClock clock;
    ui::WindowSystem system(clock);
    ui::Window owner;
    owner.Create(system, nullptr, ui::Rect{0, 0, 240, 320}, "owner");
    TypedEdit edit;
    edit.Create(system, &owner, ui::Rect{0, 0, 100, 70}, "", 1008, ui::kStyleVisible | style);
    for (int i = 0; i < count; ++i) edit.OnChar(i % 7 == 6 ? ' ' : 'a' + i % 26);
    benchmark::DoNotOptimize(edit.Text().data());
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.SetComplexityN(count);
}

void TypeSingleLine(benchmark::State& state) { TypeCharacters(state, 0); }
void TypeMultiLine(benchmark::State& state) { TypeCharacters(state, ui::kEditMultiLine | ui::kEditVScroll); }

BENCHMARK(TypeSingleLine)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeMultiLine)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
