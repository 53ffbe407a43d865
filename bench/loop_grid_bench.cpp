// Cost of scrolling a recycling grid: a list of 10,000 entries, three to a line, items 100 × 100
// with gaps of 10 in a viewport 600 high (a pool of 7 lines, 21 items), scrolled one line a frame
// from top to bottom and over again.
//
// BM_LoopGridLineRatio: batches of frames alternate between the grid and a plain loop on a second,
// identical list in the same player. Both lists move the same way, through their scroll view's
// normalized position, which moves the content and fires the value-changed event. The grid's
// listener does its work; the plain list's listener computes the same first line, entry range and
// positions by hand over an array of the same 21 items (entry d on item d mod 21) and does the same
// engine work: the items that take a new entry are activated, moved, renamed with the entry and
// rendered, those past the end deactivated. Both render alike: the item's label shows the entry.
// The player runs a frame after each, outside the timing.
// "ratio" is the grid's frame time over the plain one's (goal: at most 1.5); "allocs_per_frame"
// counts the heap allocations of the grid's frames (goal: 0).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/InstantiateText.h"
#include "support/OursAndPlain.h"
#include "ui/components/LoopScrollGrid.h"

namespace {

constexpr double kFrame = 0.02;
constexpr int kEntries = 10000;
constexpr int kPerLine = 3;
constexpr float kPitch = 110.0f;
constexpr int kPoolLines = 7;
constexpr int kPool = kPoolLines * kPerLine;
constexpr int kLines = (kEntries + kPerLine - 1) / kPerLine;
// 3334 lines of 100 with 3333 gaps of 10, less the viewport.
constexpr float kHidden = kLines * 100.0f + (kLines - 1) * 10.0f - 600.0f;
constexpr int kBatch = 50;

std::string ListText(const std::string& name, bool grid) {
  const std::string gridComponent =
      grid ? R"(, {"type": "LoopScrollGrid", "fields": {"item": {"ref": "Cell"},
                  "itemSize": [100, 100], "rowSpace": 10, "columuSpace": 10, "maxPerLine": 3}})"
           : "";
  return R"({"format": 1, "root": {"name": ")" + name + R"(", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [330, 600], "pivot": [0, 1]}},
      {"type": "ScrollRect", "fields": {"content": {"ref": "Content", "component": "RectTransform"},
                                        "vertical": true, "horizontal": false}})" +
         gridComponent + R"(],
    "children": [
      {"name": "Content", "components": [{"type": "RectTransform", "fields": {
        "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}}]},
      {"name": "Cell", "active": false, "components": [{"type": "RectTransform", "fields": {
        "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 100]}}],
        "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}})";
}

// The render both lists do: the item's label shows the entry.
void RenderEntry(int index, engine::Transform* item) {
  item->GetChild(0)->GetSceneObject()->GetComponent<engine::ui::Text>()->SetText(
      std::to_string(index));
}

// The plain list: the same pool of items and the same layout, worked out by hand.
struct PlainList {
  engine::ui::ScrollRect* scroll = nullptr;
  engine::ui::RectTransform* content = nullptr;
  std::vector<engine::ui::RectTransform*> items;
  std::vector<int> held;
  int line = -1;

  void Build(engine::SceneObject* root) {
    scroll = root->GetComponent<engine::ui::ScrollRect>();
    content = scroll->GetContent();
    engine::SceneObject* cell = root->GetTransform()->Find("Cell")->GetSceneObject();
    for (int i = 0; i < kPool; ++i) {
      engine::SceneObject* item = engine::Instantiate(cell, content->GetTransform());
      items.push_back(item->GetComponent<engine::ui::RectTransform>());
      held.push_back(-1);
    }
    content->SetSizeDelta(engine::Vector2(330.0f, kHidden + 600.0f));
    scroll->OnValueChanged().AddListener([this](engine::Vector2) { Update(); });
  }

  void Update() {
    const float offset = content->GetAnchoredPosition().y;
    const int now = offset > 0.0f ? static_cast<int>(std::floor(offset / kPitch)) : 0;
    if (now == line) return;
    line = now;
    const int first = line * kPerLine;
    const int end = std::min((line + kPoolLines) * kPerLine, kEntries);
    for (int d = first; d < end; ++d) {
      const int slot = d % kPool;
      engine::ui::RectTransform* item = items[static_cast<size_t>(slot)];
      if (held[static_cast<size_t>(slot)] == d) continue;
      held[static_cast<size_t>(slot)] = d;
      item->GetSceneObject()->SetActive(true);
      const int entryLine = d / kPerLine;
      item->SetAnchoredPosition(engine::Vector2(static_cast<float>(d % kPerLine) * 110.0f,
                                                -static_cast<float>(entryLine) * kPitch));
      item->GetSceneObject()->SetName(std::to_string(d));
      RenderEntry(d, item->GetTransform());
    }
    for (int slot = 0; slot < kPool; ++slot) {
      const int d = held[static_cast<size_t>(slot)];
      if (d < first || d >= end)
        items[static_cast<size_t>(slot)]->GetSceneObject()->SetActive(false);
    }
  }
};

struct GridScene {
  GridScene()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}) {
    orvessa::app::RegisterSubsystems();
    engine::SceneObject* gridRoot = bench_support::InstantiateText("Grid", ListText("Grid", true));
    engine::SceneObject* plainRoot =
        bench_support::InstantiateText("Plain", ListText("Plain", false));
    if (!gridRoot || !plainRoot) return;
    gridScroll = gridRoot->GetComponent<engine::ui::ScrollRect>();
    grid = gridRoot->GetComponent<orvessa::LoopScrollGrid>();
    grid->onItemRender = [](int index, engine::Transform* item, int) { RenderEntry(index, item); };
    grid->Start();
    grid->SetChildCount(kEntries, true);
    plain.Build(plainRoot);
    plain.Update();
  }

  // The scroll offset of a line's middle, as a normalized position of the view.
  static float NormalizedAt(int line) {
    return 1.0f - (static_cast<float>(line) * kPitch + kPitch * 0.5f) / kHidden;
  }
  int NextLine() {
    line = line + 1 >= kLines - kPoolLines ? 0 : line + 1;
    return line;
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  engine::ui::ScrollRect* gridScroll = nullptr;
  orvessa::LoopScrollGrid* grid = nullptr;
  PlainList plain;
  int line = 0;
};

void BM_LoopGridLineRatio(benchmark::State& state) {
  GridScene scene;
  if (!scene.grid || !scene.plain.scroll) {
    state.SkipWithError("the lists did not load");
    return;
  }
  scene.gridScroll->SetVerticalNormalizedPosition(GridScene::NormalizedAt(5));
  if (scene.grid->GetCurLineIndex() != 5) {
    state.SkipWithError("the grid does not follow its scroll view");
    return;
  }
  bench_support::OursAndPlain timing;
  for (auto _ : state) {
    const int from = scene.line;
    for (int i = 0; i < kBatch; ++i) {
      const float at = GridScene::NormalizedAt(scene.NextLine());
      timing.TimeOurs(1, [&] { scene.gridScroll->SetVerticalNormalizedPosition(at); });
      scene.player.Step();
    }
    scene.line = from;
    for (int i = 0; i < kBatch; ++i) {
      const float at = GridScene::NormalizedAt(scene.NextLine());
      timing.TimePlain([&] { scene.plain.scroll->SetVerticalNormalizedPosition(at); });
      scene.player.Step();
    }
  }
  timing.Report(state, "allocs_per_frame");
}
BENCHMARK(BM_LoopGridLineRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
