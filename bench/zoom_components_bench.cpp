// Cost of one sight-distance notice on a map full of zoom-driven components: 300 of them in
// one player, 100 each of the label scale (one curve), the head-up scale and lift (two curves,
// the lift on y) and the y-and-z lift (two curves), each on an object of its own, all following
// the zoom-level manager's distance notice. A notice moves the sight distance between 40 and
// 41 (one zoom level, so no level notice follows).
//
// BM_ZoomNoticeRatio: batches of notices alternate between the components and a plain function
// doing the same engine work by hand in the same player: the same notice from the zoom-level
// manager (with the components' listeners taken out through their pool hooks, outside the
// timing), then, for each of the 300 objects in the order the notice reaches them, the same curve
// reads through the curve registry's cache and the same scale and position writes. "ratio" is the
// components' notice time over the plain one's (goal: at most 1.5); "allocs_per_notice" counts the
// heap allocations of the components' notices (goal: 0).
//
// A city's declutter rides on the same notice: a zoom element on a container with 40 items in
// a grid whose neighbours overlap from one notice's scale to the other's, so each notice
// scales every item, re-tests its footprints against the container and each other, and shows
// or hides a part of them. The plain function does the same curve read, scale writes, footprint
// tests and overlap pass over plain arrays of the same objects.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/Subsystems.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "camera/ZoomCurveType.h"
#include "overlays/LodBase.h"
#include "overlays/LodElement.h"
#include "overlays/LodOffsetYZ.h"
#include "overlays/LodScale.h"
#include "overlays/LodScaleAndOffset.h"
#include "overlays/RotateRect.h"
#include "overlays/TileCollideItem.h"
#include "overlays/TileCollideManager.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/SerializationContext.h"
#include "platform/engine/time/ClockSource.h"
#include "support/InstantiateText.h"
#include "support/OursAndPlain.h"

namespace {

using orvessa::ZoomCurveType;

constexpr double kFrame = 0.02;
constexpr int kEachKind = 100;
constexpr int kBatch = 20;
constexpr ZoomCurveType kLabelScale = ZoomCurveType::CityLabelScale;
constexpr ZoomCurveType kHudScale = ZoomCurveType::ElemFollowLabelScale;
constexpr ZoomCurveType kHudLift = ZoomCurveType::ElemFollowLabelOffset;
constexpr ZoomCurveType kLiftY = ZoomCurveType::CityLabelUpOffset;
constexpr ZoomCurveType kLiftZ = ZoomCurveType::CityLabelDownOffset;
constexpr ZoomCurveType kDeclutterScale = ZoomCurveType::AllUIScaleCurve;
constexpr int kDeclutterColumns = 8;
constexpr int kDeclutterRows = 5;

float CurveValue(ZoomCurveType type) {
  return orvessa::ZoomCurveDefine::GetValue(static_cast<int32_t>(type), 1.0f);
}

// The plain form of the 300 components' work on their objects, written out: the labels in the
// order they were made, each doing what its kind does.
struct PlainLabels {
  enum class Kind { Scaled, Hud, Lifted };
  struct Label {
    engine::Transform* transform;
    Kind kind;
  };
  std::vector<Label> labels;

  void Apply() const {
    for (const Label& label : labels) {
      engine::Transform& t = *label.transform;
      switch (label.kind) {
        case Kind::Scaled:
          t.SetLocalScale(engine::Vector3::One() * CurveValue(kLabelScale));
          break;
        case Kind::Hud: {
          t.SetLocalScale(engine::Vector3::One() * CurveValue(kHudScale));
          engine::Vector3 position = t.LocalPosition();
          position.y = CurveValue(kHudLift);
          t.SetLocalPosition(position);
          break;
        }
        case Kind::Lifted: {
          engine::Vector3 position = t.LocalPosition();
          position.y = CurveValue(kLiftY);
          position.z = CurveValue(kLiftZ);
          t.SetLocalPosition(position);
          break;
        }
      }
    }
  }
};

// The plain form of the declutter element's work: the same curve read and cap, then the
// evaluation over the container's items in their priority order, as arrays.
struct PlainDeclutter {
  struct Item {
    engine::Transform* transform;
    engine::SceneObject* object;
    engine::Vector2 size;
    int32_t priority;
    bool shown;
  };
  std::vector<Item> items;
  engine::Transform* container = nullptr;
  engine::Vector2 containerSize;
  float maxScale = 1.0f;
  float lastScale = -1.0f;
  std::vector<size_t> candidates;
  std::vector<orvessa::RotateRect> footprints;

