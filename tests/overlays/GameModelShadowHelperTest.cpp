#include "overlays/GameModelShadowHelper.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/time/Time.h"

namespace {

using orvessa::GameModelShadowHelper;

constexpr const char* kThreshold = "_DissolveThreshold";

// A dragon model: a body and a wing drawn by skinned-mesh renderers sharing the material
// "Dragon", a saddle drawn by a plain mesh renderer, and the shadow component on the root. The
// scripts drive the dissolve; `ended` counts the end callbacks.
class GameModelShadowHelperTest : public orvessa_testing::ScriptFixture {
 protected:
  GameModelShadowHelperTest() {
    shared_ = engine::Material::Create(nullptr);
    shared_->SetName("Dragon");
    engine::SceneObject* root = Make("DragonModel");
    body_ = Skinned("Body", root);
    wing_ = Skinned("Wing", Make("Back", root));
    saddle_ = Make("Saddle", root)->AddComponent<engine::MeshRenderer>();
    saddle_->SetSharedMaterial(shared_);
    shadow_ = root->AddComponent<GameModelShadowHelper>();
    Run("ended = 0\n"
        "shadow = SceneObject.Find('DragonModel'):GetComponent('GameModelShadowHelper')\n"
        "function count() ended = ended + 1 end");
  }

  engine::SkinnedMeshRenderer* Skinned(const std::string& name, engine::SceneObject* parent) {
    auto* renderer = Make(name, parent)->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMaterial(shared_);
    return renderer;
  }
  static float Threshold(engine::Renderer* renderer) {
    return renderer->GetSharedMaterial()->GetFloat(kThreshold);
  }
  int Ended() { return static_cast<int>(Global("ended").AsNumber()); }

  engine::Material* shared_ = nullptr;
  engine::SkinnedMeshRenderer* body_ = nullptr;
  engine::SkinnedMeshRenderer* wing_ = nullptr;
  engine::MeshRenderer* saddle_ = nullptr;
  GameModelShadowHelper* shadow_ = nullptr;
};

TEST_F(GameModelShadowHelperTest, TheDissolveRunsOverScaledTimeAndCallsBackOnce) {
  // Frames of 0.02 s; at half speed a 0.2-second dissolve takes 20 frames.
  engine::Time::SetTimeScale(0.5f);
  Run("shadow:SetDeadEffect(true, count, 0.2)");
  StepFrames(10);
  EXPECT_NEAR(Threshold(body_), 0.5f, 1e-4f);
  EXPECT_NEAR(Threshold(wing_), 0.5f, 1e-4f);
  EXPECT_EQ(Ended(), 0);
  StepFrames(11);
  EXPECT_FLOAT_EQ(Threshold(body_), 1.0f);
  EXPECT_EQ(Ended(), 1);
  StepFrames(30);
  EXPECT_EQ(Ended(), 1);
  engine::Time::SetTimeScale(1.0f);

  // Each skinned renderer dissolves its own copy; the plain renderer and the shared material
  // are left whole.
  EXPECT_NE(body_->GetSharedMaterial().Get(), shared_);
  EXPECT_NE(body_->GetSharedMaterial().Get(), wing_->GetSharedMaterial().Get());
  EXPECT_FLOAT_EQ(Threshold(saddle_), 0.0f);
  EXPECT_FLOAT_EQ(shared_->GetFloat(kThreshold), 0.0f);
}

TEST_F(GameModelShadowHelperTest, CallsThatKeepTheStateOnlyReplaceTheCallback) {
  Run("second = 0\nfunction other() second = second + 1 end\n"
      "shadow:SetDeadEffect(true, count, 0.2)");
  StepFrames(5);
  // A second "on" joins the run: it neither restarts it nor changes its length.
  Run("shadow:SetDeadEffect(true, other, 5)");
  StepFrames(6);
  EXPECT_EQ(Ended(), 0);
  EXPECT_EQ(static_cast<int>(Global("second").AsNumber()), 1);

  // Switching off stops the run where it stands and forgets the callback; "on" again restarts.
  Run("shadow:SetDeadEffect(true, count, 0.2)");
  StepFrames(5);
  const float stopped = Threshold(body_);
  Run("shadow:SetDeadEffect(false, count, 0.2)");
  StepFrames(20);
  EXPECT_FLOAT_EQ(Threshold(body_), stopped);
  Run("shadow:SetDeadEffect(true, nil, 0.2)");
  EXPECT_FLOAT_EQ(Threshold(body_), 0.0f);
  StepFrames(20);
  EXPECT_EQ(Ended(), 0);
  EXPECT_FLOAT_EQ(Threshold(body_), 1.0f);
}

TEST_F(GameModelShadowHelperTest, ResetMakesTheModelWholeAndDropsTheCallback) {
  Run("shadow:SetDeadEffect(true, count, 0.2)");
  StepFrames(5);
  Run("shadow:ResetDeadEffect()");
  EXPECT_FLOAT_EQ(Threshold(body_), 0.0f);
  EXPECT_FLOAT_EQ(Threshold(wing_), 0.0f);
  StepFrames(20);
  EXPECT_FLOAT_EQ(Threshold(body_), 0.0f);
  EXPECT_EQ(Ended(), 0);
}

TEST_F(GameModelShadowHelperTest, ACallbackThatStartsANewDissolveKeepsIt) {
  Run("function again() ended = ended + 1; shadow:SetDeadEffect(true, count, 0.2) end\n"
      "shadow:SetDeadEffect(true, again, 0.2)");
  StepFrames(11);
  EXPECT_EQ(Ended(), 1);
  EXPECT_LT(Threshold(body_), 0.5f);
  StepFrames(11);
  EXPECT_EQ(Ended(), 2);
}

TEST_F(GameModelShadowHelperTest, AModelWithoutSkinnedMeshesNeverDissolvesNorCallsBack) {
  engine::SceneObject* statue = Make("Statue");
  statue->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared_);
  statue->AddComponent<GameModelShadowHelper>();
  const auto answers =
      Run("local s = SceneObject.Find('Statue'):GetComponent('GameModelShadowHelper')\n"
          "s:SetDeadEffect(true, count, 0.1)\nreturn s.hasMate, shadow.hasMate");
  StepFrames(50);
  EXPECT_FALSE(answers.at(0).AsBool());
  EXPECT_TRUE(answers.at(1).AsBool());
  EXPECT_EQ(Ended(), 0);
  EXPECT_FLOAT_EQ(shared_->GetFloat(kThreshold), 0.0f);
  Run("SceneObject.Find('Statue'):GetComponent('GameModelShadowHelper'):ResetDeadEffect()");
}

