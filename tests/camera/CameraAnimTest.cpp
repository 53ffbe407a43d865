#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraAnim.h"
#include "camera/CameraMoveXY.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace {

using engine::Vector3;
using orvessa::CameraAnim;

// An intro over a camera "Main" with a pivot mover, an intro sound and a start effect that is
// off; the scripts hold it as `anim` and count its end calls in `ends`.
class CameraAnimTest : public orvessa_testing::ScriptFixture {
 protected:
  CameraAnimTest() {
    orvessa::app::RegisterSubsystems();
    main_ = Make("Main");
    main_->AddComponent<engine::Camera>();
    mover_ = main_->AddComponent<orvessa::CameraMoveXY>();
    effect_ = Make("StartEffect");
    effect_->SetActive(false);
    engine::SceneObject* intro = Make("Intro");
    sound_ = intro->AddComponent<engine::AudioSource>();
    sound_->SetVolume(0.7f);
    anim_ = intro->AddComponent<CameraAnim>();
    anim_->cameraMain = engine::Ref<engine::Camera>(main_->GetComponent<engine::Camera>());
    anim_->cameraMove = engine::Ref<orvessa::CameraMoveXY>(mover_);
    anim_->source = engine::Ref<engine::AudioSource>(sound_);
    anim_->startEffect = engine::Ref<engine::SceneObject>(effect_);
    Run(R"(
      anim = SceneObject.Find('Intro'):GetComponent('CameraAnim')
      ends = 0
    )");
  }

  Vector3 CameraAt() { return main_->GetTransform()->Position(); }
  int Ends() { return static_cast<int>(Run("return ends").at(0).AsInteger()); }

  engine::SceneObject* main_ = nullptr;
  engine::SceneObject* effect_ = nullptr;
  orvessa::CameraMoveXY* mover_ = nullptr;
  engine::AudioSource* sound_ = nullptr;
  CameraAnim* anim_ = nullptr;
};

// The flight starts at the far point with the mover off and the sound silent, lands after one
// second, then gives the mover back, plays the sound fading in over a second, and ends once.
TEST_F(CameraAnimTest, FlightLandsAndHandsBack) {
  Run("anim:PlayCameraAnimation(function() ends = ends + 1 end)");
  EXPECT_EQ(CameraAt(), anim_->CameraFarPoint);
  EXPECT_FALSE(mover_->IsEnabled());
  EXPECT_FLOAT_EQ(sound_->Volume(), 0.0f);
  EXPECT_TRUE(effect_->ActiveSelf());
  EXPECT_TRUE(anim_->playingCamera);
  StepFrames(25);
  EXPECT_TRUE(anim_->playingCamera);
  EXPECT_GT(CameraAt().y, anim_->CameraPerfectPoint.y);
  StepFrames(30);
  EXPECT_FALSE(anim_->playingCamera);
  EXPECT_EQ(CameraAt(), anim_->CameraPerfectPoint);
  EXPECT_TRUE(mover_->IsEnabled());
  EXPECT_TRUE(sound_->IsPlaying() || sound_->Clip() == nullptr);
  EXPECT_LT(sound_->Volume(), 1.0f);
  EXPECT_EQ(Ends(), 1);
  StepFrames(60);
  EXPECT_FLOAT_EQ(sound_->Volume(), 1.0f);
  EXPECT_EQ(Ends(), 1);
}

// Skipping mid-flight lands the camera at once but leaves the mover off, the sound silent and
// the end call uncalled, for good.
TEST_F(CameraAnimTest, SkipMidFlightLandsWithoutHandingBack) {
  Run("anim:PlayCameraAnimation(function() ends = ends + 1 end)");
  StepFrames(20);
  Run("anim:CheckCameraAnimation()");
  EXPECT_EQ(CameraAt(), anim_->CameraPerfectPoint);
  EXPECT_FALSE(anim_->playingCamera);
  StepFrames(100);
  EXPECT_EQ(CameraAt(), anim_->CameraPerfectPoint);
  EXPECT_FALSE(mover_->IsEnabled());
  EXPECT_FLOAT_EQ(sound_->Volume(), 0.0f);
  EXPECT_EQ(Ends(), 0);
}

// Without a flight the skip changes nothing.
TEST_F(CameraAnimTest, SkipWhenIdleDoesNothing) {
  main_->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
  Run("anim:CheckCameraAnimation()");
  EXPECT_EQ(CameraAt(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_TRUE(mover_->IsEnabled());
  EXPECT_FLOAT_EQ(sound_->Volume(), 0.7f);
}

// Without a main camera the flight is refused with a line; the rest stays as it was.
TEST_F(CameraAnimTest, NoMainCameraIsRefused) {
  anim_->cameraMain = nullptr;
  Run("anim:PlayCameraAnimation(nil)");
  EXPECT_FALSE(anim_->playingCamera);
  EXPECT_TRUE(mover_->IsEnabled());
  EXPECT_TRUE(log_.Contains("no main camera"));
}

}  // namespace
