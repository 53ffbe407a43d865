// The border line component over a real zoom-level manager: width factors in tenths, the plain
// and textured looks with their texture steps and materials, rebuilds only on change, block
// fills shown from the hide distance, frozen lines, smoothing kept once, the pool reset, and
// the same from a real Lua state.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraRigScene.h"
#include "core/helper/Helper.h"
#include "overlays/LodBorderLine.h"
#include "overlays/PolygonUtil.h"
#include "overlays/ZoomFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"

// A named namespace: a unity batch merges this file with other tests of the folder.
namespace border_line_test {

using engine::Vector2;
using engine::Vector3;
using orvessa::LodBorderLine;
using Mode = LodBorderLine::BorderMode;

const std::vector<Vector2> kStraight{{0, 0}, {10, 0}};
const std::vector<Vector2> kCorner{{0, 0}, {10, 0}, {10, 10}};
// A lower and an upper corner: one block of 2 x 1 cells.
const std::vector<Vector2> kBlock{{0, 0}, {36, 18}};
const engine::Color kRed(1, 0, 0, 1);

// A curve entry with the value `value` at every distance (one key: exactly that value).
std::string Flat(float value) {
  return R"({"keys": [[0, )" + std::to_string(value) + "]]}";
}
// 0.5 at distance 0 rising by 0.01 a unit to 1.5 at 100, flat beyond.
const std::string kRising = R"({"keys": [[0, 0.5, 0.01, 0.01], [100, 1.5, 0.01, 0.01]]})";

std::vector<Vector3> LinePoints(const engine::Mesh& mesh) {
  std::vector<Vector3> points;
  for (size_t i = 0; i < mesh.GetVertices().size(); i += 2) points.push_back(mesh.GetVertices()[i]);
  return points;
}

class LodBorderLineTest : public zoom_testing::ZoomFixture {
 protected:
  LodBorderLineTest() {
    active_ = engine::Material::Create(nullptr);
    unactive_ = engine::Material::Create(nullptr);
    quad_ = engine::Material::Create(nullptr);
    other_ = engine::Material::Create(nullptr);
    state_.SetGlobal("otherMat", lua::Value(other_));
  }
  ~LodBorderLineTest() override {
    LodBorderLine::EnableLineMatChange = false;
    LodBorderLine::QuadHideDistance = 160.0f;
  }

  // A line object as the border template makes it: filter, renderer and the component with its
  // curves and references from the template, the materials set, started.
  LodBorderLine* MakeLine(const std::string& name, const std::string& scaleCurve,
                          const std::string& quadCurve, float tileFactor = 1.0f) {
    engine::SceneObject* object = camera_test::InstantiateText(
        name, R"({"format": 1, "root": {"name": ")" + name + R"(", "components": [
          {"type": "MeshFilter"}, {"type": "MeshRenderer"},
          {"type": "LodBorderLine", "fields": {"_scaleCurve": )" +
                  scaleCurve + R"(, "_quadCurve": )" + quadCurve + R"(, "_tileFactor": )" +
                  std::to_string(tileFactor) + R"(,
            "_meshFilter": {"node": 0, "component": "MeshFilter"},
            "_meshRenderer": {"node": 0, "component": "MeshRenderer"}}}]}})");
    if (!object) return nullptr;
    auto* line = object->GetComponent<LodBorderLine>();
    line->_activeMaterial = active_;
    line->_unactiveMaterial = unactive_;
    line->_quadMaterial = quad_;
    state_.SetGlobal(name, lua::Value(line));
    Step();
    return line;
  }
  static engine::Mesh& MeshOf(const LodBorderLine& line) { return *line._meshFilter->GetMesh(); }
  static engine::MeshRenderer& RendererOf(const LodBorderLine& line) { return *line._meshRenderer; }
  // The offset of the first point's offset vertex from the line: twice the drawn width.
  static float Offset(const LodBorderLine& line) { return MeshOf(line).GetVertices()[1].z; }
  // The u of the second point.
  static float SecondU(const LodBorderLine& line) { return MeshOf(line).GetUV()[2].x; }

  engine::Material* active_ = nullptr;
  engine::Material* unactive_ = nullptr;
  engine::Material* quad_ = nullptr;
  engine::Material* other_ = nullptr;
};