TEST_F(GameModelShadowHelperTest, ADurationThatIsNegativeOrNoNumberEndsOnTheNextFrame) {
  for (const float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    log_.Clear();
    shadow_->SetDeadEffect(
        true, [this] { Run("count()"); }, bad);
    EXPECT_TRUE(log_.Contains("the duration is negative or no number")) << bad;
    const int before = Ended();
    Step();
    EXPECT_EQ(Ended(), before + 1) << bad;
    EXPECT_FLOAT_EQ(Threshold(body_), 1.0f);
  }
  // 0 seconds is a plain request for an immediate end.
  log_.Clear();
  shadow_->SetDeadEffect(true, nullptr, 0.0f);
  EXPECT_FALSE(log_.Contains("the duration is"));
}

TEST_F(GameModelShadowHelperTest, AModelDyingAgainFromThePoolDissolvesFromZeroAndFindsTheLight) {
  for (int death = 0; death < 2; ++death) {
    Run("shadow:SetDeadEffect(true, count, 0.2)");
    StepFrames(5);
    EXPECT_NEAR(Threshold(body_), 0.5f, 1e-4f) << death;
    EXPECT_NEAR(static_cast<float>(Run("return shadow.dcv").at(0).AsNumber()), 0.5f, 1e-4f);
    StepFrames(6);
    EXPECT_EQ(Ended(), death + 1);
    Run("shadow:ResetDeadEffect()");
    EXPECT_FLOAT_EQ(Threshold(body_), 0.0f);
  }
  // The light is the one on the scene object "DirectionalLight", taken when the model wakes.
  engine::SceneObject* sun = Make("DirectionalLight");
  auto* light = sun->AddComponent<engine::Light>();
  engine::SceneObject* other = Make("Golem");
  Skinned("GolemBody", other);
  auto* golem = other->AddComponent<GameModelShadowHelper>();
  EXPECT_EQ(golem->mLight.Get(), light);
  EXPECT_TRUE(golem->hasMate);
  EXPECT_EQ(golem->skinnedMeshRenderers.size(), 1u);
  EXPECT_EQ(shadow_->mLight.Get(), nullptr) << "woke before the light existed";
}

// The state reads and writes as fields: a script can hand the model its materials, a callback
// and a run of its own, and the tick carries it out like one that SetDeadEffect started.
TEST_F(GameModelShadowHelperTest, ScriptsSetTheStateAsFields) {
  Run("shadow.mMatList = { shadow.mMatList[2] }\n"
      "shadow.bEndCallback = count\n"
      "shadow.dTime, shadow.dTimer, shadow.dcv = 0.2, 0.1, 0.5\n"
      "shadow.deadEffect = true");
  const float wingBefore = Threshold(wing_);
  StepFrames(4);
  EXPECT_NEAR(Threshold(wing_), 0.9f, 1e-4f);
  EXPECT_FLOAT_EQ(Threshold(body_), wingBefore) << "no longer in the list";
  StepFrames(2);
  EXPECT_EQ(Ended(), 1);
  EXPECT_FALSE(Run("return shadow.deadEffect, shadow.bEndCallback").at(0).AsBool());

  Run("shadow.bEndCallback = nil");
  EXPECT_FALSE(Run("return shadow.bEndCallback").at(0).AsBool());
  EXPECT_EQ(ErrorOf("shadow.skinnedMeshRenderers = { Body:GetComponent('SkinnedMeshRenderer'), "
                    "shadow }"),
            "skinnedMeshRenderers: entry 2 is not a SkinnedMeshRenderer");
  EXPECT_EQ(shadow_->skinnedMeshRenderers.size(), 2u) << "the list stays as it was";
}

}  // namespace
