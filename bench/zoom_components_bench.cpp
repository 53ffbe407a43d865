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
// The label declutter's element over its 40 items joins this bench as a second case, with a
// plain overlap pass beside it, once the declutter is built: BM_ZoomNoticeRatio then covers the
// zoom components and that element together.

#include <chrono>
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
#include "overlays/LodOffsetYZ.h"
#include "overlays/LodScale.h"
#include "overlays/LodScaleAndOffset.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/SerializationContext.h"
#include "platform/engine/time/ClockSource.h"
#include "support/AllocationCounter.h"
#include "support/InstantiateText.h"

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
  // The components listen (true) or not (false), through their pool hooks.
  void Listen(bool on) {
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
  size_t others = 0;
  float distance = 40.0f;
};

void BM_ZoomNoticeRatio(benchmark::State& state) {
  ZoomScene scene;
  if (!scene.sight || !scene.mover || !scene.Listening()) {
    state.SkipWithError("the zoom components do not listen");
    return;
  }
  using Clock = std::chrono::steady_clock;
  double ours = 0.0;
  double plain = 0.0;
  int64_t allocations = 0;
  int64_t notices = 0;
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      scene.NextDistance();
      const int64_t before = bench_support::Allocations();
      const auto t0 = Clock::now();
      scene.Notice();
      const auto t1 = Clock::now();
      allocations += bench_support::Allocations() - before;
      ours += std::chrono::duration<double>(t1 - t0).count();
      ++notices;
    }
    scene.Listen(false);
    for (int i = 0; i < kBatch; ++i) {
      scene.NextDistance();
      const auto t0 = Clock::now();
      scene.Notice();
      scene.plain.Apply();
      const auto t1 = Clock::now();
      plain += std::chrono::duration<double>(t1 - t0).count();
    }
    scene.Listen(true);
  }
  state.counters["ratio"] = plain > 0.0 ? ours / plain : 0.0;
  state.counters["ns_ours"] = notices > 0 ? ours * 1e9 / static_cast<double>(notices) : 0.0;
  state.counters["ns_plain"] = notices > 0 ? plain * 1e9 / static_cast<double>(notices) : 0.0;
  state.counters["allocs_per_notice"] =
      notices > 0 ? static_cast<double>(allocations) / static_cast<double>(notices) : 0.0;
}
BENCHMARK(BM_ZoomNoticeRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
