/*
 * Checks how a tree's spin angle is derived and how it selects the material the tree is drawn
 * with. An angle arrives from a tile rotation, from the object's yaw or by direct assignment;
 * applying it rounds to the nearest quarter turn and swaps the renderer's shared material for one
 * of four variants. Variants belong to a material and are found by its name, so trees of one
 * material end up with the same pointers. The tests therefore compare material pointers as well as
 * the shader values stored in them.
 */
#include "overlays/SpinTreeHelper.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/SerializationContext.h"

namespace {

using orvessa::SpinTreeHelper;

// A quarter turn in radians; variant n is expected to hold n times this value.
constexpr float kQuarter = 3.1415927f / 2.0f;

// Trees drawn with the material "Leaves", each with the sway component, driven from the scripts
// as a ground tile drives them.
class SpinTreeHelperTest : public orvessa_testing::ScriptFixture {
 protected:
  SpinTreeHelperTest() { leaves_ = NewMaterial("Leaves"); }

  static engine::Material* NewMaterial(const std::string& name) {
    engine::Material* material = engine::Material::Create(nullptr);
    material->SetName(name);
    return material;
  }
  // The yaw and the material are in place before the sway component is added. A null material
  // gives a tree without a renderer, on which Drawn must not be called.
  SpinTreeHelper* MakeTree(const std::string& name, engine::Material* material, float yaw = 0.0f) {
    engine::SceneObject* tree = Make(name);
    tree->GetTransform()->SetLocalEulerAngles(engine::Vector3(0.0f, yaw, 0.0f));
    if (material) tree->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return tree->AddComponent<SpinTreeHelper>();
  }
  // Returns the material now assigned, which after an update may be a variant and not the one
  // given to MakeTree. It dereferences the renderer unchecked.
  static engine::Material* Drawn(const SpinTreeHelper* spin) {
    return spin->GetSceneObject()->GetComponent<engine::MeshRenderer>()->GetSharedMaterial().Get();
  }

