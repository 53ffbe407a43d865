// Cost of rebuilding interface meshes each frame, against plain loops that write the same
// vertices into arrays allocated once, measured interleaved in the same run.
//
// BM_MultiPointMeshRatio: a multi-point image of 1,000 points (radius 6) rebuilds its mesh (the
// graphic's rebuild: its own quads, no effects): 4,000 vertices and 6,000 indices. The plain
// loop writes the same quads (corner = point + offset × radius, the colour, the sprite's corner
// texture coordinates) and their indices.
//
// BM_TextGradientOutlineRatio: a label of 250 characters (a quad each: 1,000 vertices) with a
// gradient and its outline rebuilds its mesh: the label's quads, then the effect's triangle
// stream (1,500 vertices) recoloured by height and four shadow copies under it, 7,500 vertices
// in all. The plain loop starts from the same 1,000 quad corners and writes the same 7,500
// vertices and their indices.
//
// "ratio" is the rebuild's time over the plain loop's, from ns_bound and ns_raw per rebuild
// (goal: at most 1.5); "allocs_per_build" counts the rebuild's heap allocations (goal: none,
// once the lists have grown in the first rebuild).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VertexHelper.h"
#include "support/SideBySideAllocations.h"
#include "ui/components/UICustomTextGradient.h"
#include "ui/components/UIImageMultiPoints.h"

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using engine::ui::UIVertex;

constexpr size_t kPoints = 1000;
constexpr size_t kGlyphs = 250;
// The label's triangle stream (6 vertices a glyph) and its four shadow copies.
constexpr size_t kOutlinedVertices = kGlyphs * 6 * 5;
constexpr int kBatch = 20;

// The written mesh of a plain loop: arrays sized once.
struct PlainMesh {
  PlainMesh(size_t vertexCount, size_t indexCount) : vertices(vertexCount), indices(indexCount) {}
  std::vector<UIVertex> vertices;
  std::vector<int> indices;
};

void WriteQuadIndices(PlainMesh& mesh, size_t quads) {
  for (size_t q = 0; q < quads; ++q) {
    const int base = static_cast<int>(q * 4);
    int* out = &mesh.indices[q * 6];
    out[0] = base;
    out[1] = base + 1;
    out[2] = base + 2;
    out[3] = base + 2;
    out[4] = base + 3;
    out[5] = base;
  }
}

