#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/core/HideFlags.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Shader.h"
#include "world/grid/TapGridHelperFixture.h"

namespace {

using engine::Color;
using engine::LineRenderer;
using engine::SceneObject;
using engine::Vector3;
using orvessa_testing::TapGridHelperFixture;

class TapGridHelperTest : public TapGridHelperFixture {
 protected:
  // The quad's corners: (0, 0), (0, h), (w, h) and (w, 0) in grid coordinates.
  static std::vector<Vector3> Corners(const SceneObject& grid) {
    engine::Mesh* quad = QuadOf(grid);
    return quad ? quad->GetVertices() : std::vector<Vector3>{};
  }

  // The shown lines are exactly the column and row borders of a w x h grid over its quad, each
  // in `color` at both ends.
  static void ExpectLinesOverQuad(const SceneObject& grid, int w, int h, const Color& color) {
    const std::vector<Vector3> v = Corners(grid);
    ASSERT_EQ(v.size(), 4u);
    std::vector<std::pair<Vector3, Vector3>> expected;
    for (int c = 0; c <= w; ++c) {
      const float t = static_cast<float>(c) / static_cast<float>(w);
      expected.emplace_back(v[0] + (v[3] - v[0]) * t, v[1] + (v[2] - v[1]) * t);
    }
    for (int r = 0; r <= h; ++r) {
      const float t = static_cast<float>(r) / static_cast<float>(h);
      expected.emplace_back(v[0] + (v[1] - v[0]) * t, v[3] + (v[2] - v[3]) * t);
    }
    std::vector<LineRenderer*> shown = ShownLines(grid);
    ASSERT_EQ(shown.size(), expected.size());
    for (const auto& segment : expected) {
      const Vector3& from = segment.first;
      const Vector3& to = segment.second;
      const auto match = std::find_if(shown.begin(), shown.end(), [&](LineRenderer* line) {
        return line->GetPositionCount() == 2 &&
               Vector3::Distance(line->GetPosition(0), from) < 1e-4f &&
               Vector3::Distance(line->GetPosition(1), to) < 1e-4f;
      });
      ASSERT_NE(match, shown.end())
          << "no line from " << from.x << "," << from.z << " to " << to.x << "," << to.z;
      EXPECT_EQ((*match)->GetStartColor(), color);
      EXPECT_EQ((*match)->GetEndColor(), color);
      shown.erase(match);
    }
  }
};

// Enabled from its template, the grid builds itself: a quad named "TapGridTriangle" of two
// triangles, centred on its object, a line per column and row border (12 for 5 x 5) in the main
// colour, the template's own line put away, and a hidden, never saved material on the flat-colour
// shader with the blend, cull and depth settings, in the main colour.
TEST_F(TapGridHelperTest, EnablingBuildsTheQuadTheLinesAndTheMaterial) {
  SceneObject* grid = MakeGrid("grid", R"("_mainColor": [0, 0, 1, 0.5])");
  ASSERT_NE(grid, nullptr);
  const Color blue{0.0f, 0.0f, 1.0f, 0.5f};

  engine::Mesh* quad = QuadOf(*grid);
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->GetName(), "TapGridTriangle");
  EXPECT_EQ(quad->GetTriangles(), (std::vector<int>{0, 1, 3, 1, 2, 3}));
  const std::vector<Vector3> v = Corners(*grid);
  ASSERT_EQ(v.size(), 4u);
  const Vector3 middle = (v[0] + v[1] + v[2] + v[3]) * 0.25f;
  EXPECT_LT(middle.Magnitude(), 1e-5f) << "centred on the grid's object";
  for (const Vector3& corner : v) EXPECT_NEAR(corner.y, 0.0f, 1e-6f) << "flat on the ground";
  ExpectLinesOverQuad(*grid, 5, 5, blue);
  EXPECT_FALSE(grid->GetTransform()->Find("Line")->GetSceneObject()->ActiveSelf());

  auto* renderer = grid->GetComponent<engine::MeshRenderer>();
  engine::Material* material = renderer->GetSharedMaterial().Get();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetShader(), engine::Shader::Find("Hidden/Internal-Colored"));
  EXPECT_EQ(material->GetHideFlags(), engine::HideFlags::HiddenAndNeverSaved);
  const std::pair<const char*, int> settings[] = {
      {"_SrcBlend", 4}, {"_DstBlend", 0}, {"_Cull", 0}, {"_ZWrite", 0}, {"_ZTest", 8}};
  for (const auto& [name, value] : settings) {
    EXPECT_TRUE(material->HasProperty(name)) << name;
    EXPECT_EQ(material->GetInt(name), value) << name;
  }
  EXPECT_EQ(material->GetColor(), blue);
  EXPECT_FALSE(renderer->HasPropertyBlock());
}

