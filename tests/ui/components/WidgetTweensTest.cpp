// The code-built widget tweens: falls, the pop-and-fall parabola, delayed moves, events, and the
// scale pop of every enable.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/tween/Sequence.h"
#include "ui/components/CTweenWidget.h"
#include "ui/components/TweenObject.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector3;
using orvessa::CTweenWidget;

// A widget on "Widget" at the origin, enabled.
class CTweenWidgetTest : public ScriptFixture {
 protected:
  CTweenWidgetTest() {
    object_ = Make("Widget");
    widget_ = object_->AddComponent<CTweenWidget>();
  }
  // The widget holds script values: every object goes before the leak check.
  void TearDown() override {
    for (SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects()) {
      if (root) engine::DestroyImmediate(root);
    }
    ScriptFixture::TearDown();
  }
  Vector3 Local() const { return object_->GetTransform()->LocalPosition(); }

  SceneObject* object_ = nullptr;
  CTweenWidget* widget_ = nullptr;
};

TEST_F(CTweenWidgetTest, PopAndFallRisesToItsPeakThenLandsOnTheTarget) {
  const auto sequence =
      widget_->DoPopAndFall(1.0f, Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, -100.0f, 0.0f), 400.0f);
  ASSERT_TRUE(sequence);
  // y = 100 t - 200 t²: up at u = 100, the peak of 12.5 at 0.25 s, back through 0 at 0.5 s.
  float peak = -1000.0f;
  std::vector<float> heights;
  for (int frame = 1; frame <= 50; ++frame) {
    Step();
    peak = std::max(peak, Local().y);
    heights.push_back(Local().y);
  }
  EXPECT_NEAR(heights[11], 12.48f, 1e-3f);  // 0.24 s
  EXPECT_NEAR(heights[12], 12.48f, 1e-3f);  // 0.26 s
  EXPECT_LE(peak, 12.5f + 1e-4f);
  EXPECT_NEAR(heights[24], 0.0f, 1e-3f);            // 0.5 s
  EXPECT_NEAR(heights[39], 80.0f - 128.0f, 1e-2f);  // 0.8 s
  EXPECT_EQ(Local(), Vector3(0.0f, -100.0f, 0.0f));
  EXPECT_FLOAT_EQ(Local().x, 0.0f);
}

TEST_F(CTweenWidgetTest, ThePopMovesAcrossLinearlyAndSpeedsUpTowardsATargetAbove) {
  // Up by 50 with upDamp 100: sign +1, u = 50 - 50 = 0, y = 50 t² (0 to 50 in 1 s).
  const auto sequence =
      widget_->DoPopAndFall(1.0f, Vector3(10.0f, 0.0f, 2.0f), Vector3(30.0f, 50.0f, -2.0f), 100.0f);
  ASSERT_TRUE(sequence);
  StepFrames(25);
  EXPECT_NEAR(Local().x, 20.0f, 1e-3f);
  EXPECT_NEAR(Local().y, 12.5f, 1e-3f);
  EXPECT_NEAR(Local().z, 0.0f, 1e-3f);
  StepFrames(25);
  EXPECT_EQ(Local(), Vector3(30.0f, 50.0f, -2.0f));
}