// Width factor cut to tenths; texture step factor x uvStep x tile factor, none above 4 or
// without a uvStep; the plain look untiled with the active material; the second material only
// for a tiled textured look while the switch is on. The border manager's set-up: step 2, width
// 0.2, no smoothing.
TEST_F(LodBorderLineTest, WidthStepAndMaterialFollowTheCurvesAtTheDistance) {
  LodBorderLine::EnableLineMatChange = true;
  MoveTo(40.0f);
  const struct {
    const char* name;
    float factor;
    float plain;
    float uvStep;
    float tileFactor;
    float offset;
    float secondU;
    bool unactive;
  } cases[] = {
      {"0.87 is cut to 0.8: step 1.6", 0.87f, 0, 2, 1, 2 * 0.2f * 0.8f, 10 / 1.6f, true},
      {"1.5: step 3 is kept", 1.5f, 0, 2, 1, 0.6f, 10 / 3.0f, true},
      {"2.5: step 5 is too long, untiled", 2.5f, 0, 2, 1, 1.0f, 0.1f, false},
      {"1.5 tiled twice: step 6, untiled", 1.5f, 0, 2, 2, 0.6f, 0.1f, false},
      {"no uvStep: untiled", 1.0f, 0, 0, 1, 0.4f, 0.1f, false},
      {"plain look: untiled", 1.0f, 1.7f, 2, 1, 0.4f, 0.1f, false},
      {"a plain value below 1 is the textured look", 1.0f, 0.9f, 2, 1, 0.4f, 5.0f, true},
  };
  int index = 0;
  for (const auto& c : cases) {
    LodBorderLine* line =
        MakeLine("Line" + std::to_string(index++), Flat(c.factor), Flat(c.plain), c.tileFactor);
    ASSERT_NE(line, nullptr);
    line->Init(kStraight, kRed, c.uvStep, 0.2f, 0);
    EXPECT_EQ(line->_inited, Mode::Line) << c.name;
    EXPECT_NEAR(Offset(*line), c.offset, 1e-5f) << c.name;
    EXPECT_NEAR(SecondU(*line), c.secondU, 1e-4f) << c.name;
    EXPECT_EQ(RendererOf(*line).GetSharedMaterial().Get(), c.unactive ? unactive_ : active_)
        << c.name;
    EXPECT_EQ(MeshOf(*line).GetColors(), std::vector<engine::Color>(4, kRed)) << c.name;
    EXPECT_EQ(line->_quadState, c.plain >= 1.0f) << c.name;
  }
}

