// Cost of the fog's tick in block mode while the camera glides (quick refresh on) over a picked
// group that flashes: the default 400 × 400 grid, every cell fogged, the block window around the
// view centre filled with blocks from a packed template, and a scouting group of 5 × 5 cells
// picked, so each tick checks the view centre's cell and paints the pulse colour onto the 25
// blocks' renderers (the mask stays clean: nothing is uploaded).
//
// BM_FogBlockTickRatio: batches of frames alternate between the fog manager and a plain function
// doing the same engine work by hand in the same player, with the manager switched off: the same
// view-centre cell test, the same pulse colour into one property block and the same property-block
// writes onto the same renderers. "ratio" is the manager's frame time over the plain one's, from
// ns_bound and ns_raw per frame (goal: at most 1.5); "allocs_per_frame" counts the heap
// allocations of the manager's frames (goal: 0).

#include <cmath>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "camera/SightManager.h"
#include "overlays/FogMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/SerializationContext.h"
#include "platform/engine/time/Time.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolders.h"
#include "support/CacheBenchWorld.h"
#include "support/InstantiateText.h"
#include "support/SideBySide.h"
#include "world/World.h"

namespace {

constexpr int kBatch = 50;
constexpr const char* kBlockTemplate = "prefabs/fogblock.prefab";

// The plain form of the tick's work: the view centre's cell against the last one, then the pulse
// colour onto the picked blocks' renderers.
struct PlainFlash {
  orvessa::SightManager* sight = nullptr;
  engine::Vector2Int lastCell;
  float speed = 1.0f;
  int cloudColor = engine::Shader::PropertyToID("_CloudColor");
  engine::MaterialPropertyBlock props;
  std::vector<engine::MeshRenderer*> renderers;
  int refreshes = 0;