// A material the template sets is used as it is (given the main colour), and no other is made;
// the grid destroys what it made itself, the quad and its own material, but not the template's.
TEST_F(TapGridHelperTest, ATemplatesMaterialIsUsedAndOnlyWhatTheGridMadeGoesWithIt) {
  engine::Material* authored = engine::Material::Create(engine::Shader::Find("Diffuse"));
  assets_.emplace_back("materials/grid.mat", authored);
  const size_t materialsBefore = StoreCount("Material");
  SceneObject* withMaterial =
      MakeGrid("authored", R"("_material": {"asset": "materials/grid.mat"})");
  EXPECT_EQ(withMaterial->GetComponent<engine::MeshRenderer>()->GetSharedMaterial().Get(),
            authored);
  EXPECT_EQ(authored->GetColor(), Color::Green());
  EXPECT_EQ(StoreCount("Material"), materialsBefore);

  SceneObject* plain = MakeGrid("plain");
  EXPECT_EQ(StoreCount("Material"), materialsBefore + 1);
  EXPECT_EQ(StoreCount("Mesh"), 2u);
  engine::Destroy(withMaterial);
  engine::Destroy(plain);
  StepFrames(2);  // what a destroy destroys goes at the next frame's destroy phase
  EXPECT_EQ(StoreCount("Mesh"), 0u);
  EXPECT_EQ(StoreCount("Material"), materialsBefore);
  EXPECT_TRUE(authored->IsAlive());
}

// Sizes from the scripts, in turn on one grid: 0 x 3 leaves no quad and keeps the lines there
// were; 2 x 3 gives the old lines back and shows 7 taken from them; 6 x 6 needs two more than
// there are; a size below 0 changes nothing. The grid keeps only its current quad.
TEST_F(TapGridHelperTest, ChangeSizeRebuildsFromThePooledLines) {
  SceneObject* grid = MakeGrid("grid");
  ASSERT_EQ(ShownLines(*grid).size(), 12u);
  struct Case {
    const char* call;
    bool quad;
    size_t shown;
    size_t lineObjects;  // the template's own line included
    const char* why;
  };
  const Case cases[] = {
      {"grid:ChangeSize(0, 3)", false, 12, 13, "no quad; the 5 x 5 lines stay"},
      {"grid:ChangeSize(2, 3)", true, 7, 13, "the 12 go back, 7 come out of them"},
      {"grid:ChangeSize(6, 6)", true, 14, 15, "12 pooled and 2 new"},
      {"grid:ChangeSize(-1, 3)", true, 14, 15, "refused"},
      {"grid:ChangeSize(4, -2)", true, 14, 15, "refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    Run(c.call);
    Step();
    EXPECT_EQ(QuadOf(*grid) != nullptr, c.quad) << c.why;
    EXPECT_EQ(ShownLines(*grid).size(), c.shown) << c.why;
    EXPECT_EQ(LineObjects(*grid), c.lineObjects) << c.why;
    EXPECT_EQ(StoreCount("Mesh"), c.quad ? 1u : 0u) << "only the current quad lives";
  }
  ExpectLinesOverQuad(*grid, 6, 6, Color::Green());
  EXPECT_TRUE(
      log_.Contains("TapGridHelper.ChangeSize: a size of -1 x 3 is below 0; the grid stays 6 x 6"));
  EXPECT_TRUE(
      log_.Contains("TapGridHelper.ChangeSize: a size of 4 x -2 is below 0; the grid stays 6 x 6"));
}

// The isometric squash shortens the grid's main diagonal, from (0, 0) to (w, h), by the cosine of
// the angle and leaves the other: a square at 0 degrees, about 0.707 at 45. The turn about the
// vertical axis keeps the lengths and the middle. Cells of 0.5 over 4 x 4: sides of 2, diagonals
// of 2.83.
TEST_F(TapGridHelperTest, TheIsometricAngleSquashesOneDiagonal) {
  struct Case {
    float angle;
    float yaw;
    float mainDiagonal;
    float otherDiagonal;
  };
  const float full = 2.0f * std::sqrt(2.0f);
  const Case cases[] = {
      {0.0f, 0.0f, full, full},   {0.0f, 45.0f, full, full},         {45.0f, 0.0f, 2.0f, full},
      {45.0f, 45.0f, 2.0f, full}, {60.0f, 30.0f, full * 0.5f, full},
  };
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << ", yaw " << c.yaw);
    SceneObject* grid =
        MakeGrid("grid" + std::to_string(made++),
                 R"("_nodeSize": 0.5, "_width": 4, "_height": 4, "isometricAngle": )" +
                     std::to_string(c.angle) + R"(, "_yaw": )" + std::to_string(c.yaw));
    const std::vector<Vector3> v = Corners(*grid);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(Vector3::Distance(v[0], v[2]), c.mainDiagonal, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(v[1], v[3]), c.otherDiagonal, 1e-4f);
    EXPECT_LT(((v[0] + v[2]) * 0.5f).Magnitude(), 1e-5f);
    ExpectLinesOverQuad(*grid, 4, 4, Color::Green());
  }
  // Unturned and unsquashed, the grid lies along the axes: (0, 0) at the near left corner.
  SceneObject* plain = MakeGrid("plain", R"("_nodeSize": 0.5, "_width": 4, "_height": 2,
                                            "isometricAngle": 0, "_yaw": 0)");
  const std::vector<Vector3> v = Corners(*plain);
  const Vector3 expected[] = {{-1, 0, -0.5f}, {-1, 0, 0.5f}, {1, 0, 0.5f}, {1, 0, -0.5f}};
  for (int i = 0; i < 4; ++i) EXPECT_LT(Vector3::Distance(v[i], expected[i]), 1e-5f) << i;
}

