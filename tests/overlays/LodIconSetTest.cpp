/*
 * Tests the mesh that LodIconSet builds from icon kinds and points, and the renderer switching of
 * its quad form. IconKinds supplies the shared geometry, a test varies the points, colours or
 * scale and calls RebuildMesh, and MeshBuilt then reads the result back from the mesh filter.
 * Colours and scale are set before the rebuild, because the expected values are read from the
 * finished mesh. The last test drives the same path from a Lua script.
 */
#include "overlays/LodIconSet.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/SightScene.h"
#include "overlays/ZoomFixture.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using orvessa::LodIconSet;
using orvessa::MapIconsSetData;

// Colours as 0xRRGGBBAA numbers, to compare whole lists.
std::vector<uint32_t> PackedColours(const std::vector<Color32>& colours) {
  std::vector<uint32_t> packed;
  packed.reserve(colours.size());
  for (const Color32& c : colours) {
    // The casts come before the shifts: a byte would be promoted to signed int, where 255 << 24
    // does not fit. Opaque red packs to 0xFF0000FF.
    packed.push_back(static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
                     static_cast<uint32_t>(c.b) << 8 | c.a);
  }
  return packed;
}

// Kind 0: a quad around the anchor; kind 1: a triangle; kind 2: no geometry.
MapIconsSetData IconKinds(std::vector<std::vector<int32_t>> points) {
  MapIconsSetData data;
  data.iconDefine = {"quad", "triangle", "none"};
  // Vertices, coordinates and triangles have two entries for three kinds, so kind 2 is a defined
  // kind that lies past the end of these lists.
  data.vertices = {{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                   {{0, 1, 0}, {1, 1, 0}, {0, 1, 1}}};
  data.uv = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0, 0}, {1, 0}, {0, 1}}};
  // Indices count from the kind's own first vertex; the builder has to shift them by the vertices
  // already in the mesh.
  data.triangles = {{0, 1, 2, 0, 2, 3}, {0, 1, 2}};
  data.points = std::move(points);
  return data;
}

// An icon-set mesh object (filter, renderer, component) known to the scripts as "Icons", on a
// zoom rig at the given level.
class LodIconSetTest : public zoom_testing::ZoomFixture {
 protected:
  LodIconSetTest() {
    object_ = Make("Icons");
    object_->AddComponent<engine::MeshFilter>();
    renderer_ = object_->AddComponent<engine::MeshRenderer>();
    icons_ = object_->AddComponent<LodIconSet>();
    icons_->SetColor(Color(1, 0, 0, 1));
    // The range -1..-1 matches no point, so three-value points stay red until a test sets another
    // range.
    icons_->SetColor2(Color(0, 1, 0, 1), -1, -1);
    icons_->SetColor3(Color(0, 0, 1, 1));
  }
  void ZoomTo(int level) {
    MoveTo(camera_test::kLevelDistances[level]);
    // A failed ASSERT here only leaves this helper; the calling test carries on at the wrong
    // level.
    ASSERT_EQ(sight_->CurrentLod(), level);
  }
  // Dereferences the filter's mesh unchecked, so a build must have succeeded first. The result
  // refers to the live mesh; copy what has to outlast a further rebuild.
  const engine::Mesh& MeshBuilt() const {
    return *object_->GetComponent<engine::MeshFilter>()->GetMesh();
  }

  engine::SceneObject* object_ = nullptr;
  engine::MeshRenderer* renderer_ = nullptr;
  LodIconSet* icons_ = nullptr;
  const Color32 red_{255, 0, 0, 255};
  const Color32 green_{0, 255, 0, 255};
  const Color32 blue_{0, 0, 255, 255};
};

