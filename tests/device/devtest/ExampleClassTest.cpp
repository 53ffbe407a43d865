#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "device/devtest/ExampleClass.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/ImmediateDraw.h"
#include "platform/engine/render/Material.h"

namespace orvessa_testing {
namespace {

using engine::Color;
using engine::ImmediateDraw;
using engine::Vector3;
using orvessa::ExampleClass;
using ::testing::ElementsAre;

// The drawing sample on a real camera of the render phase; what it draws is read back from the
// engine's record of immediate drawing.
class ExampleClassTest : public ScriptFixture {
 protected:
  ExampleClassTest() { ImmediateDraw::ClearRecorded(); }
  ~ExampleClassTest() override { ImmediateDraw::ClearRecorded(); }

  struct Settings {
    int srcBlend, dstBlend, cull, zWrite;
    bool hasZTest;
    int zTest;
  };
  static Settings Of(const engine::Material& material) {
    return {material.GetInt("_SrcBlend"),   material.GetInt("_DstBlend"),
            material.GetInt("_Cull"),       material.GetInt("_ZWrite"),
            material.HasProperty("_ZTest"), material.GetInt("_ZTest")};
  }
};

TEST_F(ExampleClassTest, AfterItsCameraRendersItInvertsTheScreenWithOneOrthographicQuad) {
  engine::SceneObject* eye = Make("Eye");
  auto* camera = eye->AddComponent<engine::Camera>();
  auto* example = eye->AddComponent<ExampleClass>();
  Make("Other")->AddComponent<engine::Camera>();
  Step();

  const std::vector<ImmediateDraw::Batch>& drawn = ImmediateDraw::Recorded();
  ASSERT_EQ(drawn.size(), 1u) << "only after the camera it sits on";
  const ImmediateDraw::Batch& quad = drawn[0];
  EXPECT_EQ(quad.mode, ImmediateDraw::Mode::Quads);
  EXPECT_TRUE(quad.orthographic);
  EXPECT_EQ(quad.camera.Get(), camera);
  EXPECT_THAT(quad.vertices, ElementsAre(Vector3(0, 0, 0), Vector3(100, 0, 0), Vector3(100, 100, 0),
                                         Vector3(0, 100, 0)));

  engine::Material* material = example->_mat.Get();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(quad.material.Get(), material);
  EXPECT_EQ(material->GetShader()->GetName(), "Hidden/Internal-Colored");
  EXPECT_EQ(material->GetHideFlags(), engine::HideFlags::HiddenAndNeverSaved);
  const Settings settings = Of(*material);
  // One minus destination colour times the quad's white, plus nothing of the screen: inverted;
  // no culling, no depth writes, drawn whatever the depth.
  EXPECT_EQ(settings.srcBlend, 4);
  EXPECT_EQ(settings.dstBlend, 0);
  EXPECT_EQ(settings.cull, 0);
  EXPECT_EQ(settings.zWrite, 0);
  EXPECT_EQ(settings.zTest, 8);

  Step();
  EXPECT_EQ(example->_mat.Get(), material) << "made once";
  EXPECT_EQ(ImmediateDraw::Recorded().size(), 1u) << "the record holds the latest frame";
}

TEST_F(ExampleClassTest, TheLineMaterialBlendsBySourceAlphaAndIsKeptOnceMade) {
  const auto results = Run(R"(
    local example = ExampleClass.New(SceneObject.New('Grid'))
    example:CreateLineMaterial()
    local made = example._mat
    example:CreateLineMaterial()
    return made ~= nil, example._mat == made, ExampleClass.ColoredShaderName
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsString(), "Hidden/Internal-Colored");
  auto* example = engine::SceneObject::Find("Grid")->GetComponent<ExampleClass>();
  const Settings settings = Of(*example->_mat);
  EXPECT_EQ(settings.srcBlend, 5);
  EXPECT_EQ(settings.dstBlend, 10);
  EXPECT_EQ(settings.cull, 0);
  EXPECT_EQ(settings.zWrite, 0);
  EXPECT_FALSE(settings.hasZTest) << "the line material keeps the depth test";
}

// The grid of 2 x 1 x 2 from (10, 0, -5): per height, lines along x at each z step and along z
// at each x step, then the upright lines at each (x, z) step; the sub grid first.
TEST_F(ExampleClassTest, TheGridDrawsTheSubGridThenTheMainGrid) {
  struct Case {
    bool showSub;
    bool showMain;
    size_t lines;
    Color firstColor;
    Color lastColor;
  };
  const Color main{0, 1, 0, 1};
  const Color sub{0, 0.5f, 0, 1};
  const Case cases[] = {
      // Main, step 1: 2 heights x (3 + 3) + 3 x 3 upright.
      {false, true, 21, main, main},
      // Sub, step 0.5: 3 heights x (5 + 5) + 5 x 5 upright.
      {true, false, 55, sub, sub},
      {true, true, 76, sub, main},
      {false, false, 0, main, main},
  };
  for (const Case& c : cases) {
    engine::SceneObject* object = Make("Grid");
    auto* example = object->AddComponent<ExampleClass>();
    example->gridSizeX = 2;
    example->gridSizeY = 1;
    example->gridSizeZ = 2;
    example->largeStep = 1.0f;
    example->smallStep = 0.5f;
    example->startX = 10.0f;
    example->startZ = -5.0f;
    example->showSub = c.showSub;
    example->showMain = c.showMain;
    ImmediateDraw::ClearRecorded();
    example->OnPostRender2();

    const std::vector<ImmediateDraw::Batch>& drawn = ImmediateDraw::Recorded();
    ASSERT_EQ(drawn.size(), 1u);
    const ImmediateDraw::Batch& lines = drawn[0];
    EXPECT_EQ(lines.mode, ImmediateDraw::Mode::Lines);
    EXPECT_FALSE(lines.orthographic) << "the grid is in world space";
    EXPECT_EQ(lines.material.Get(), example->_mat.Get());
    ASSERT_EQ(lines.vertices.size(), 2 * c.lines) << c.showSub << c.showMain;
    if (c.lines > 0) {
      EXPECT_EQ(lines.vertices[0], Vector3(10, 0, -5));
      EXPECT_EQ(lines.vertices[1], Vector3(12, 0, -5));
      EXPECT_EQ(lines.vertices.back(), Vector3(12, 1, -3)) << "the last upright line";
      EXPECT_EQ(lines.colors.front(), c.firstColor);
      EXPECT_EQ(lines.colors.back(), c.lastColor);
    }
    engine::DestroyImmediate(object);
  }
  EXPECT_TRUE(log_.Warnings().empty());
}

// A shown grid whose step is 0 or less would never end: nothing is drawn, one warning.
TEST_F(ExampleClassTest, AGridStepOfZeroOrLessDrawsNothingAndWarnsOnce) {
  struct Case {
    bool showSub;
    float smallStep;
    bool showMain;
    float largeStep;
    bool draws;
  };
  const Case cases[] = {
      {false, 0.0f, true, 0.0f, false},
      {true, -1.0f, true, 1.0f, false},
      {true, 0.5f, true, -0.5f, false},
      // The step of a grid that is not shown does not count.
      {false, 0.0f, true, 1.0f, true},
  };
  for (const Case& c : cases) {
    engine::SceneObject* object = Make("Grid");
    auto* example = object->AddComponent<ExampleClass>();
    example->gridSizeX = example->gridSizeY = example->gridSizeZ = 3;
    example->showSub = c.showSub;
    example->smallStep = c.smallStep;
    example->showMain = c.showMain;
    example->largeStep = c.largeStep;
    ImmediateDraw::ClearRecorded();
    log_.Clear();
    example->OnPostRender2();
    example->OnPostRender2();
    EXPECT_EQ(ImmediateDraw::Recorded().size(), c.draws ? 2u : 0u) << c.smallStep << c.largeStep;
    EXPECT_EQ(log_.Warnings().size(), c.draws ? 0u : 1u) << c.smallStep << c.largeStep;
    engine::DestroyImmediate(object);
  }
}

}  // namespace
}  // namespace orvessa_testing