// The angle is a script field; a new value shows at the next ChangeSize.
TEST_F(TapGridHelperTest, TheScriptsSetTheAngleAsAFieldThatTheNextSizeUses) {
  SceneObject* grid = MakeGrid("grid", R"("_nodeSize": 0.5, "_width": 4, "_height": 4)");
  const std::vector<lua::Value> read = Run(R"(
    local before = grid.isometricAngle
    grid.isometricAngle = 0
    return before, grid.isometricAngle)");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_DOUBLE_EQ(read[0].AsNumber(), 45.0);
  EXPECT_DOUBLE_EQ(read[1].AsNumber(), 0.0);
  EXPECT_NEAR(Vector3::Distance(Corners(*grid)[0], Corners(*grid)[2]), 2.0f, 1e-4f);
  Run("grid:ChangeSize(4, 4)");
  EXPECT_NEAR(Vector3::Distance(Corners(*grid)[0], Corners(*grid)[2]), 2.0f * std::sqrt(2.0f),
              1e-4f);
}

// The quad's colour is an override on its renderer: the material and the lines keep theirs. The
// lines' colour goes to every shown line: the quad keeps its override, and lines put away in the
// pool keep their old colour.
TEST_F(TapGridHelperTest, EachColourCallLeavesTheOtherPartsColour) {
  SceneObject* grid = MakeGrid("grid", R"("_width": 2, "_height": 2)");
  auto* renderer = grid->GetComponent<engine::MeshRenderer>();
  engine::Material* material = renderer->GetSharedMaterial().Get();
  engine::MaterialPropertyBlock block;

  Run("grid:ChangeColor(Color.New(1, 0, 0, 0.25))");
  const Color red{1.0f, 0.0f, 0.0f, 0.25f};
  renderer->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_Color"), red);
  EXPECT_EQ(material->GetColor(), Color::Green());
  ExpectLinesOverQuad(*grid, 2, 2, Color::Green());

  Run("grid:ChangeSize(1, 1) grid:ChangeLineColor(Color.Blue)");
  ExpectLinesOverQuad(*grid, 1, 1, Color::Blue());
  renderer->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_Color"), red);
  EXPECT_EQ(material->GetColor(), Color::Green());
  size_t pooledGreen = 0;
  for (LineRenderer* line : grid->GetComponentsInChildren<LineRenderer>(true)) {
    if (!line->GetSceneObject()->ActiveSelf() && line->GetStartColor() == Color::Green()) {
      ++pooledGreen;
    }
  }
  EXPECT_EQ(pooledGreen, 2u) << "the two lines the smaller grid left in the pool";
}

