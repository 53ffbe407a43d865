// Cost of handing pointer events through a pass-through element: 200 interface graphics in 20
// chains of ten nested elements each (every element of a chain inside its parent, the deepest
// drawn on top) under one overlay canvas, a button on the root of each chain, and a
// pass-through element over all of them. The pointer stands on the first chain, so a ray cast
// meets its ten graphics and the pass-through element's own; the handler search walks from the
// deepest element up the ten levels to the button.
//
// BM_TouchPassRatio: batches of 1,000 pointer events (down, up and click in turn) through the
// UITouchPass against a plain loop doing the same engine work by hand, in the same run: the
// ray cast into a reused list, the receiving object skipped, the nearest handler of the event's
// kind found up the hierarchy, the pass-through check on its object and the event delivered to
// the handlers on that object.
// "ratio" is the pass-through's time over the plain loop's (goal: at most 1.5);
// "allocs_per_event" counts the pass-through side's heap allocations per event once warm
// (goal: 0), "plain_allocs_per_event" the plain side's; "clicks" the clicks the button got on
// each side together, a check that both did the work.

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/app/Screen.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "support/AllocationCounter.h"
#include "ui/components/UITouchPass.h"

namespace {

namespace ui = engine::ui;

constexpr double kFrame = 0.02;
constexpr int kChains = 20;
constexpr int kDepth = 10;
constexpr int kEvents = 1000;
constexpr unsigned kKinds[] = {ui::kPointerDown, ui::kPointerUp, ui::kPointerClick};

engine::SceneObject* Element(engine::SceneObject* parent, engine::Vector2 offset,
                             engine::Vector2 size) {
  engine::SceneObject* child = engine::SceneObject::Create("Element");
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  auto* rect = child->AddComponent<ui::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  child->AddComponent<ui::Image>();
  return child;
}

// The plain form: the pass-through element's search written out by hand.
struct PlainPass {
  std::vector<ui::Graphic*> hits;

  void Send(ui::PointerEventData& data, unsigned kind) {
    ui::EventSystem::RaycastAll(data.position, hits);
    for (ui::Graphic* graphic : hits) {
      engine::SceneObject* hit = graphic->GetSceneObject();
      if (hit == data.currentObject) continue;
      engine::Component* handler = ui::EventSystem::FindHandler(hit, kind);
      if (handler) {
        if (handler->GetSceneObject()->GetComponent<orvessa::UITouchPass>()) return;
        ui::EventSystem::Execute(handler->GetSceneObject(), kind, data);
        return;
      }
      if (graphic->GetRaycastTarget()) return;
    }
  }
};

struct World {
  World()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}) {
    engine::Screen::Configure({});
    ui::RegisterUiTypes();
    engine::SceneObject* root = engine::SceneObject::Create("UIRoot");
    root->AddComponent<ui::Canvas>()->UpdateLayout();
    for (int chain = 0; chain < kChains; ++chain) {
      // A 5 x 4 grid of chains, 200 apart across and 150 up, around the screen's centre.
      const int column = chain % 5;
      const int row = chain / 5;
      const engine::Vector2 at{static_cast<float>(column) * 200.0f - 400.0f,
                               static_cast<float>(row) * 150.0f - 225.0f};
      engine::SceneObject* node = Element(root, at, {180.0f, 140.0f});
      auto* button = node->AddComponent<ui::Button>();
      button->OnClick().AddListener([this] { ++clicks; });
      for (int level = 1; level < kDepth; ++level) {
        const float size = 180.0f - static_cast<float>(level) * 12.0f;
        node = Element(node, {0.0f, 0.0f}, {size, size * 0.75f});
      }
    }
    passObject = Element(root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    pass = passObject->AddComponent<orvessa::UITouchPass>();
    for (int i = 0; i < 3; ++i) player.Step();
    // On the first chain, at (-400, -225) from the centre.
    data.position = {240.0f, 135.0f};
    data.pressPosition = data.position;
    data.currentObject = passObject;
  }
  ~World() { engine::Screen::Reset(); }

  void Ours(int events) {
    for (int i = 0; i < events; ++i) {
      switch (kKinds[i % 3]) {
        case ui::kPointerDown:
          pass->OnPointerDown(data);
          break;
        case ui::kPointerUp:
          pass->OnPointerUp(data);
          break;
        default:
          pass->OnPointerClick(data);
          break;
      }
    }
  }
  void Plain(int events) {
    for (int i = 0; i < events; ++i) plain.Send(data, kKinds[i % 3]);
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  engine::SceneObject* passObject = nullptr;
  orvessa::UITouchPass* pass = nullptr;
  PlainPass plain;
  ui::PointerEventData data;
  int64_t clicks = 0;
};

void BM_TouchPassRatio(benchmark::State& state) {
  World world;
  using Clock = std::chrono::steady_clock;
  // Warm: every list has grown to the scene's size.
  world.Ours(kEvents);
  world.Plain(kEvents);
  double oursSeconds = 0.0;
  double plainSeconds = 0.0;
  int64_t oursAllocations = 0;
  int64_t plainAllocations = 0;
  int64_t events = 0;
  world.clicks = 0;
  for (auto _ : state) {
    int64_t before = bench_support::Allocations();
    const auto t0 = Clock::now();
    world.Ours(kEvents);
    const auto t1 = Clock::now();
    oursAllocations += bench_support::Allocations() - before;
    before = bench_support::Allocations();
    const auto t2 = Clock::now();
    world.Plain(kEvents);
    const auto t3 = Clock::now();
    plainAllocations += bench_support::Allocations() - before;
    oursSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t3 - t2).count();
    events += kEvents;
  }
  const auto perEvent = [events](int64_t count) {
    return events > 0 ? static_cast<double>(count) / static_cast<double>(events) : 0.0;
  };
  state.counters["ratio"] = plainSeconds > 0.0 ? oursSeconds / plainSeconds : 0.0;
  state.counters["ns_pass"] = events > 0 ? oursSeconds * 1e9 / static_cast<double>(events) : 0.0;
  state.counters["ns_plain"] = events > 0 ? plainSeconds * 1e9 / static_cast<double>(events) : 0.0;
  state.counters["allocs_per_event"] = perEvent(oursAllocations);
  state.counters["plain_allocs_per_event"] = perEvent(plainAllocations);
  state.counters["clicks"] = static_cast<double>(world.clicks);
}
BENCHMARK(BM_TouchPassRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