void PlainMultiPoints(const std::vector<Vector2>& points, float radius, const Color32& colour,
                      const Vector2 (&uvs)[4], PlainMesh& mesh) {
  static constexpr Vector2 kCorners[4] = {
      {-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
  for (size_t p = 0; p < points.size(); ++p) {
    for (size_t i = 0; i < 4; ++i) {
      const Vector2 corner = points[p] + kCorners[i] * radius;
      mesh.vertices[p * 4 + i] = UIVertex::Make({corner.x, corner.y, 0.0f}, colour, uvs[i]);
    }
  }
  WriteQuadIndices(mesh, points.size());
}

void BM_MultiPointMeshRatio(benchmark::State& state) {
  auto clock = std::make_shared<engine::ManualClockSource>();
  engine::Player player(engine::PlayerOptions{clock, 0.02});
  orvessa::app::RegisterSubsystems();
  engine::SceneObject* object = engine::SceneObject::Create("Minimap");
  object->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({512, 512});
  auto* image = object->AddComponent<orvessa::UIImageMultiPoints>();
  image->radius = 6.0f;
  auto* sheet = engine::Texture2D::Create(64, 64);
  image->Setsprite(engine::Sprite::Create(sheet, engine::Rect(16, 16, 32, 32), {0.5f, 0.5f}));
  std::vector<Vector2> points;
  points.reserve(kPoints);
  // Rows of 40 points, 12 apart.
  for (size_t i = 0; i < kPoints; ++i) {
    const size_t column = i % 40;
    const size_t row = i / 40;
    points.emplace_back(static_cast<float>(column) * 12.0f - 240.0f,
                        static_cast<float>(row) * 12.0f - 150.0f);
  }
  image->SetPoints(points);
  image->Rebuild();
  if (image->GetMesh().GetCurrentVertCount() != static_cast<int>(4 * kPoints)) {
    state.SkipWithError("the multi-point image built no mesh of 4,000 vertices");
    return;
  }
  const Vector2 uvs[4] = {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}};
  const Color32 white(255, 255, 255, 255);
  PlainMesh plain(4 * kPoints, 6 * kPoints);

  bench_support::SideBySideAllocations timing;
  for (auto _ : state) {
    timing.Measure(
        kBatch,
        [&] {
          for (int i = 0; i < kBatch; ++i) {
            PlainMultiPoints(points, image->radius, white, uvs, plain);
            benchmark::DoNotOptimize(plain.vertices.data());
          }
        },
        [&] {
          for (int i = 0; i < kBatch; ++i) {
            image->SetAllDirty();
            image->Rebuild();
            benchmark::DoNotOptimize(image->GetMesh().GetVertices().data());
          }
        });
  }
  timing.Report(state, "allocs_per_build");
}
BENCHMARK(BM_MultiPointMeshRatio)->Unit(benchmark::kMicrosecond);

// The same vertices the gradient with its outline writes, from the label's quad corners.
void PlainGradientOutline(const std::vector<UIVertex>& quads, const Color32& top,
                          const Color32& bottom, const Color32& outline, const Vector2& distance,
                          PlainMesh& mesh) {
  static constexpr int kCorner[6] = {0, 1, 2, 2, 3, 0};
  const size_t n = quads.size() / 4 * 6;
  float low = quads[0].position.y;
  float high = low;
  for (const UIVertex& vertex : quads) {
    low = std::min(low, vertex.position.y);
    high = std::max(high, vertex.position.y);
  }
  const float range = high - low;
  const Vector2 offsets[4] = {{distance.x, distance.y},
                              {distance.x, -distance.y},
                              {-distance.x, distance.y},
                              {-distance.x, -distance.y}};
  UIVertex* out = mesh.vertices.data();
  for (size_t i = 0; i < n; ++i) {
    UIVertex vertex = quads[i / 6 * 4 + static_cast<size_t>(kCorner[i % 6])];
    const float t = range > 0.0f ? (vertex.position.y - low) / range : 0.0f;
    vertex.color = Color32::Lerp(bottom, top, t);
    out[4 * n + i] = vertex;
    for (size_t pass = 0; pass < 4; ++pass) {
      UIVertex shadow = vertex;
      shadow.position.x += offsets[pass].x;
      shadow.position.y += offsets[pass].y;
      shadow.color = outline;
      shadow.color.a = static_cast<uint8_t>(static_cast<int>(outline.a) * vertex.color.a / 255);
      out[pass * n + i] = shadow;
    }
  }
  for (size_t i = 0; i < 5 * n; ++i) mesh.indices[i] = static_cast<int>(i);
}

// A 1000 x 200 label of 250 letters at size 16, five lines of 50.
engine::ui::Text* MakeLabel(const std::string& name) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  object->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({1000, 200});
  auto* text = object->AddComponent<engine::ui::Text>();
  text->SetFontSize(16);
  std::string letters;
  for (size_t i = 0; i < kGlyphs; ++i) {
    letters += static_cast<char>('a' + i % 26);
    if (i % 50 == 49) letters += '\n';
  }
  text->SetText(letters);
  return text;
}

void BM_TextGradientOutlineRatio(benchmark::State& state) {
  auto clock = std::make_shared<engine::ManualClockSource>();
  engine::Player player(engine::PlayerOptions{clock, 0.02});
  orvessa::app::RegisterSubsystems();
  // The label's own quads, as the plain loop's input, from a twin without the effect.
  engine::ui::Text* twin = MakeLabel("Twin");
  twin->Rebuild();
  const std::vector<UIVertex> quads = twin->GetMesh().GetVertices();
  if (quads.size() != 4 * kGlyphs) {
    state.SkipWithError("the label is not 1,000 vertices");
    return;
  }
  engine::ui::Text* text = MakeLabel("Title");
  auto* gradient = text->GetSceneObject()->AddComponent<orvessa::UICustomTextGradient>();
  gradient->topColor = Color32(255, 200, 0, 255);
  gradient->bottomColor = Color32(255, 60, 0, 200);
  gradient->oulineColor = Color32(20, 10, 0, 255);
  text->Rebuild();
  const engine::ui::VertexHelper& mesh = text->GetMesh();
  if (mesh.GetCurrentVertCount() != static_cast<int>(kOutlinedVertices)) {
    state.SkipWithError("the label with its outline is not 7,500 vertices");
    return;
  }
  PlainMesh plain(kOutlinedVertices, kOutlinedVertices);

  bench_support::SideBySideAllocations timing;
  for (auto _ : state) {
    timing.Measure(
        kBatch,
        [&] {
          for (int i = 0; i < kBatch; ++i) {
            PlainGradientOutline(quads, gradient->topColor, gradient->bottomColor,
                                 gradient->oulineColor, gradient->oulineDistance, plain);
            benchmark::DoNotOptimize(plain.vertices.data());
          }
        },
        [&] {
          for (int i = 0; i < kBatch; ++i) {
            text->SetVerticesDirty();
            text->Rebuild();
            benchmark::DoNotOptimize(mesh.GetVertices().data());
          }
        });
  }
  timing.Report(state, "allocs_per_build");
}
BENCHMARK(BM_TextGradientOutlineRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
