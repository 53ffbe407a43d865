/*
 * Checks how Anim_SpriteBright turns a tweened value into the "_Bright" float of the target
 * sprite's material. The tweens move the local z of the component's own object, and a tick on each
 * frame clamps that z to 0..1 and writes 1 + 3 × z to the material. The tick reads what the frame
 * before left, so the brightness runs one frame behind the position. The tests therefore step one
 * frame first and then count from there.
 */
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "ui/components/Anim_SpriteBright.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::Material;
using engine::SpriteRenderer;
using orvessa::Anim_SpriteBright;

class Anim_SpriteBrightTest : public orvessa_testing::TweenKindFixture {
 protected:
  Anim_SpriteBrightTest() {
    sprite_ = target_->AddComponent<SpriteRenderer>();
    material_ = Material::Create(nullptr);
    // The tests read the brightness back through this same material pointer. The fixture made the
    // material and destroys it itself.
    sprite_->SetMaterial(material_);
  }
  ~Anim_SpriteBrightTest() override { engine::DestroyImmediate(material_); }

  Anim_SpriteBright* MakeBright(float start, float end) {
    auto* bright = MakeKind<Anim_SpriteBright>("Bright");
    bright->StartValue = start;
    bright->EndValue = end;
    bright->Duration = 0.4f;
    // MakeKind alone leaves this kind without a target, and a play without one does not run, so it
    // is set here.
    bright->SetTarget(target_->GetTransform());
    return bright;
  }
  float Bright() const { return material_->GetFloat("_Bright"); }

  SpriteRenderer* sprite_ = nullptr;
  Material* material_ = nullptr;
};

TEST_F(Anim_SpriteBrightTest, FromStartZeroToEndOneTheBrightnessGoesFromOneToFour) {
  Anim_SpriteBright* bright = MakeBright(0.0f, 1.0f);
  bright->GetSceneObject()->SetActive(true);
  EXPECT_TRUE(bright->isRunning);
  EXPECT_EQ(bright->targetSprite.Get(), sprite_);
  Step();
  EXPECT_FLOAT_EQ(Bright(), 1.0f);
  // Each frame's tick reads the value the tweens left the frame before.
  StepFrames(10);
  EXPECT_NEAR(Bright(), 2.5f, 0.01f);
  EXPECT_NEAR(bright->GetTransform()->LocalPosition().z, 0.5f + 0.05f, 0.01f);
  StepFrames(10);
  EXPECT_FLOAT_EQ(Bright(), 4.0f) << "completion takes one more step";
  EXPECT_FALSE(bright->isRunning);
  // Once the play is over the value no longer reaches the material.
  bright->GetTransform()->SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.2f});
  StepFrames(2);
  EXPECT_FLOAT_EQ(Bright(), 4.0f);
  EXPECT_EQ(bright->TweenType(), orvessa::TweenHelper::ETweenType::ETT_FillAmount);
}

TEST_F(Anim_SpriteBrightTest, TheValueIsClampedToZeroToOne) {
  struct Case {
    const char* name;
    float start;
    float end;
    float firstBright;
    float lastBright;
  };
  // Beyond starts at -1, clamped to 0 and so brightness 1, and ends at 2, clamped to 1 and so
  // brightness 4. Down runs the range backwards.
  const Case cases[] = {
      {"Beyond", -1.0f, 2.0f, 1.0f, 4.0f},
      {"Down", 1.0f, 0.0f, 4.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Anim_SpriteBright* bright = MakeBright(c.start, c.end);
    bright->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(Bright(), c.firstBright);
    StepFrames(21);
    EXPECT_FLOAT_EQ(Bright(), c.lastBright);
    engine::DestroyImmediate(bright->GetSceneObject());
  }
}

TEST_F(Anim_SpriteBrightTest, TheTargetIsNotTheParentAndTheAgentIsTheOwnObject) {
  auto* bright = MakeKind<Anim_SpriteBright>("Bright");
  bright->PlayOnStart = false;
  bright->GetSceneObject()->SetActive(true);
  EXPECT_EQ(bright->Target(), nullptr);
  EXPECT_EQ(bright->agentObject.Get(), bright->GetSceneObject());
  bright->PlayAnim();
  EXPECT_FALSE(bright->isRunning) << "no target, no play";
  EXPECT_FALSE(log_.Errors().empty());
}

TEST_F(Anim_SpriteBrightTest, WithoutAMaterialItWarnsAndStillCompletes) {
  // The fixture still holds the material, so its missing "_Bright" property at the end shows that
  // nothing was written to it.
  sprite_->SetMaterial(nullptr);
  Anim_SpriteBright* bright = MakeBright(0.0f, 1.0f);
  bright->GetSceneObject()->SetActive(true);
  StepFrames(22);
  EXPECT_TRUE(log_.Contains("no sprite renderer with a material"));
  EXPECT_FALSE(bright->isRunning);
  EXPECT_FALSE(material_->HasProperty("_Bright"));
}

using Anim_SpriteBrightScript = orvessa_testing::ScriptFixture;

TEST_F(Anim_SpriteBrightScript, ItsFieldsAreReadAndWrittenFromScripts) {
  // The agent is compared after activation, when it has been set to the holder. Values are
  // gathered in a table before the holder is destroyed and returned one by one, because the table
  // has nil entries and its length could not be relied on.
  const auto results = Run(R"(
    local holder = SceneObject.New('Holder')
    holder:SetActive(false)
    local bright = Anim_SpriteBright.New(holder)
    holder:SetActive(true)
    bright.StartValue = 0.25
    bright.EndValue = 0.75
    bright.isRunning = true
    local agent = bright.agentObject == holder
    bright.agentObject = nil
    local values = {agent, bright.agentObject, bright.targetSprite, bright.StartValue,
                    bright.EndValue, bright.isRunning}
    Object.DestroyImmediate(holder)
    return values[1], values[2], values[3], values[4], values[5], values[6]
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].IsNil());
  EXPECT_TRUE(results[2].IsNil());
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 0.25);
  EXPECT_DOUBLE_EQ(results[4].AsNumber(), 0.75);
  EXPECT_TRUE(results[5].AsBool());
}

}  // namespace
