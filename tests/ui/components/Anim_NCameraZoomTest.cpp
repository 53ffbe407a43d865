/*
 * Plays camera zoom tweens frame by frame and reads the amounts back from the CameraZoom holder. A
 * test sets the two ends and the duration, then activates the tween's object, which starts the
 * play, and steps frames. Ten frames reach the middle of the 0.4 s play and eleven more pass its
 * end. The last test drives the same component from a script.
 */
#include <gtest/gtest.h>

#include "camera/CameraZoom.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/components/Anim_NCameraZoom.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using orvessa::Anim_NCameraZoom;
using orvessa::CameraZoom;

// The holder's ranges are its own defaults: the target amount within -12..14, the current one
// within -16..18.
class Anim_NCameraZoomTest : public orvessa_testing::TweenKindFixture {
 protected:
  Anim_NCameraZoom* MakeZoom(float start, float end) {
    auto* zoom = MakeKind<Anim_NCameraZoom>("Zoom");
    zoom->StartValue = start;
    zoom->EndValue = end;
    zoom->Duration = 0.4f;
    return zoom;
  }
};

// The start goes through the holder's own limits, which differ for its two amounts. A start of 20
// gives a target amount of 14 and a current amount of 18, and the tween then runs from 14 to 0, so
// half way reads 7 and not 10.
TEST_F(Anim_NCameraZoomTest, AStartOutsideTheRangeStartsFromTheClampedValue) {
  struct Case {
    const char* name;
    float start;
    float end;
    float idealAtStart;
    float currentAtStart;
    float idealHalfWay;
    float idealAtEnd;
  };
  // In EndAbove the unclamped middle of 0 to 40 would be 20, so the target amount already stands
  // at its limit of 14 half way.
  const Case cases[] = {
      {"InRange", 2.0f, 10.0f, 2.0f, 2.0f, 6.0f, 10.0f},
      {"StartAbove", 20.0f, 0.0f, 14.0f, 18.0f, 7.0f, 0.0f},
      {"StartBelow", -20.0f, 0.0f, -12.0f, -16.0f, -6.0f, 0.0f},
      // Every step is kept in range too.
      {"EndAbove", 0.0f, 40.0f, 0.0f, 0.0f, 14.0f, 14.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* holder = target_->AddComponent<CameraZoom>();
    // Switched off, the holder's own smoothing leaves the current amount to the tween alone.
    holder->SetEnabled(false);
    Anim_NCameraZoom* zoom = MakeZoom(c.start, c.end);
    zoom->GetSceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(holder->IdealZoomAmount(), c.idealAtStart);
    EXPECT_FLOAT_EQ(holder->ZoomAmount(), c.currentAtStart);
    StepFrames(10);
    EXPECT_NEAR(holder->IdealZoomAmount(), c.idealHalfWay, 1e-3f);
    StepFrames(11);
    EXPECT_FLOAT_EQ(holder->IdealZoomAmount(), c.idealAtEnd);
    EXPECT_FLOAT_EQ(holder->ZoomAmount(), c.currentAtStart) << "only the target amount moves";
    // Both go before the next case, so that it finds a single, new holder on the shared target.
    engine::DestroyImmediate(zoom->GetSceneObject());
    engine::DestroyImmediate(holder);
  }
}

// With no holder the play still has to report its end, once and within one frame, or listeners
// waiting for it would hang.
TEST_F(Anim_NCameraZoomTest, WithoutAHolderNothingIsTweenedAndThePlayCompletes) {
  Anim_NCameraZoom* zoom = MakeZoom(1.0f, 5.0f);
  int completions = 0;
  zoom->OnAnimComplete().AddListener([&completions] { ++completions; });
  zoom->GetSceneObject()->SetActive(true);
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(zoom->AnimSequence(), nullptr);
  EXPECT_EQ(zoom->TweenType(), orvessa::TweenHelper::ETweenType::ETT_CustomProp1);
}

using Anim_NCameraZoomScript = orvessa_testing::ScriptFixture;

TEST_F(Anim_NCameraZoomScript, TheEndsAreReadAndWrittenFromScripts) {
  // The child is inactive while its ends are set, so the play starts with 30 and 4 in place. The
  // holder clamps 30 to 14 and 18, while StartValue itself still reads 30.
  const auto results = Run(R"(
    local camera = SceneObject.New('Camera')
    local holder = CameraZoom.New(camera)
    local child = SceneObject.New('Zoomer')
    child.Transform:SetParent(camera.Transform, false)
    child:SetActive(false)
    local zoom = Anim_NCameraZoom.New(child)
    zoom.StartValue = 30
    zoom.EndValue = 4
    child:SetActive(true)
    local values = {holder.IdealZoomAmount, holder.ZoomAmount, zoom.StartValue, zoom.EndValue}
    Object.DestroyImmediate(camera)
    return values[1], values[2], values[3], values[4]
  )");
  // An assertion that stops the test, because the lines below index four results.
  ASSERT_EQ(results.size(), 4u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 14.0);
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), 18.0);
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 30.0);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 4.0);
}

}  // namespace