TEST_F(CTweenWidgetTest, ADurationOfZeroOrLessBuildsNothing) {
  object_->GetTransform()->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
  for (float duration : {0.0f, -1.0f}) {
    EXPECT_FALSE(widget_->DoFallDown(duration, Vector3(), Vector3(5.0f, 5.0f, 5.0f)));
    EXPECT_FALSE(widget_->DoPopAndFall(duration, Vector3(), Vector3(5.0f, 5.0f, 5.0f), 10.0f));
  }
  StepFrames(3);
  EXPECT_EQ(Local(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(CTweenWidgetTest, AFallStartsWhereTheObjectIsAndAStopReachesOnlyAKeptSequence) {
  object_->GetTransform()->SetLocalPosition(Vector3(0.0f, 40.0f, 0.0f));
  const auto fall = widget_->DoFallDown(0.4f, Vector3(99.0f, 99.0f, 99.0f), Vector3());
  ASSERT_TRUE(fall);
  StepFrames(10);
  EXPECT_NEAR(Local().y, 20.0f, 1e-3f);  // linear from where it was, not from `from`
  widget_->DoStopTween();                // not kept: it goes on
  StepFrames(5);
  EXPECT_NEAR(Local().y, 10.0f, 1e-3f);
  widget_->DoKeepTween(fall);
  object_->SetActive(false);  // disabling kills the kept one where it is
  object_->SetActive(true);
  StepFrames(10);
  EXPECT_NEAR(Local().y, 10.0f, 1e-3f);
  EXPECT_FALSE(fall->IsActive());
}

TEST_F(CTweenWidgetTest, ASecondDelayedMoveWithinTheDelayReplacesTheFirst) {
  widget_->AddTweenTo(Vector3(), Vector3(10.0f, 0.0f, 0.0f), 0.0f, 0.2f);
  StepFrames(5);  // 0.1 s
  widget_->AddTweenTo(Vector3(), Vector3(0.0f, 20.0f, 0.0f), 0.0f, 0.2f);
  StepFrames(7);  // 0.24 s: the first would have jumped
  EXPECT_EQ(object_->GetTransform()->Position(), Vector3());
  StepFrames(5);  // 0.34 s
  EXPECT_EQ(object_->GetTransform()->Position(), Vector3(0.0f, 20.0f, 0.0f));
}

TEST_F(CTweenWidgetTest, ADelayedMoveGlidesInWorldSpaceAndOutlivesADisable) {
  SceneObject* parent = Make("Holder");
  parent->GetTransform()->SetPosition(Vector3(100.0f, 0.0f, 0.0f));
  object_->GetTransform()->SetParent(parent->GetTransform(), true);
  widget_->AddTweenTo(Vector3(), Vector3(0.0f, 0.0f, 40.0f), 0.4f, 0.1f);
  object_->SetActive(false);
  object_->SetActive(true);
  StepFrames(10);  // the move starts after 0.1 s
  // Linear: 40 units in 0.4 s are 2 a frame, the same early and late.
  std::vector<float> z;
  for (int frame = 0; frame < 12; ++frame) {
    z.push_back(object_->GetTransform()->Position().z);
    Step();
  }
  EXPECT_GT(z[0], 0.0f);
  EXPECT_NEAR(z[2] - z[1], 2.0f, 1e-3f);
  EXPECT_NEAR(z[7] - z[6], 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(object_->GetTransform()->Position().x, 0.0f);
  StepFrames(15);
  EXPECT_EQ(object_->GetTransform()->Position(), Vector3(0.0f, 0.0f, 40.0f));
}

TEST_F(CTweenWidgetTest, ScriptsGetEventsUntilTheWidgetIsDisabled) {
  const auto results = Run(R"(
    local widget = SceneObject.Find('Widget'):GetComponent('CTweenWidget')
    local got = {}
    widget:SetEventCallback(function(obj, id) got[#got + 1] = obj.Name .. ':' .. id end)
    widget:DoPopEvent(3)
    widget.SceneObject:SetActive(false)
    widget.SceneObject:SetActive(true)
    widget:DoPopEvent(4)
    widget.Config = {1, 2}
    widget.IntConfig = 9007199254740993
    widget.TargetPos = Vector3.New(1, 2, 3)
    widget.OriginalLayer = 5
    local seq = widget:DoFallDown(0.5, Vector3.New(0, 0, 0), Vector3.New(0, 1, 0))
    widget:DoKeepTween(seq)
    widget:DoStopTween()
    return table.concat(got, ','), widget.Config[2], widget.IntConfig, widget.TargetPos.z,
           widget.FinishLastAnim, seq.IsActive
  )");
  EXPECT_EQ(results[0].AsString(), "Widget:3");
  EXPECT_EQ(results[1].AsInteger(), 2);
  EXPECT_EQ(results[2].AsInteger(), 9007199254740993);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 3.0);
  EXPECT_FALSE(results[4].AsBool());
  EXPECT_FALSE(results[5].AsBool());
  // The layer goes on the object and its descendants at the next enable.
  Make("Child", object_);
  object_->SetActive(false);
  object_->SetActive(true);
  EXPECT_EQ(object_->GetLayer(), 5);
  EXPECT_EQ(object_->GetTransform()->GetChild(0)->GetSceneObject()->GetLayer(), 5);
}

// A pop from 0 to 1 over 1 s on "Pop", set up by a template; `ends` counts the end actions.
class TweenObjectTest : public ScriptFixture {
 protected:
  TweenObjectTest() {
    loaded_ = engine::TemplateAsset::Load("Pop", "template 'Pop'", R"({"format": 1,
      "root": {"name": "Pop", "active": false, "components": [{"type": "TweenObject", "fields": {
        "_startScale": [0, 0, 0], "_endScale": [1, 1, 1], "_scaleTime": 1}}]}})",
                                          engine::AssetResolver{});
    object_ = engine::Instantiate(loaded_);
    state_.SetGlobal("PopObject", lua::Value(object_));
    Run(R"(
      ends = 0
      pop = PopObject:GetComponent('TweenObject')
    )");
    pop_ = object_->GetComponent<orvessa::TweenObject>();
  }
  void TearDown() override {
    Run("pop = nil");
    engine::DestroyImmediate(object_);
    engine::DestroyImmediate(loaded_);
    ScriptFixture::TearDown();
  }
  void Arm() { Run("pop.OnPlayEnd = function() ends = ends + 1 end"); }
  int64_t Ends() { return Global("ends").AsInteger(); }
  float ScaleX() const { return object_->GetTransform()->LocalScale().x; }

  SceneObject* loaded_ = nullptr;
  SceneObject* object_ = nullptr;
  orvessa::TweenObject* pop_ = nullptr;
};

TEST_F(TweenObjectTest, EveryEnablePopsAndTheEndActionRunsAtItsEnd) {
  object_->SetActive(true);
  EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
  Arm();
  StepFrames(25);
  // The library's default curve (OutQuad): three quarters of the way at half the time.
  EXPECT_NEAR(ScaleX(), 0.75f, 1e-3f);
  StepFrames(25);
  EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
  EXPECT_EQ(Ends(), 1);

  // Forgotten at a disable, even though the next enable pops again.
  object_->SetActive(false);
  object_->SetActive(true);
  EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
  StepFrames(60);
  EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
  EXPECT_EQ(Ends(), 1);
}

TEST_F(TweenObjectTest, ADisableMidPopLeavesTheScaleAndTheEndNeverRuns) {
  object_->SetActive(true);
  Arm();
  StepFrames(10);
  object_->SetActive(false);
  const float stopped = ScaleX();
  EXPECT_GT(stopped, 0.0f);
  EXPECT_LT(stopped, 1.0f);
  StepFrames(60);
  EXPECT_FLOAT_EQ(ScaleX(), stopped);
  EXPECT_EQ(Ends(), 0);
  Arm();
  pop_->Play();  // a play while disabled sets the start and runs the pop
  EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
}

}  // namespace
}  // namespace orvessa_testing