// A grid whose object is inactive has not built itself; its first size or colour call builds it.
TEST_F(TapGridHelperTest, TheFirstSizeOrColourCallBuildsAGridNotYetEnabled) {
  struct Case {
    const char* call;
    int width;
    int height;
    bool colourOverride;
  };
  const Case cases[] = {
      {"ChangeSize(3, 2)", 3, 2, false},
      {"ChangeColor(Color.Red)", 5, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    SceneObject* grid = MakeGrid("grid", "", R"("active": false)");
    EXPECT_EQ(QuadOf(*grid), nullptr) << "not built while inactive";
    Run(std::string("grid:") + c.call);
    ASSERT_NE(QuadOf(*grid), nullptr);
    ExpectLinesOverQuad(*grid, c.width, c.height, Color::Green());
    EXPECT_EQ(grid->GetComponent<engine::MeshRenderer>()->HasPropertyBlock(), c.colourOverride);
    const size_t lineObjects = LineObjects(*grid);
    grid->SetActive(true);
    EXPECT_EQ(LineObjects(*grid), lineObjects) << "enabling later builds nothing more";
    engine::DestroyImmediate(grid);
  }
}

// Templates missing a part: without a mesh filter or renderer the grid says so and builds the
// rest; without a line template there are no lines; a line template on the grid's own object
// would copy the grid into itself, so the grid refuses it and shows no lines.
TEST_F(TapGridHelperTest, TemplatesMissingAPartBuildTheRestAndSaySo) {
  struct Case {
    const char* components;
    int gridLines;  // children besides the template's "Line"
    bool quad;
    const char* warning;  // nullptr: none
  };
  const Case cases[] = {
      {R"({"type": "MeshRenderer"}, {"type": "TapGridHelper", "fields": {
          "_lineTemplate": {"ref": "Line", "component": "LineRenderer"}}})",
       12, false,
       "TapGridHelper 'grid(Clone)': no mesh filter on its object, the quad is not shown"},
      {R"({"type": "MeshFilter"}, {"type": "TapGridHelper", "fields": {
          "_lineTemplate": {"ref": "Line", "component": "LineRenderer"}}})",
       12, true,
       "TapGridHelper 'grid(Clone)': no mesh renderer on its object, the quad is not drawn"},
      {R"({"type": "MeshFilter"}, {"type": "MeshRenderer"}, {"type": "TapGridHelper"})", 0, true,
       nullptr},
      {R"({"type": "MeshFilter"}, {"type": "MeshRenderer"}, {"type": "LineRenderer"},
          {"type": "TapGridHelper", "fields": {
            "_lineTemplate": {"ref": "", "component": "LineRenderer"}}})",
       0, true,
       "TapGridHelper 'grid(Clone)': the line template is on the grid's own object or above it; no "
       "lines"},
  };
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.components);
    log_.Clear();
    SceneObject* grid = MakeFromTemplate(
        "grid" + std::to_string(made++),
        std::string(R"({"format": 1, "root": {"name": "Grid", "components": [)") + c.components +
            R"(], "children": [{"name": "Line", "components": [{"type": "LineRenderer"}]}]}})");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetTransform()->ChildCount(), 1 + c.gridLines);
    EXPECT_EQ(QuadOf(*grid) != nullptr, c.quad);
    if (c.warning) {
      EXPECT_TRUE(log_.Contains(c.warning));
    } else {
      EXPECT_TRUE(log_.Warnings().empty());
    }
    EXPECT_TRUE(log_.Errors().empty());
  }
}

// The scripts add a grid to an object of their own; on an active object it builds at once, from
// the defaults (5 x 5, no line template: no lines).
TEST_F(TapGridHelperTest, AGridAddedByTheScriptsBuildsFromTheDefaults) {
  SceneObject* holder = Make("holder");
  holder->AddComponent<engine::MeshFilter>();
  holder->AddComponent<engine::MeshRenderer>();
  const std::vector<lua::Value> made = Run(R"(
    local grid = TapGridHelper.New(holder)
    grid:Init()
    return grid ~= nil, grid.isometricAngle)");
  ASSERT_EQ(made.size(), 2u);
  EXPECT_TRUE(made[0].AsBool());
  EXPECT_DOUBLE_EQ(made[1].AsNumber(), 45.0);
  const std::vector<Vector3> v = Corners(*holder);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(Vector3::Distance(v[1], v[3]), 0.45f * 5.0f * std::sqrt(2.0f), 1e-4f);
  EXPECT_TRUE(ShownLines(*holder).empty());
}

}  // namespace