// Zoom moves inside a tenth leave the strip alone; a new tenth or a new look rebuilds it. A
// material goes to the renderer only when the chosen one changes.
TEST_F(LodBorderLineTest, TheStripIsRebuiltOnlyWhenItsTenthOrLookChanges) {
  MoveTo(35.0f);  // 0.85
  LodBorderLine* line = MakeLine("Line", kRising, Flat(0));
  ASSERT_NE(line, nullptr);
  line->Init(kStraight, kRed, 2, 0.2f, 0);
  EXPECT_NEAR(Offset(*line), 0.32f, 1e-5f);
  EXPECT_EQ(RendererOf(*line).GetSharedMaterial().Get(), active_);
  RendererOf(*line).SetSharedMaterial(other_);

  MeshOf(*line).Clear();
  MoveTo(38.0f);  // 0.88: still 0.8
  EXPECT_TRUE(MeshOf(*line).GetVertices().empty());
  MoveTo(45.0f);  // 0.95: 0.9
  EXPECT_NEAR(Offset(*line), 0.36f, 1e-5f);
  // The active material is still the one given last: the renderer keeps what it was given.
  EXPECT_EQ(RendererOf(*line).GetSharedMaterial().Get(), other_);

  // The look alone: the same width, the plain curve switched by a script.
  MeshOf(*line).Clear();
  Run("Line:UpdateWidth(false)");
  EXPECT_TRUE(MeshOf(*line).GetVertices().empty());
  Run(R"(
    local plain = AnimationCurve.New() plain:AddKey(0, 2) plain:AddKey(1000, 2)
    Line._quadCurve = plain
    Line:UpdateWidth(false)
  )");
  EXPECT_EQ(MeshOf(*line).GetVertices().size(), 4u);
  EXPECT_TRUE(line->_quadState);
  EXPECT_NEAR(SecondU(*line), 0.1f, 1e-6f);
  // A forced build rebuilds whatever changed.
  MeshOf(*line).Clear();
  line->UpdateWidth(true);
  EXPECT_EQ(MeshOf(*line).GetVertices().size(), 4u);
  // Back to the textured look with the switch on: a new material, given once.
  LodBorderLine::EnableLineMatChange = true;
  Run("Line._quadCurve = nil Line:UpdateWidth(false)");
  EXPECT_EQ(RendererOf(*line).GetSharedMaterial().Get(), unactive_);
  EXPECT_EQ(line->_usingMaterial.Get(), unactive_);
}

// A block fill is built once with the block material; zoom moves only show it (from the hide
// distance on) or hide it (nearer). A frozen line keeps its strip through zoom moves while a
// frozen block fill still shows and hides.
TEST_F(LodBorderLineTest, BlocksShowFromTheHideDistanceAndFrozenLinesKeepTheirStrip) {
  MoveTo(150.0f);
  LodBorderLine* block = MakeLine("Block", kRising, Flat(0));
  LodBorderLine* line = MakeLine("Line", kRising, Flat(0));
  ASSERT_TRUE(block && line);
  block->InitQuad(kBlock, kRed);
  line->Init(kCorner, kRed, 2, 0.2f, 0);
  EXPECT_EQ(block->_inited, Mode::Quad);
  EXPECT_EQ(MeshOf(*block).GetVertices().size(), 4u);
  EXPECT_EQ(MeshOf(*block).GetUV()[2], Vector2(2, 1));
  EXPECT_EQ(RendererOf(*block).GetSharedMaterial().Get(), quad_);
  EXPECT_FALSE(RendererOf(*block).IsEnabled());
  EXPECT_FALSE(block->_showMesh);
  const std::vector<Vector3> strip = MeshOf(*line).GetVertices();

  MeshOf(*block).Clear();
  block->SetCanUpdate(false);
  Run("Line:SetCanUpdate(false)");
  EXPECT_FALSE(line->_canUpdate);
  const struct {
    float distance;
    bool shown;
  } steps[] = {{160.0f, true}, {159.0f, false}, {300.0f, true}, {20.0f, false}};
  for (const auto& s : steps) {
    MoveTo(s.distance);
    EXPECT_EQ(RendererOf(*block).IsEnabled(), s.shown) << s.distance;
    EXPECT_EQ(block->_showMesh, s.shown) << s.distance;
    EXPECT_TRUE(MeshOf(*block).GetVertices().empty()) << s.distance;
    EXPECT_EQ(MeshOf(*line).GetVertices(), strip) << s.distance;
  }
  // Thawed, the next zoom move rebuilds the line at its new width; the blocks stay as they are.
  line->SetCanUpdate(true);
  block->SetCanUpdate(true);
  MoveTo(55.0f);  // 1.05
  EXPECT_NEAR(Offset(*line), 0.4f, 1e-5f);
  EXPECT_TRUE(MeshOf(*block).GetVertices().empty());
  // A moved hide distance counts from the next move.
  LodBorderLine::QuadHideDistance = 40.0f;
  MoveTo(50.0f);
  EXPECT_TRUE(RendererOf(*block).IsEnabled());
}

