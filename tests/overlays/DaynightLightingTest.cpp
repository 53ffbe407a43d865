#include <string>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/SightScene.h"
#include "core/lua/ScriptFixture.h"
#include "overlays/DaynightMgr.h"
#include "overlays/DaynightMgrAccess.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Shader.h"
#include "platform/tween/Tweens.h"

namespace {

using engine::Color;
using orvessa::DaynightMgr;
using orvessa::DaynightMgrAccess;

// The lighting of the scene: ambient, main light colour, main light intensity.
struct Lit {
  Color ambient;
  Color light;
  float intensity = 0.0f;
};

void ExpectColor(const Color& actual, const Color& expected, const std::string& what,
                 float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
  EXPECT_NEAR(actual.a, expected.a, tolerance) << what;
}

// Four time points (two days, two nights) under a main light "Sun", a camera rig with a
// minimap camera, and a scene whose ambient light is grey.
class DaynightLightingTest : public orvessa_testing::ScriptFixture {
 protected:
  // Point 0: dark; point 1: orange ambient, blue light 2, a 2 s blend; point 2 (night): a 1 s
  // blend; point 3 (night): at once.
  static constexpr Lit kPoints[] = {
      {{0, 0, 0, 1}, {1, 1, 1, 1}, 0.0f},
      {{1, 0.5f, 0, 1}, {0, 0, 1, 1}, 2.0f},
      {{0.2f, 0.2f, 0.4f, 1}, {1, 1, 1, 1}, 1.0f},
      {{0, 0, 0.1f, 1}, {0.5f, 0.5f, 1, 1}, 0.5f},
  };

  DaynightLightingTest() {
    camera_test::MakeSightRig();
    minimap_ = Make("MiniMap")->AddComponent<engine::Camera>();
    orvessa::CameraManager::Instance()->SetMiniMapCamera(minimap_);
    engine::RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1.0f));
    engine::Shader::SetGlobalFloat("_ElementRateV1", 0.0f);
    object_ = camera_test::InstantiateText("Daynight", R"({"format": 1, "root": {
      "name": "Daynight",
      "components": [{"type": "DaynightMgr", "fields": {
        "_mainLight": {"ref": "Sun", "component": "Light"},
        "_fadeAlpha": 0.8, "_cameraFillColor": [0.5, 0.5, 0.5, 0.5],
        "_defines": [
          {"ambient": [0, 0, 0], "light": [1, 1, 1], "intensity": 0, "night": false},
          {"ambient": [1, 0.5, 0], "light": [0, 0, 1], "intensity": 2, "duration": 2,
           "night": false},
          {"ambient": [0.2, 0.2, 0.4], "light": [1, 1, 1], "intensity": 1, "duration": 1,
           "night": true},
          {"ambient": [0, 0, 0.1], "light": [0.5, 0.5, 1], "intensity": 0.5, "night": true}]}}],
      "children": [{"name": "Sun", "components": [{"type": "Light",
        "fields": {"color": [1, 0.5, 0], "intensity": 2}}]}]}})");
    daynight_ = object_->GetComponent<DaynightMgr>();
    sun_ = engine::SceneObject::Find("Sun")->GetComponent<engine::Light>();
  }
  ~DaynightLightingTest() override { engine::RenderSettings::Reset(); }

  Lit Lighting() const {
    return {engine::RenderSettings::AmbientLight(), sun_->GetColor(), sun_->GetIntensity()};
  }
  void ExpectLit(const Lit& expected, const std::string& what, float tolerance = 1e-3f) const {
    const Lit now = Lighting();
    ExpectColor(now.ambient, expected.ambient, what + " (ambient)", tolerance);
    ExpectColor(now.light, expected.light, what + " (light)", tolerance);
    EXPECT_NEAR(now.intensity, expected.intensity, tolerance) << what << " (intensity)";
  }
  // The lighting a blend from `from` to `to` has at progress p.
  static Lit Between(const Lit& from, const Lit& to, float p) {
    return {Color::Lerp(from.ambient, to.ambient, p), Color::Lerp(from.light, to.light, p),
            from.intensity + (to.intensity - from.intensity) * p};
  }
  // The day-light colour of the scene's lighting now, with the manager's alpha 0.8.
  Color DayLightOfScene() const {
    const Lit now = Lighting();
    const Color c = now.ambient + now.light * now.intensity * 0.7071f;
    return {c.r, c.g, c.b, 0.8f};
  }
  static Color DayLightColor() { return engine::Shader::GetGlobalColor("_DayLightColor"); }
  void Settle(int point) {
    Run("DaynightMgr.Instance:InitTimePoint(" + std::to_string(point) + ")");
    Step();
  }

  engine::Camera* minimap_ = nullptr;
  engine::SceneObject* object_ = nullptr;
  DaynightMgr* daynight_ = nullptr;
  engine::Light* sun_ = nullptr;
};