  void Show(Item& item, bool shown) const {
    if (item.shown == shown) return;
    item.shown = shown;
    item.object->SetActive(shown);
  }
  void Apply() {
    const float scale = std::min(CurveValue(kDeclutterScale), maxScale);
    if (scale == lastScale) return;
    const bool grew = lastScale != -1.0f && scale > lastScale;
    candidates.clear();
    for (size_t i = 0; i < items.size(); ++i) {
      Item& item = items[i];
      item.transform->SetLocalScale(engine::Vector3(scale, scale, scale));
      const engine::Vector3 at = item.transform->Position();
      footprints[i].UpdateRect(engine::Vector2(at.x, at.z),
                               engine::Vector2(scale * item.size.x, scale * item.size.y));
      if (!grew || item.shown) candidates.push_back(i);
    }
    const engine::Vector3 origin = container->Position();
    const orvessa::RotateRect box(engine::Vector2(origin.x, origin.z), containerSize);
    std::erase_if(candidates, [&](size_t i) {
      if (items[i].priority >= 100 || box.Contains(footprints[i])) return false;
      Show(items[i], false);
      return true;
    });
    for (size_t a = 0; a < candidates.size(); ++a) {
      size_t b = a + 1;
      while (b < candidates.size()) {
        if (footprints[candidates[b]].Overlaps(footprints[candidates[a]])) {
          Show(items[candidates[b]], false);
          candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(b));
        } else {
          ++b;
        }
      }
    }
    for (const size_t i : candidates) Show(items[i], true);
    lastScale = scale;
  }
};