  engine::Material* leaves_ = nullptr;
};

// The expected angle is minus the tile rotation minus the tree's yaw, moved by whole turns into 0
// to 360. A rotation of 400 gives −400, then −40, then 320; −1000 gives 1000, then 640, then 280.
TEST_F(SpinTreeHelperTest, TheSpinAngleTurnsAgainstTheTileAndTheTreesOwnYaw) {
  engine::Transform* tree = MakeTree("Tree", leaves_)->GetTransform();
  const auto yawed = [&](float yaw) {
    tree->SetLocalEulerAngles(engine::Vector3(0.0f, yaw, 0.0f));
  };
  const struct {
    float tileRotation;
    float yaw;
    double spinAngle;
  } cases[] = {
      {90.0f, 0.0f, 270.0},    {90.0f, 30.0f, 240.0},
      {0.0f, 0.0f, 0.0},       {-360.0f, 0.0f, 360.0},  // both ends of 0 … 360 are kept
      {720.0f, 0.0f, 0.0},     {400.0f, 0.0f, 320.0},
      {-1000.0f, 0.0f, 280.0}, {180.0f, 270.0f, 270.0},  // −450 comes back by two turns
  };
  // One tree serves all the cases, so its yaw is rewritten each time, also when it is 0; otherwise
  // the 30 of the second case would leak into the third.
  for (const auto& c : cases) {
    yawed(c.yaw);
    const auto angle =
        Run("local spin = SceneObject.Find('Tree'):GetComponent('SpinTreeHelper')\n"
            "spin:SetTileSpinAngle(" +
            std::to_string(c.tileRotation) + ")\nreturn spin.spinAngle");
    ASSERT_EQ(angle.size(), 1u);
    EXPECT_NEAR(angle[0].AsNumber(), c.spinAngle, 1e-3) << c.tileRotation << " " << c.yaw;
  }
}

// Neither value can be brought into range by whole turns: infinity minus 360 is still infinity,
// and NaN fails every range comparison. The call has to leave the earlier angle in place and log
// instead.
TEST_F(SpinTreeHelperTest, ARotationThatIsNoAngleLeavesTheSpinAngle) {
  SpinTreeHelper* spin = MakeTree("Tree", leaves_);
  // A non-zero start value makes a silent fall back to 0 visible.
  spin->spinAngle = 90.0f;
  for (const float bad :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    log_.Clear();
    spin->SetTileSpinAngle(bad);
    EXPECT_EQ(spin->spinAngle, 90.0f);
    EXPECT_TRUE(log_.Contains("SpinTreeHelper.SetTileSpinAngle: the tile rotation")) << bad;
  }
}

// The angle need not lie in 0 to 360 here. −100 is nearest to −90, which is the third quarter, and
// 330 rounds up to a full turn and so wraps to variant 0.
TEST_F(SpinTreeHelperTest, TheTreeDrawsWithTheVariantOfTheNearestQuarterTurn) {
  SpinTreeHelper* spin = MakeTree("Tree", leaves_);
  const struct {
    float spinAngle;
    int variant;
  } cases[] = {{44.0f, 0}, {46.0f, 1}, {-100.0f, 3}, {330.0f, 0}, {180.0f, 2}, {-360.0f, 0}};
  engine::Material* variants[4] = {};
  for (const auto& c : cases) {
    spin->spinAngle = c.spinAngle;
    Run("SceneObject.Find('Tree'):GetComponent('SpinTreeHelper'):UpdateRotationByProp()");
    engine::Material* drawn = Drawn(spin);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->GetName(), "Leaves") << c.spinAngle;
    // The first material seen for an index is remembered and later cases must return that same
    // pointer. Index 0 comes up three times, reached from different variants, so the check also
    // shows that switching back creates no new copy.
    if (!variants[c.variant]) variants[c.variant] = drawn;
    EXPECT_EQ(drawn, variants[c.variant]) << c.spinAngle;
    EXPECT_NEAR(drawn->GetFloat("_SpinRadian"), c.variant * kQuarter, 1e-6f) << c.spinAngle;
  }
  // Variant 0 is the original material itself, so an unturned tree keeps drawing with the asset it
  // was given.
  EXPECT_EQ(variants[0], leaves_);
  EXPECT_NE(variants[1], variants[2]);
}

TEST_F(SpinTreeHelperTest, TreesOfOneMaterialShareItsVariants) {
  SpinTreeHelper* first = MakeTree("First", leaves_);
  SpinTreeHelper* second = MakeTree("Second", leaves_);
  SpinTreeHelper* other = MakeTree("Other", NewMaterial("Bark"));
  for (SpinTreeHelper* spin : {first, second, other}) {
    spin->spinAngle = 90.0f;
    spin->UpdateRotationByProp();
  }
  EXPECT_EQ(Drawn(first), Drawn(second));
  EXPECT_NE(Drawn(first), leaves_);
  EXPECT_EQ(Drawn(other)->GetName(), "Bark");
  // The second tree, now drawn with a variant, finds the same set by the variant's name.
  second->spinAngle = 0.0f;
  // Going back to 0 must lead to the original material. This works only because a variant keeps
  // the name of its source; with a changed name the lookup would start a separate set.
  second->UpdateRotationByProp();
  EXPECT_EQ(Drawn(second), leaves_);
}