// The textured look draws the corners cut once (two further passes) and keeps those points; the
// plain look draws the points as given; new points at set-up are smoothed afresh.
TEST_F(LodBorderLineTest, SmoothedPointsAreMadeOnceForThePointsTheyCameFrom) {
  MoveTo(35.0f);
  LodBorderLine* line = MakeLine("Line", kRising, Flat(0));
  ASSERT_NE(line, nullptr);
  line->Init(kCorner, kRed, 2, 0.2f, 1);
  const std::vector<Vector2> smoothed = orvessa::Helper::SmoothLine(kCorner, 1, 2, 0);
  ASSERT_GT(smoothed.size(), kCorner.size());
  EXPECT_EQ(line->_smoothPosArray, smoothed);
  const auto flat = [](const std::vector<Vector2>& points) {
    return orvessa::PolygonUtil::ConvertVector2ToVector3(points);
  };
  EXPECT_EQ(LinePoints(MeshOf(*line)), flat(smoothed));

  // Kept: points a script put there are what the next textured build draws.
  Run("Line._smoothPosArray = {{x = 0, y = 0}, {x = 5, y = 5}}");
  MoveTo(45.0f);
  EXPECT_EQ(LinePoints(MeshOf(*line)), flat({{0, 0}, {5, 5}}));
  // The plain look: the points as given.
  Run(R"(
    local plain = AnimationCurve.New() plain:AddKey(0, 1) plain:AddKey(1000, 1)
    Line._quadCurve = plain
    Line:UpdateWidth(false)
  )");
  EXPECT_EQ(LinePoints(MeshOf(*line)), flat(kCorner));
  // A new set-up smooths its own points.
  const std::vector<Vector2> longer{{0, 0}, {20, 0}, {20, 20}};
  line->_quadCurve = nullptr;
  line->Init(longer, kRed, 2, 0.2f, 1);
  EXPECT_EQ(LinePoints(MeshOf(*line)), flat(orvessa::Helper::SmoothLine(longer, 1, 2, 0)));
}

// Back in the pool the component forgets its mode, look and smoothed points and shows its
// renderer again; zoom moves then change nothing until it is set up anew.
TEST_F(LodBorderLineTest, BackInThePoolItIsResetAndIgnoresZoomMoves) {
  MoveTo(150.0f);
  LodBorderLine* block = MakeLine("Block", kRising, Flat(0));
  ASSERT_NE(block, nullptr);
  block->InitQuad(kBlock, kRed);
  ASSERT_FALSE(RendererOf(*block).IsEnabled());
  block->_quadState = true;
  block->_smoothPosArray = kCorner;
  Run("Block:OnUnSpawn()");
  EXPECT_EQ(block->_inited, Mode::None);
  EXPECT_FALSE(block->_quadState);
  EXPECT_TRUE(block->_smoothPosArray.empty());
  EXPECT_EQ(block->_lineWidth, 0.0f);
  EXPECT_TRUE(block->_showMesh);
  EXPECT_TRUE(RendererOf(*block).IsEnabled());
  MoveTo(100.0f);
  block->UpdateLod();
  EXPECT_TRUE(RendererOf(*block).IsEnabled());
  EXPECT_EQ(block->_lineWidth, 0.0f);
  // Set up again as a line, it builds a strip into the same mesh.
  engine::Mesh* mesh = &MeshOf(*block);
  block->Init(kStraight, kRed, 2, 0.2f, 0);
  EXPECT_EQ(&MeshOf(*block), mesh);
  EXPECT_EQ(mesh->GetVertices().size(), 4u);
}