TEST_F(DaynightLightingTest, TheStartStepFollowsTheMainCameraAndLightsTheDayColour) {
  engine::SceneObject* holder = Make("Holder");
  engine::SceneObject* placed = Make("Placed", holder);
  placed->AddComponent<DaynightMgr>();
  Step();

  EXPECT_EQ(object_->GetTransform()->GetParent(),
            orvessa::CameraManager::Instance()->MainCamera()->GetTransform());
  EXPECT_EQ(placed->GetTransform()->GetParent(), holder->GetTransform()) << "a parent is kept";
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_ElementRateV1"), 0.67354f);
  EXPECT_EQ(daynight_->Current(), 0);
  // Grey 0.2 plus 2 × (1, 0.5, 0) × 0.7071, with the manager's alpha; the minimap times the fill.
  ExpectColor(DayLightColor(), {1.61421f, 0.90710f, 0.2f, 0.8f}, "day light");
  ExpectColor(minimap_->BackgroundColor(), {0.80711f, 0.45355f, 0.1f, 0.4f}, "minimap");

  // Nothing marked the lighting changed: a change made behind the manager's back is not read.
  engine::RenderSettings::SetAmbientLight(Color(1, 1, 1, 1));
  StepFrames(2);
  ExpectColor(DayLightColor(), {1.61421f, 0.90710f, 0.2f, 0.8f}, "not dirty");
  // Applying a point marks it; the next frame recomputes.
  Run("DaynightMgr.Instance:InitTimePoint(2)");
  Step();
  ExpectColor(DayLightColor(), {0.90710f, 0.90710f, 1.10710f, 0.8f}, "point 2");
  EXPECT_TRUE(daynight_->IsDrak());
}

TEST_F(DaynightLightingTest, APointOrderedBeforeTheStartStepStaysCurrent) {
  Run("DaynightMgr.Instance:SetTimePoint(1)");
  StepFrames(101);
  EXPECT_EQ(daynight_->Current(), 1);
  ExpectLit(kPoints[1], "point 1");
  // The next move goes on from point 1, not from point 0.
  Run("DaynightMgr.Instance:ChangeTimePoint(1)");
  EXPECT_EQ(daynight_->Current(), 2);
}

TEST_F(DaynightLightingTest, TimePointsBlendOverTheNewPointsDuration) {
  Step();
  Settle(0);
  struct Case {
    const char* chunk;
    int current;
    int target;  // the point whose lighting shows once the blend is over
    int frames;  // frames the blend takes (50 a second)
    bool warned;
  };
  const Case cases[] = {
      {"DaynightMgr.Instance:ChangeTimePoint(-1)", 3, 3, 0, false},  // 0 of 4 back to 3
      {"DaynightMgr.Instance:ChangeTimePoint(1)", 0, 0, 0, false},   // 3 on to 0
      {"DaynightMgr.Instance:SetTimePoint(5)", 1, 1, 100, false},    // 5 mod 4
      {"DaynightMgr.Instance:SetTimePoint(-1)", 1, 1, 0, true},      // out of range
      {"DaynightMgr.Instance:SetTimePoint(2)", 2, 2, 50, false},
  };
  for (const Case& c : cases) {
    log_.Clear();
    const Lit before = Lighting();
    Run(c.chunk);
    EXPECT_EQ(daynight_->Current(), c.current) << c.chunk;
    EXPECT_EQ(log_.Contains("编辑序号超出范围。"), c.warned) << c.chunk;
    if (c.frames > 0) {
      StepFrames(c.frames / 2);
      ExpectLit(Between(before, kPoints[c.target], 0.5f), std::string(c.chunk) + " half way");
      ExpectColor(DayLightColor(), DayLightOfScene(), std::string(c.chunk) + " same frame");
      EXPECT_TRUE(DaynightMgrAccess::Blending(*daynight_)) << c.chunk;
    }
    StepFrames(c.frames / 2 + 1);
    ExpectLit(kPoints[c.target], c.chunk);
    EXPECT_FALSE(DaynightMgrAccess::Blending(*daynight_)) << c.chunk;
    ExpectColor(DayLightColor(), DayLightOfScene(), std::string(c.chunk) + " day light");
  }
}