// The values come from the rounded quarter and not from the angle itself: 95 selects 90 degrees,
// with sine 1 and cosine 0. The sine of 95 degrees is about 0.996 and would miss the tolerance.
TEST_F(SpinTreeHelperTest, WithSinCosTheVariantsCarryTheSineAndCosine) {
  engine::SceneObject* tree = Make("Tree");
  tree->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(NewMaterial("Needles"));
  SpinTreeHelper* spin = tree->AddComponent<SpinTreeHelper>();
  Run("SceneObject.Find('Tree'):GetComponent('SpinTreeHelper').spinAngle = 95");
  EXPECT_EQ(spin->spinAngle, 95.0f);
  // The scene flag is a template setting: set here the way a template sets it.
  const engine::FieldInfo* field = SpinTreeHelper::StaticType().FindField("useSinCos");
  ASSERT_NE(field, nullptr);
  engine::SerializationContext context("test");
  // Writes the flag through the type's reflected field, from a JSON value. It has to happen before
  // the update, which is what picks the variant and its properties.
  field->read(*spin, nlohmann::json(true), context);
  spin->UpdateRotationByProp();
  EXPECT_NEAR(Drawn(spin)->GetFloat("_SpinSin"), 1.0f, 1e-6f);
  EXPECT_NEAR(Drawn(spin)->GetFloat("_SpinCos"), 0.0f, 1e-6f);
  EXPECT_FALSE(Drawn(spin)->HasProperty("_SpinRadian"));
}

// A missing renderer and a renderer without a material must both end in the same warning, which
// names the object.
TEST_F(SpinTreeHelperTest, WithoutAMaterialOnlyTheWarning) {
  const struct {
    const char* name;
    bool withRenderer;
  } cases[] = {{"Bare", false}, {"Unpainted", true}};
  for (const auto& c : cases) {
    engine::SceneObject* tree = Make(c.name);
    if (c.withRenderer) tree->AddComponent<engine::MeshRenderer>();
    SpinTreeHelper* spin = tree->AddComponent<SpinTreeHelper>();
    // Clearing here ties the message to the update call that follows, not to anything logged while
    // the tree was set up.
    log_.Clear();
    spin->UpdateRotationByProp();
    EXPECT_TRUE(log_.Contains(std::string("Found Missing material, ") + c.name + "\n")) << c.name;
  }
}

}  // namespace

namespace {

TEST_F(SpinTreeHelperTest, TheStartStepAndTheRotationsApplyTheAngle) {
  // A tree whose template angle is 100 draws with the quarter-turn variant from its start step.
  SpinTreeHelper* started = MakeTree("Started", leaves_);
  // The angle is assigned before the first frame, since the start step reads it then; 100 rounds
  // to one quarter.
  started->spinAngle = 100.0f;
  StepFrames(1);
  EXPECT_NEAR(Drawn(started)->GetFloat("_SpinRadian"), kQuarter, 1e-6f);

  // From the object's own yaw: turned 180, the back vector points forward.
  SpinTreeHelper* turned = MakeTree("Turned", leaves_, 180.0f);
  Run("local spin = SceneObject.Find('Turned'):GetComponent('SpinTreeHelper')\n"
      "spin:UpdateRotation()\nangle = spin.spinAngle\n"
      "SceneObject.Find('Started'):GetComponent('SpinTreeHelper'):UpdateRotation(-90)");
  // A half turn may come out as 180 or −180, so the sign is dropped before comparing.
  EXPECT_NEAR(std::fabs(static_cast<float>(Global("angle").AsNumber())), 180.0f, 1e-3f);
  EXPECT_NEAR(Drawn(turned)->GetFloat("_SpinRadian"), 2.0f * kQuarter, 1e-6f);
  // UpdateRotation stores its argument as given, unlike SetTileSpinAngle, which wraps its result;
  // −90 still draws with variant 3, the 270 degree one.
  EXPECT_EQ(started->spinAngle, -90.0f);
  EXPECT_NEAR(Drawn(started)->GetFloat("_SpinRadian"), 3.0f * kQuarter, 1e-6f);

  // A value other than 1 is set first, so that the check cannot pass on a scale that already was
  // 1.
  engine::Shader::SetGlobalFloat("_TreeScale", 0.3f);
  Run("SpinTreeHelper.ResetTreeScale()");
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_TreeScale"), 1.0f);
}

}  // namespace