// The scripts' form: the mode values on the class table, set-up with point arrays and a colour
// table, every field a value, the statics on the class table.
TEST_F(LodBorderLineTest, ScriptsSetUpAndReadTheComponent) {
  MoveTo(40.0f);
  LodBorderLine* line = MakeLine("Line", Flat(1), Flat(0));
  ASSERT_NE(line, nullptr);
  Run(R"(
    Line:Init({{x = 0, y = 0}, {x = 10, y = 0}}, {r = 0, g = 1, b = 0, a = 1}, 2, 0.2, 0)
    mode, quad = Line._inited, LodBorderLine.BorderMode.Quad
    secondX = Line._posArray[2].x
    green, width, factor, old = Line._color.g, Line._width, Line._lineWidth, Line._oldLodWidth
    vertices = #Line._meshFilter.Mesh.Vertices
    same = Line._usingMaterial == Line._activeMaterial and Line._activeMaterial ~= nil
    flags = tostring(Line._canUpdate) .. tostring(Line._showMesh) .. tostring(Line._quadState)
    hide, switch = LodBorderLine.QuadHideDistance, LodBorderLine.EnableLineMatChange
    LodBorderLine.QuadHideDistance = 90
    Line._tileFactor = 3
    Line:SetCanUpdate(false)
  )");
  EXPECT_EQ(Global("mode").AsInteger(), 1);
  EXPECT_EQ(Global("quad").AsInteger(), 2);
  EXPECT_EQ(Global("secondX").AsNumber(), 10.0);
  EXPECT_EQ(Global("green").AsNumber(), 1.0);
  EXPECT_NEAR(Global("width").AsNumber(), 0.2, 1e-6);
  EXPECT_NEAR(Global("factor").AsNumber(), 1.0, 1e-6);
  EXPECT_NEAR(Global("old").AsNumber(), 1.0, 1e-6);
  EXPECT_EQ(Global("vertices").AsInteger(), 4);
  EXPECT_TRUE(Global("same").AsBool());
  EXPECT_EQ(Global("flags").AsString(), "truetruefalse");
  EXPECT_EQ(Global("hide").AsNumber(), 160.0);
  EXPECT_FALSE(Global("switch").AsBool());
  EXPECT_EQ(LodBorderLine::QuadHideDistance, 90.0f);
  EXPECT_EQ(line->_tileFactor, 3.0f);
  EXPECT_FALSE(line->_canUpdate);
  EXPECT_NE(ErrorOf("Line:Init({5}, {r = 1, g = 1, b = 1}, 2, 0.2, 0)"), "");
}

// Outside the world scene the look is chosen at distance 30: a block fill is hidden there.
class LodBorderLineWithoutZoomTest : public orvessa_testing::ScriptFixture {};

TEST_F(LodBorderLineWithoutZoomTest, TheDistanceIsThirty) {
  const auto make = [this](const char* name) {
    engine::SceneObject* object = Make(name);
    auto* line = object->AddComponent<LodBorderLine>();
    line->_meshFilter = object->AddComponent<engine::MeshFilter>();
    line->_meshRenderer = object->AddComponent<engine::MeshRenderer>();
    return line;
  };
  LodBorderLine* line = make("Line");
  LodBorderLine* block = make("Block");
  Step();
  // 0.05 a unit: 1.55 at 30, cut to 1.5, a strip 2 x 0.2 x 1.5 wide.
  line->_scaleCurve = std::make_shared<engine::AnimationCurve>(std::vector<engine::Keyframe>{
      engine::Keyframe(0, 0.05f, 0.05f, 0.05f), engine::Keyframe(100, 5.05f, 0.05f, 0.05f)});
  line->Init(kStraight, kRed, 0, 0.2f, 0);
  block->InitQuad(kBlock, kRed);
  EXPECT_NEAR(line->_lineWidth, 1.5f, 1e-6f);
  EXPECT_NEAR(line->_meshFilter->GetMesh()->GetVertices()[1].z, 0.6f, 1e-5f);
  EXPECT_FALSE(block->_meshRenderer->IsEnabled());
  EXPECT_EQ(block->_meshFilter->GetMesh()->GetVertices().size(), 4u);
  // The block lacks its scale curve: said at its forced build, not at zoom moves.
  block->UpdateLod();
  EXPECT_EQ(log_.CountContaining("LodBorderLine: no _scaleCurve on 'Block'"), 1);
  EXPECT_EQ(log_.CountContaining("LodBorderLine: no _scaleCurve on 'Line'"), 0);
}

}  // namespace border_line_test