  void Apply() {
    const orvessa::ServerMapCoord coord = orvessa::World::Pos2Coord3(sight->GetViewCenter3());
    const engine::Vector2Int cell(coord.x / orvessa::FogMgr::FogCellSizeXByMeter(),
                                  coord.y / orvessa::FogMgr::FogCellSizeYByMeter());
    if (!(cell == lastCell)) {
      lastCell = cell;
      ++refreshes;
    }
    const float v = std::sin(engine::Time::RealtimeSinceStartup() * speed) * 0.5f + 0.5f;
    const engine::Color base = orvessa::FogMgr::FogBlockColor;
    props.SetColor(cloudColor, engine::Color(base.r, base.g, v, base.a));
    for (engine::MeshRenderer* renderer : renderers) renderer->SetPropertyBlock(&props);
  }
};

struct FogScene : bench_support::CacheBenchWorld {
  FogScene() : CacheBenchWorld("fog-draw-bench") {
    orvessa::World::ResetStatics();
    orvessa::FogMgr::ResetStatics();
    packed = bench_support::PackTemplate(root, kBlockTemplate, R"({"format": 1, "root": {
        "name": "FogBlock", "components": [{"type": "MeshRenderer"}]}})");
    AddCache();
    bench_support::InstantiateText("CameraRig", R"({"format": 1, "root": {"name": "CameraRig",
        "components": [{"type": "CameraManager",
          "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}}],
        "children": [{"name": "Main", "components": [
          {"type": "Camera", "fields": {"fieldOfView": 25}}, {"type": "CameraMoveXY"}]}]}})");
    bench_support::InstantiateText("World", R"({"format": 1, "root": {"name": "World",
        "components": [{"type": "SightManager"}]}})");
    for (int i = 0; i < 3; ++i) Step();
    // The view centre in the middle of cell (102, 102), so that the window and the group lie
    // inside the grid.
    engine::Transform* camera = engine::SceneObject::Find("Main")->GetTransform();
    const engine::Vector3 now = orvessa::SightManager::Instance()->GetViewCenter3();
    const float middle = 102.5f * orvessa::FogMgr::FogBlockSize;
    camera->SetLocalPosition(camera->LocalPosition() +
                             engine::Vector3(middle - now.x, 0.0f, middle - now.z));
    engine::SceneObject* object = engine::SceneObject::Create("Fog");
    object->AddComponent<engine::MeshRenderer>();
    engine::SceneObject* shadow = engine::SceneObject::Create("ShadowQuad");
    shadow->GetTransform()->SetParent(object->GetTransform(), false);
    shadow->AddComponent<engine::MeshRenderer>();
    fog = object->AddComponent<orvessa::FogMgr>();
    engine::SerializationContext context("bench");
    orvessa::FogMgr::StaticType()
        .FindField("prefabFogBlock")
        ->read(*fog, nlohmann::json("FogBlock"), context);
    orvessa::FogMgr::FogOn(0);
    Step();
    // Every cell fogged, as a server would send it, then drawn.
    orvessa::FogMgr::Reset();
    fog->UpdateAll();
    fog->OnLodChanged(-1, 0);
    fog->OnViewPointChangedC();
    fog->EnableQuickRefreshMode(true);
    plain.sight = orvessa::SightManager::Instance();
    const orvessa::ServerMapCoord centre =
        orvessa::World::Pos2Coord3(plain.sight->GetViewCenter3());
    plain.lastCell = {centre.x / orvessa::FogMgr::FogCellSizeXByMeter(),
                      centre.y / orvessa::FogMgr::FogCellSizeYByMeter()};
    plain.speed = fog->pickedFlashSpeed;
    fog->ClickFogGroup(engine::Vector2Int(centre.x, centre.y));
    // The picked blocks' renderers, found by their place: the group holds the view centre.
    const int32_t range = orvessa::FogMgr::ScoutRange();
    const int32_t startX = plain.lastCell.x / range * range;
    const int32_t startY = plain.lastCell.y / range * range;
    engine::Transform* own = fog->GetTransform();
    for (int i = 0; i < own->ChildCount(); ++i) {
      engine::SceneObject* block = own->GetChild(i)->GetSceneObject();
      auto* renderer = block->GetComponent<engine::MeshRenderer>();
      if (!renderer || block == shadow) continue;
      const engine::Vector3 p = block->GetTransform()->Position();
      const auto x = static_cast<int32_t>(p.x / orvessa::FogMgr::FogBlockSize);
      const auto y = static_cast<int32_t>((p.z + 10.0f) / orvessa::FogMgr::FogBlockSize);
      if (x >= startX && x < startX + range && y >= startY && y < startY + range) {
        plain.renderers.push_back(renderer);
      }
    }
    WarmUp();
  }
  ~FogScene() {
    orvessa::FogMgr::ResetStatics();
    orvessa::World::ResetStatics();
  }

  void WarmUp() {
    for (int i = 0; i < kBatch; ++i) Step();
    UseFog(false);
    for (int i = 0; i < kBatch; ++i) {
      plain.Apply();
      Step();
    }
    UseFog(true);
  }
  void UseFog(bool on) { fog->SetEnabled(on); }

  bool packed = false;
  orvessa::FogMgr* fog = nullptr;
  PlainFlash plain;
};

void BM_FogBlockTickRatio(benchmark::State& state) {
  FogScene scene;
  if (!scene.packed || scene.plain.renderers.size() != 25) {
    state.SkipWithError("the fog scene has no picked group of 25 blocks");
    return;
  }
  bench_support::SideBySide timing;
  int64_t allocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    // Each side switches the manager to its state first, so both pay one switch a batch.
    timing.Measure(
        kBatch,
        [&] {
          scene.UseFog(false);
          for (int i = 0; i < kBatch; ++i) {
            scene.plain.Apply();
            scene.Step();
          }
        },
        [&] {
          scene.UseFog(true);
          const int64_t before = bench_support::Allocations();
          for (int i = 0; i < kBatch; ++i) scene.Step();
          allocations += bench_support::Allocations() - before;
          frames += kBatch;
        });
  }
  timing.Report(state);
  state.counters["allocs_per_frame"] = bench_support::PerUnit(allocations, frames);
}
BENCHMARK(BM_FogBlockTickRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
