// Cost of making a 200-character text's glyphs present when every one is there already (the
// path of every dynamic text that is set), next to a raw walk of the same UTF-16 units over the
// same character tables in the same run. "ratio" is the manager's time over the walk's (goal:
// at most 1.5); "allocations" counts the heap allocations of all measured calls (goal: 0).

#include <chrono>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "core/helper/TextUnits.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/text/FontAsset.h"
#include "sprites/fonts/DynamicGlyphMgr.h"
#include "support/AllocationCounter.h"

namespace {

using engine::text::AtlasPopulationMode;
using engine::text::FontAsset;
using orvessa::DynamicGlyphMgr;

// A Latin root font with a dynamic Thai and a static Arabic fallback, and a text of 200
// characters from all three.
struct World {
  World()
      : root("Root", AtlasPopulationMode::Static),
        thai("Thai", AtlasPopulationMode::Dynamic),
        arabic("Arabic", AtlasPopulationMode::Static) {
    root.AddBakedCharacters(u' ', u'~');
    thai.AddBakedCharacters(u'\u0e01', u'\u0e5b');
    arabic.AddBakedCharacters(u'\u0600', u'\u06ff');
    root.SetFallbackFontAssetTable(
        {engine::Ref<FontAsset>(&thai), engine::Ref<FontAsset>(&arabic)});
    const std::u16string pieces[] = {u"Hello, commander! ",
                                     u"\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35 ",
                                     u"\u0645\u0631\u062d\u0628\u0627 "};
    std::u16string units;
    for (int i = 0; units.size() < 200; ++i) units += pieces[i % 3];
    units.resize(200);
    text = orvessa::TextUnits::FromUtf16(units);
    chain = &manager.GetDynamicFontChain(&root);
  }

  // What the manager must find out, written out: every unit looked up along the chain.
  bool RawWalk(const std::u16string& units) const {
    bool all = true;
    for (const char16_t unit : units) {
      bool found = false;
      for (const auto& font : *chain) {
        if (font->HasCharacter(unit)) {
          found = true;
          break;
        }
      }
      all = all && found;
    }
    return all;
  }

  engine::ObjectStore store;
  FontAsset root;
  FontAsset thai;
  FontAsset arabic;
  DynamicGlyphMgr manager;
  const DynamicGlyphMgr::FontChain* chain = nullptr;
  std::string text;
};

void BM_AddCharactersAllPresent(benchmark::State& state) {
  World world;
  const std::u16string units = orvessa::TextUnits::ToUtf16(world.text);
  // Warm: the manager's buffers have grown to the text.
  if (world.manager.AddCharacters(world.text, *world.chain) != DynamicGlyphMgr::AddResult::OK ||
      !world.RawWalk(units)) {
    state.SkipWithError("the text is not all present");
    return;
  }
  using Clock = std::chrono::steady_clock;
  constexpr int kCalls = 1000;
  double managerSeconds = 0.0;
  double walkSeconds = 0.0;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = bench_support::Allocations();
    const auto start = Clock::now();
    for (int i = 0; i < kCalls; ++i) {
      benchmark::DoNotOptimize(world.manager.AddCharacters(world.text, *world.chain));
    }
    const auto middle = Clock::now();
    allocations += bench_support::Allocations() - before;
    for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(world.RawWalk(units));
    const auto end = Clock::now();
    managerSeconds += std::chrono::duration<double>(middle - start).count();
    walkSeconds += std::chrono::duration<double>(end - middle).count();
  }
  state.counters["ratio"] = walkSeconds > 0.0 ? managerSeconds / walkSeconds : 0.0;
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_AddCharactersAllPresent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
