// Cost of one frame of controller votes on many state components: 10,000 StateObjectComp in
// TwoUseSmallest, each on an object of its own with two entry objects, all given the same
// controller-1 vote (state 1) every frame, as the zoom-driven controllers send theirs. Controller
// 0 has not voted, so the fold gives state 0 every frame, and after the first frame each
// component skips the repeat.
//
// BM_StateFoldRatio: batches of frames alternate between the components and a plain fold over
// 10,000 arrays doing the same engine work in the same run: each array holds the two controller
// slots, the last state and the two entry objects; a frame stores the vote, folds the slots by
// minimum from the slot count, and switches the entries only when the result differs from the
// last state. Each plain record is made on the heap as its component is added, since the engine
// keeps every component as a heap object of its own: both sides then walk memory laid out
// alike, and the ratio measures the fold, not the allocator. "ratio" is the components' frame time
// over the plain one's (goal: at most 1.5); "allocs_per_frame" counts the heap allocations of the
// components' frames (goal: 0).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/ClockSource.h"
#include "support/OursAndPlain.h"
#include "ui/components/StateObjectComp.h"

namespace {

constexpr double kFoldFrame = 0.02;
constexpr int kFoldComponents = 10000;
constexpr int kFoldBatch = 10;
constexpr int32_t kVote = 1;
constexpr int32_t kVoter = 1;

// One component's worth of state, written out.
struct PlainFold {
  std::vector<int32_t> slots;
  int32_t lastState = -1;
  std::vector<engine::SceneObject*> entries;

  void Vote(int32_t state, int32_t ctrlId) {
    if (slots.empty()) slots.assign(2, 0);
    if (ctrlId >= 0 && ctrlId < static_cast<int32_t>(slots.size())) {
      slots[static_cast<size_t>(ctrlId)] = state;
    }
    int32_t folded = 2;
    for (const int32_t slot : slots) folded = std::min(folded, slot);
    if (folded == lastState) return;
    lastState = folded;
    for (size_t i = 0; i < entries.size(); ++i) {
      entries[i]->SetActive(static_cast<size_t>(folded) != i);
    }
  }
};

struct FoldScene {
  FoldScene()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFoldFrame}) {
    components.reserve(kFoldComponents);
    plain.reserve(kFoldComponents);
    for (int i = 0; i < kFoldComponents; ++i) {
      engine::SceneObject* owner = engine::SceneObject::Create("Owner");
      auto* component = owner->AddComponent<orvessa::StateObjectComp>();
      plain.push_back(std::make_unique<PlainFold>());
      component->ctrlMode = orvessa::StateChangeBaseComp::ControlMode::TwoUseSmallest;
      engine::SceneObject* plainOwner = engine::SceneObject::Create("PlainOwner");
      for (int e = 0; e < 2; ++e) {
        engine::SceneObject* entry = engine::SceneObject::Create("Entry");
        entry->GetTransform()->SetParent(owner->GetTransform());
        component->states.emplace_back(entry);
        engine::SceneObject* plainEntry = engine::SceneObject::Create("PlainEntry");
        plainEntry->GetTransform()->SetParent(plainOwner->GetTransform());
        plain[static_cast<size_t>(i)]->entries.push_back(plainEntry);
      }
      components.push_back(component);
    }
    // The first frame makes the slots and switches the entries on both sides.
    Frame();
    PlainFrame();
  }

  void Frame() const {
    for (orvessa::StateObjectComp* component : components) {
      component->ChangeStateByCtrl(kVote, kVoter);
    }
  }
  void PlainFrame() {
    for (auto& fold : plain) fold->Vote(kVote, kVoter);
  }
  bool Agree() const {
    for (size_t i = 0; i < components.size(); ++i) {
      if (components[i]->lastState != 0 || plain[i]->lastState != 0) return false;
      if (components[i]->states[0]->ActiveSelf() || !components[i]->states[1]->ActiveSelf()) {
        return false;
      }
    }
    return true;
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  std::vector<orvessa::StateObjectComp*> components;
  std::vector<std::unique_ptr<PlainFold>> plain;
};

void BM_StateFoldRatio(benchmark::State& state) {
  FoldScene scene;
  if (!scene.Agree()) {
    state.SkipWithError("the components and the plain fold disagree on the state");
    return;
  }
  bench_support::OursAndPlain timing;
  for (auto _ : state) {
    timing.TimeOurs(kFoldBatch, [&] {
      for (int i = 0; i < kFoldBatch; ++i) scene.Frame();
    });
    timing.TimePlain([&] {
      for (int i = 0; i < kFoldBatch; ++i) scene.PlainFrame();
    });
    benchmark::ClobberMemory();
  }
  timing.Report(state, "allocs_per_frame", true);
}
BENCHMARK(BM_StateFoldRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