TEST_F(LodIconSetTest, EveryPointCopiesItsKindScaledAroundItsAnchor) {
  struct Case {
    float scale;
    Vector3 firstOfSecond;  // the first vertex of the point at (1000, 2000)
  };
  // A point is kind, x, z, and 1000 units become 6 on the ground, so the anchor is (6, 0, 12). The
  // quad's first corner (-1, 0, -1) gives (5, 0, 11) at scale 1 and (4, 0, 10) at scale 2.
  const Case cases[] = {{1.0f, {5, 0, 11}}, {2.0f, {4, 0, 10}}};
  for (const Case& c : cases) {
    icons_->iconScale = c.scale;
    icons_->RebuildMesh(IconKinds({{0, 0, 0}, {0, 1000, 2000}}), 3);
    const engine::Mesh& mesh = MeshBuilt();
    // The second quad repeats the first one's indices plus 4, the number of vertices before it.
    EXPECT_EQ(mesh.GetTriangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    ASSERT_EQ(mesh.GetVertices().size(), 8U);
    // Vertex 2 is the corner (1, 0, 1) of the quad anchored at the origin, so it shows the scale
    // alone.
    EXPECT_EQ(mesh.GetVertices()[2], Vector3(c.scale, 0, c.scale)) << c.scale;
    EXPECT_EQ(mesh.GetVertices()[4], c.firstOfSecond) << c.scale;
    // The second channel holds the anchor's ground position, the first the kind's coordinates.
    EXPECT_EQ(
        mesh.GetUV2(),
        (std::vector<Vector2>{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {6, 12}, {6, 12}, {6, 12}, {6, 12}}));
    EXPECT_EQ(mesh.GetUV()[5], Vector2(0, 1));
    EXPECT_EQ(PackedColours(mesh.GetColors32()), PackedColours(std::vector<Color32>(8, red_)));
  }
  // The counter lives on the component and goes up once per pass of the loop.
  EXPECT_EQ(icons_->rebuildIndex, 2);
}

TEST_F(LodIconSetTest, ColourIdsPickTheColoursOfTheFourValueForm) {
  struct Case {
    std::vector<int32_t> point;
    Color32 colour;
  };
  // The fourth value is a zero-based id: 1 picks the colour of SetColor2 and 2 that of SetColor3.
  // Other values, negative ones included, fall back to the colour of SetColor.
  const Case cases[] = {
      {{1, 0, 0, 2}, blue_},
      {{1, 0, 0, 1}, green_},
      {{1, 0, 0, 7}, red_},
      {{1, 0, 0, 0}, red_},
      {{1, 0, 0, -1}, red_},
      // A point without its colour id takes colour 1.
      {{1, 0, 0}, red_},
  };
  for (const Case& c : cases) {
    icons_->RebuildMesh(IconKinds({c.point}), 4);
    EXPECT_EQ(PackedColours(MeshBuilt().GetColors32()),
              PackedColours(std::vector<Color32>(3, c.colour)))
        << c.point.size();
  }
}

TEST_F(LodIconSetTest, TheThreeValueFormColoursTheLastPointOfTheRangeWithColourTwo) {
  struct Case {
    int32_t minIdx;
    int32_t maxIdx;
    std::vector<Color32> colours;
  };
  // Both ends of the range are inclusive point indices, and a point covers three colours here. The
  // range 1..9 runs past the three points, so the last one that exists, index 2, turns green.
  const Case cases[] = {
      {-1, -1, {red_, red_, red_, red_, red_, red_, red_, red_, red_}},
      {0, 0, {green_, green_, green_, red_, red_, red_, red_, red_, red_}},
      // Only the last point inside the range takes colour 2.
      {0, 1, {red_, red_, red_, green_, green_, green_, red_, red_, red_}},
      {1, 9, {red_, red_, red_, red_, red_, red_, green_, green_, green_}},
  };
  for (const Case& c : cases) {
    icons_->SetColor2(Color(0, 1, 0, 1), c.minIdx, c.maxIdx);
    icons_->RebuildMesh(IconKinds({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}), 3);
    EXPECT_EQ(PackedColours(MeshBuilt().GetColors32()), PackedColours(c.colours))
        << c.minIdx << ".." << c.maxIdx;
  }
}

TEST_F(LodIconSetTest, AnInvalidPointKeepsThePreviousMesh) {
  icons_->RebuildMesh(IconKinds({{1, 0, 0}}), 3);
  // A copy, not a reference: otherwise the later comparison would hold the mesh against itself.
  const std::vector<Vector3> before = MeshBuilt().GetVertices();
  struct Case {
    const char* name;
    MapIconsSetData data;
    std::string warning;
  };
  MapIconsSetData shortUV = IconKinds({{1, 0, 0}});
  shortUV.uv[1].pop_back();
  MapIconsSetData outside = IconKinds({{1, 0, 0}});
  // The triangle has vertices 0 to 2, so index 3 is the first one outside.
  outside.triangles[1] = {0, 1, 3};
  // The first case puts a valid point ahead of the bad one, which shows that a refused build
  // leaves no partial mesh. In the warnings points are numbered from 1 but kinds from 0.
  const Case cases[] = {
      {"a kind equal to the kind count", IconKinds({{0, 0, 0}, {3, 0, 0}}),
       "The idx out of the prefabs set."},
      {"a negative kind", IconKinds({{-1, 0, 0}}), "The idx out of the prefabs set."},
      {"a point of two values", IconKinds({{0, 0}}), "point 1 has fewer than 3 values"},
      {"short texture coordinates", shortUV, "kind 1 has 2 texture coordinates for 3 vertices"},
      {"an index outside the kind", outside, "kind 1 has the triangle index 3 outside"},
  };
  for (const Case& c : cases) {
    // Two cases expect the same text, so without clearing the log the second would count two
    // warnings.
    log_.Clear();
    icons_->RebuildMesh(c.data, 3);
    EXPECT_EQ(MeshBuilt().GetVertices(), before) << c.name;
    EXPECT_EQ(log_.CountContaining(c.warning), 1) << c.name;
  }
}

TEST_F(LodIconSetTest, AKindWithoutGeometryAddsNothing) {
  icons_->RebuildMesh(IconKinds({{2, 0, 0}, {1, 1000, 0}}), 3);
  // The empty kind is accepted without using up vertex numbers, so the triangle after it still
  // starts at index 0.
  EXPECT_EQ(MeshBuilt().GetTriangles(), (std::vector<int>{0, 1, 2}));
  // The triangle's first vertex (0, 1, 0) moved by the anchor (6, 0, 0).
  EXPECT_EQ(MeshBuilt().GetVertices()[0], Vector3(6, 1, 0));
}

TEST_F(LodIconSetTest, TheQuadFollowsTheZoomWhileItMayUpdate) {
  ZoomTo(3);
  icons_->UpdateQuad(true);
  // Not set up yet: nothing moves.
  EXPECT_TRUE(renderer_->IsEnabled());
  // Switched off by hand so that the next check can tell that InitQuad switches it on at level 3.
  renderer_->SetEnabled(false);
  icons_->InitQuad({{0, 0}, {1, 1}}, Color(0, 0, 1, 1));
  EXPECT_TRUE(renderer_->IsEnabled());
  // InitQuad's colour replaces the red that the fixture had set as colour 0.
  EXPECT_EQ(PackedColours({icons_->GetColor32(0)}), PackedColours({blue_}));

  struct Step {
    int level;
    bool canUpdate;
    bool force;
    bool enabled;
  };
  // The quad is hidden at level 2 and shown at level 3. The second step stays hidden at level 3
  // because force does not override stopped updates; the third shows it once updates are allowed
  // again.
  const Step steps[] = {
      {2, true, false, false},
      {3, false, true, false},  // updates stopped
      {3, true, false, true},
      {3, true, false, true},
  };
  for (const Step& s : steps) {
    ZoomTo(s.level);
    icons_->SetCanUpdate(s.canUpdate);
    icons_->UpdateQuad(s.force);
    EXPECT_EQ(renderer_->IsEnabled(), s.enabled) << s.level << s.canUpdate << s.force;
  }
  // Back in the pool it is not set up any more.
  icons_->OnUnSpawn();
  // Level 2 would hide a quad that is set up, so a renderer still on proves that even the forced
  // update did nothing.
  ZoomTo(2);
  icons_->UpdateQuad(true);
  EXPECT_TRUE(renderer_->IsEnabled());
}

TEST_F(LodIconSetTest, ScriptsBuildAndReadTheMeshThroughTheRecordTable) {
  // The second rebuild has one texture coordinate for three vertices and is refused, so the checks
  // below see the mesh of the first.
  const auto seen = Run(R"(
    local icons = Icons:GetComponent('LodIconSet')
    icons.iconScale = 2
    icons:SetColor3({0, 0, 1, 1})
    local data = {iconDefine = {'quad'},
                  vertices = {{{x = 1, y = 0, z = 0}, {x = 0, y = 0, z = 1}, {x = 0, y = 1, z = 0}}},
                  uv = {{{x = 0, y = 0}, {x = 1, y = 0}, {x = 0, y = 1}}},
                  triangles = {{0, 1, 2}}, points = {{0, 1000, 0, 2}}}
    icons:RebuildMesh(data, 4)
    local blue = icons:GetColor32(2)
    data.uv = {{{x = 0, y = 0}}}
    icons:RebuildMesh(data, 4)
    return icons.rebuildIndex, icons.iconScale, blue.b
  )");
  // The refused rebuild is counted too, hence 2. The script reads the blue component as 1, not as
  // 255.
  EXPECT_EQ(seen, (std::vector<lua::Value>{2, 2.0, 1.0}));
  // Scale 2 and the anchor (6, 0, 0) turn the vertex (1, 0, 0) into (8, 0, 0).
  EXPECT_EQ(MeshBuilt().GetVertices(), (std::vector<Vector3>{{8, 0, 0}, {6, 0, 2}, {6, 2, 0}}));
  EXPECT_EQ(PackedColours(MeshBuilt().GetColors32()),
            PackedColours(std::vector<Color32>(3, blue_)));
  EXPECT_EQ(log_.CountContaining("kind 0 has 1 texture coordinates for 3 vertices"), 1);
}

}  // namespace
