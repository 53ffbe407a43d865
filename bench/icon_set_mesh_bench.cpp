// Cost of rebuilding an icon set's mesh: 10,000 icons of two quad kinds spread over the map,
// in the three-value form, on one mesh object (filter, renderer, LodIconSet) in a player.
//
// BM_IconSetRebuildRatio: each round rebuilds through the component, then runs a plain loop
// that fills the same arrays (positions = template vertex × scale + the map coordinates'
// world position, offset indices, both texture channels, colour 1 per vertex) in lists it
// keeps from round to round and hands them to the same mesh in the same order. "ratio" is the
// component's time over the plain loop's, from ns_bound and ns_raw per rebuild (goal: at most
// 1.5); "allocs_per_build" counts the
// component's heap allocations per rebuild (goal: only the arrays handed to the mesh, since the
// working lists come from the shared pools).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "overlays/LodIconSet.h"
#include "overlays/MapIconsSetData.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/time/ClockSource.h"
#include "support/SideBySideAllocations.h"
#include "world/World.h"

namespace {

constexpr size_t kIcons = 10000;
constexpr int kBatch = 5;

orvessa::MapIconsSetData IconData() {
  orvessa::MapIconsSetData data;
  data.iconDefine = {"flag", "banner"};
  data.vertices = {{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                   {{-2, 0, -1}, {-2, 0, 1}, {2, 0, 1}, {2, 0, -1}}};
  data.uv = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0, 0}, {0, 0.5f}, {1, 0.5f}, {1, 0}}};
  data.triangles = {{0, 1, 2, 0, 2, 3}, {0, 1, 2, 0, 2, 3}};
  data.points.reserve(kIcons);
  for (size_t i = 0; i < kIcons; ++i) {
    const auto n = static_cast<int32_t>(i);
    data.points.push_back({n % 2, (n % 100) * 3000, (n / 100) * 3000});
  }
  return data;
}

// The same build written out over lists kept between rounds.
struct PlainBuild {
  void Run(const orvessa::MapIconsSetData& data, float scale, const engine::Color32& colour,
           engine::Mesh& mesh) {
    positions.clear();
    uv.clear();
    uv2.clear();
    colours.clear();
    indices.clear();
    for (const std::vector<int32_t>& point : data.points) {
      const auto kind = static_cast<size_t>(point[0]);
      const int base = static_cast<int>(positions.size());
      const engine::Vector3 anchor = orvessa::World::Coord2Pos(point[1], point[2], 0);
      const std::vector<engine::Vector3>& vertices = data.vertices[kind];
      for (size_t j = 0; j < vertices.size(); ++j) {
        positions.push_back(vertices[j] * scale + anchor);
        uv.push_back(data.uv[kind][j]);
        uv2.emplace_back(anchor.x, anchor.z);
        colours.push_back(colour);
      }
      for (const int32_t t : data.triangles[kind]) indices.push_back(t + base);
    }
    mesh.Clear();
    mesh.SetVertices(positions);
    mesh.SetTriangles(indices);
    mesh.SetUV(uv);
    mesh.SetUV2(uv2);
    mesh.SetColors32(colours);
    mesh.RecalculateBounds();
  }

  std::vector<engine::Vector3> positions;
  std::vector<engine::Vector2> uv;
  std::vector<engine::Vector2> uv2;
  std::vector<engine::Color32> colours;
  std::vector<int> indices;
};

void BM_IconSetRebuildRatio(benchmark::State& state) {
  auto clock = std::make_shared<engine::ManualClockSource>();
  engine::Player player(engine::PlayerOptions{clock, 0.02});
  orvessa::app::RegisterSubsystems();
  engine::SceneObject* object = engine::SceneObject::Create("Icons");
  auto* filter = object->AddComponent<engine::MeshFilter>();
  object->AddComponent<engine::MeshRenderer>();
  auto* icons = object->AddComponent<orvessa::LodIconSet>();
  const orvessa::MapIconsSetData data = IconData();
  icons->RebuildMesh(data, 3);
  engine::Mesh* mesh = filter->GetMesh();
  if (!mesh || mesh->GetVertices().size() != 4 * kIcons) {
    state.SkipWithError("the icon set built no mesh");
    return;
  }
  PlainBuild plain;
  plain.Run(data, icons->iconScale, engine::Color32(engine::Color(1, 1, 1, 1)), *mesh);

  const engine::Color32 white(engine::Color(1, 1, 1, 1));
  bench_support::SideBySideAllocations timing;
  for (auto _ : state) {
    timing.Measure(
        kBatch,
        [&] {
          for (int i = 0; i < kBatch; ++i) plain.Run(data, icons->iconScale, white, *mesh);
        },
        [&] {
          for (int i = 0; i < kBatch; ++i) icons->RebuildMesh(data, 3);
        });
  }
  timing.Report(state, "allocs_per_build");
}
BENCHMARK(BM_IconSetRebuildRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