struct ZoomScene {
  ZoomScene()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}) {
    orvessa::app::RegisterSubsystems();
    orvessa::SightManager::GetLodDefine(0);  // the built-in table
    bench_support::InstantiateText("CameraRig", R"({"format": 1, "root": {"name": "CameraRig",
      "components": [{"type": "CameraManager",
        "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}}],
      "children": [{"name": "Main", "components": [
        {"type": "Camera", "fields": {"fieldOfView": 25}}, {"type": "CameraMoveXY"}]}]}})");
    bench_support::InstantiateText("World", R"({"format": 1, "root": {"name": "World",
      "components": [{"type": "SightManager"}, {"type": "ZoomCurveDefine"}]}})");
    for (const ZoomCurveType type : {kLabelScale, kHudScale, kHudLift, kLiftY, kLiftZ}) {
      auto curve = orvessa::ZoomCurveDefine::Get(static_cast<int32_t>(type));
      curve->AddKey(0.0f, 0.5f);
      curve->AddKey(100.0f, 2.5f);
    }
    // Grid neighbours one unit apart overlap from a scale of about 0.707 on.
    auto declutterCurve = orvessa::ZoomCurveDefine::Get(static_cast<int32_t>(kDeclutterScale));
    declutterCurve->AddKey(40.0f, 0.69f);
    declutterCurve->AddKey(41.0f, 0.73f);
    MakeDeclutter();
    for (int i = 0; i < kEachKind; ++i) {
      auto* scale = Label("Label")->AddComponent<orvessa::LodScale>();
      scale->ResetCurveType(kLabelScale);
      auto* hud = Label("Hud")->AddComponent<orvessa::LodScaleAndOffset>();
      hud->_curveScale = kHudScale;
      hud->_curveOffset = kHudLift;
      hud->offsetYAsix = true;
      auto* lift = Label("Lift")->AddComponent<orvessa::LodOffsetYZ>();
      lift->_curveOffsetY = kLiftY;
      lift->_curveOffsetZ = kLiftZ;
      components.insert(components.end(), {scale, hud, lift});
      plain.labels.push_back({scale->GetTransform(), PlainLabels::Kind::Scaled});
      plain.labels.push_back({hud->GetTransform(), PlainLabels::Kind::Hud});
      plain.labels.push_back({lift->GetTransform(), PlainLabels::Kind::Lifted});
    }
    sight = orvessa::SightManager::Instance();
    mover = orvessa::CameraManager::Instance()->MoveController();
    for (int i = 0; i < 5; ++i) player.Step();
    others = sight->OnDistanceChanged().Count() - components.size();
    MakePlainDeclutter();
    WarmUp();
  }

  // A batch of notices on each side, untimed, so the lists both sides and the engine keep have
  // grown to their size before anything is measured.
  void WarmUp() {
    for (int i = 0; i < kBatch; ++i) {
      NextDistance();
      Notice();
    }
    Listen(false);
    for (int i = 0; i < kBatch; ++i) {
      NextDistance();
      Notice();
      plain.Apply();
      declutter.Apply();
    }
    Listen(true);
  }

  // The container with its manager and zoom element, and the items in a grid, each with a
  // sprite; then the plain form over the same objects, in the manager's order.
  void MakeDeclutter() {
    engine::SceneObject* builds = engine::SceneObject::Create("Builds");
    auto* manager = builds->AddComponent<orvessa::TileCollideManager>();
    manager->SetSize(engine::Vector2(6.0f, 6.0f));
    auto* element = builds->AddComponent<orvessa::LodElement>();
    element->_curveType = kDeclutterScale;
    element->m_max_scale = 2.0f;
    element->m_tile_collide = manager;
    components.push_back(element);
    declutter.container = builds->GetTransform();
    declutter.containerSize = manager->m_size;
    declutter.maxScale = element->m_max_scale;
    std::vector<orvessa::TileCollideItem*> items;
    for (int row = 0; row < kDeclutterRows; ++row) {
      for (int column = 0; column < kDeclutterColumns; ++column) {
        engine::SceneObject* object = engine::SceneObject::Create("Building");
        object->GetTransform()->SetParent(builds->GetTransform());
        object->GetTransform()->SetLocalPosition(
            {static_cast<float>(column) - 3.5f, 0.0f, static_cast<float>(row) - 2.0f});
        object->AddComponent<engine::SpriteRenderer>();
        auto* item = object->AddComponent<orvessa::TileCollideItem>();
        item->size = engine::Vector2(1.0f, 1.0f);
        // Distinct priorities, so both sides walk the same order.
        item->m_priority = row * kDeclutterColumns + column;
        items.push_back(item);
      }
    }
    for (orvessa::TileCollideItem* item : items) manager->Add(item);
    std::sort(items.begin(), items.end(),
              [](const auto* a, const auto* b) { return a->m_priority > b->m_priority; });
    declutterItems = items;
  }
  // The plain form's items in the manager's order (read after the manager sorted them once).
  void MakePlainDeclutter() {
    for (orvessa::TileCollideItem* item : declutterItems) {
      declutter.items.push_back({item->GetTransform(), item->GetSceneObject(), item->size,
                                 item->m_priority, item->isActive});
    }
    declutter.footprints.resize(declutter.items.size());
    declutter.candidates.reserve(declutter.items.size());
  }

  engine::SceneObject* Label(const char* name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    return object;
  }

  // The next notice's distance, set on the pivot mover as its template field (untimed).
  void NextDistance() {
    distance = distance == 40.0f ? 41.0f : 40.0f;
    static const engine::FieldInfo* field =
        orvessa::CameraMoveXY::StaticType().FindField("_distance");
    engine::SerializationContext context("bench");
    field->read(*mover, nlohmann::json(distance), context);
  }
  void Notice() { sight->UpdateDistance(engine::Vector3()); }
  // The components listen (true) or not (false), through their pool hooks; the side that takes
  // over starts from the shown states the other left (untimed). A frame passes between the
  // batches, as between a game's notices: the engine settles the items shown and hidden in the
  // batch (its list of components switched on waits for the next frame's start pass).
  void Listen(bool on) {
    player.Step();
    for (size_t i = 0; i < declutterItems.size(); ++i) {
      if (on) {
        declutterItems[i]->isActive = declutter.items[i].shown;
      } else {
        declutter.items[i].shown = declutterItems[i]->isActive;
      }
    }
    for (orvessa::LodBase* component : components) {
      if (on) {
        component->OnSpawn();
      } else {
        component->OnUnSpawn();
      }
    }
  }
  bool Listening() const {
    return sight->OnDistanceChanged().Count() == others + components.size();
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  orvessa::SightManager* sight = nullptr;
  orvessa::CameraMoveXY* mover = nullptr;
  std::vector<orvessa::LodBase*> components;
  PlainLabels plain;
  PlainDeclutter declutter;
  std::vector<orvessa::TileCollideItem*> declutterItems;
  size_t others = 0;
  float distance = 40.0f;
};

void BM_ZoomNoticeRatio(benchmark::State& state) {
  ZoomScene scene;
  if (!scene.sight || !scene.mover || !scene.Listening()) {
    state.SkipWithError("the zoom components do not listen");
    return;
  }
  bench_support::OursAndPlain timing;
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      scene.NextDistance();
      timing.TimeOurs(1, [&] { scene.Notice(); });
    }
    scene.Listen(false);
    for (int i = 0; i < kBatch; ++i) {
      scene.NextDistance();
      timing.TimePlain([&] {
        scene.Notice();
        scene.plain.Apply();
        scene.declutter.Apply();
      });
    }
    scene.Listen(true);
  }
  timing.Report(state, "allocs_per_notice");
}
BENCHMARK(BM_ZoomNoticeRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