TEST_F(DaynightLightingTest, ANewBlendReplacesTheRunningOne) {
  Step();
  Settle(0);
  Run("DaynightMgr.Instance:SetTimePoint(1)");
  StepFrames(25);
  // A tween aimed at the manager's own transform is stopped with a warning; the keyed blend
  // sequence of point 1 is dropped too, so it cannot write over the blend to point 2.
  engine::Transform* transform = object_->GetTransform();
  auto own = engine::tween::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 10.0f);
  own->SetTarget(transform);
  Step();
  ASSERT_TRUE(engine::tween::Tweens::IsTweening(transform));
  Run("DaynightMgr.Instance:SetTimePoint(2)");
  EXPECT_TRUE(log_.Contains("Tween isPlaying.."));
  EXPECT_FALSE(engine::tween::Tweens::IsTweening(transform));

  // The blend to point 2 starts from point 1's table values and takes 1 s; the dropped blend
  // would have gone on for another 1.5 s.
  StepFrames(25);
  ExpectLit(Between(kPoints[1], kPoints[2], 0.5f), "half way to point 2");
  StepFrames(26);
  ExpectLit(kPoints[2], "point 2");
  StepFrames(60);
  ExpectLit(kPoints[2], "after the first blend's end");
}

TEST_F(DaynightLightingTest, AFlashRisesHoldsAndFallsBackToTheTimePoint) {
  Step();
  Settle(1);
  const Color dayLight = DayLightColor();
  const Lit flash{{1, 1, 1, 1}, {1, 1, 0.8f, 1}, 3.0f};
  Run("DaynightMgr.Instance:UpdateThunderLighting({1, 1, 1}, {1, 1, 0.8}, 3, 0.2, 0.2)");
  struct Moment {
    int frames;  // since the last moment
    Lit lit;
    bool thundering;
  };
  const Moment moments[] = {
      {5, Between(kPoints[1], flash, 0.5f), true},  // 0.1 s: half risen
      {5, flash, true},                             // 0.2 s: full
      {10, flash, true},                            // 0.4 s: held
      {5, Between(flash, kPoints[1], 0.5f), true},  // 0.5 s: half fallen
      {6, kPoints[1], false},                       // 0.62 s: over
  };
  int at = 0;
  for (const Moment& m : moments) {
    StepFrames(m.frames);
    at += m.frames;
    ExpectLit(m.lit, "frame " + std::to_string(at), 2e-3f);
    EXPECT_EQ(DaynightMgrAccess::Thundering(*daynight_), m.thundering) << at;
    ExpectColor(DayLightColor(), dayLight, "the day light ignores the flash");
  }

  // A flash of no length ends at once on the time point's lighting.
  sun_->SetIntensity(7.0f);
  Run("DaynightMgr.Instance:UpdateThunderLighting({1, 1, 1}, {1, 1, 1}, 3, 0, 0)");
  ExpectLit(kPoints[1], "a flash of no length");
  EXPECT_FALSE(DaynightMgrAccess::Thundering(*daynight_));
}

TEST_F(DaynightLightingTest, AFlashDuringABlendHoldsItAndLeavesTheLightingToIt) {
  Step();
  Settle(0);
  Run("DaynightMgr.Instance:SetTimePoint(1)");
  StepFrames(25);
  const Lit flash{{1, 1, 1, 1}, {1, 1, 1, 1}, 3.0f};
  Run("DaynightMgr.Instance:UpdateThunderLighting({1, 1, 1}, {1, 1, 1}, 3, 0.2, 0.2)");
  StepFrames(15);
  ExpectLit(flash, "the blend's steps hold while the flash runs");
  // The flash ended 0.62 s after it began; the blend, 1.12 s in, lights the scene again.
  StepFrames(16);
  EXPECT_FALSE(DaynightMgrAccess::Thundering(*daynight_));
  Step();
  ExpectLit(Between(kPoints[0], kPoints[1], 57.0f / 100.0f), "the blend goes on", 1e-2f);
  StepFrames(44);
  ExpectLit(kPoints[1], "the blend's end");
}

TEST_F(DaynightLightingTest, WithoutAMainLightTimePointsStillMoveAndSwitchNight) {
  engine::SceneObject* dark = camera_test::InstantiateText("Unlit", R"({"format": 1, "root": {
    "name": "Unlit", "components": [{"type": "DaynightMgr", "fields": {"_defines": [
      {"night": false}, {"ambient": [1, 0, 0], "duration": 1, "night": true}]}}]}})");
  DaynightMgr* unlit = dark->GetComponent<DaynightMgr>();
  Step();
  const Lit before = Lighting();
  unlit->SetTimePoint(1);
  unlit->UpdateThunderLighting(Color(1, 1, 1, 1), Color(1, 1, 1, 1), 3.0f, 0.2f, 0.2f);
  StepFrames(60);
  EXPECT_EQ(unlit->Current(), 1);
  EXPECT_TRUE(unlit->IsDrak());
  ExpectLit(before, "nothing lit");
  EXPECT_FALSE(DaynightMgrAccess::Thundering(*unlit));
}

}  // namespace
