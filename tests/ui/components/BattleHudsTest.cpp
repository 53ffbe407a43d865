// The march and battle HUDs, the number pop-ups, the click bridge, the render-texture pair and
// the battle unit base, driven as the scripts drive them.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/LogType.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/Anim_NScale.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/BattleAvatarBox.h"
#include "ui/components/BattleAvatarMove.h"
#include "ui/components/Create.h"
#include "ui/components/InfoObj.h"
#include "ui/components/TroopsBattleHUD.h"
#include "ui/components/TroopsHeadHUD.h"
#include "ui/components/UIFollowObject.h"
#include "ui/components/UIRenderTextureCtrl.h"

namespace orvessa {

// Registers a march with the manager, as its creation would.
struct TroopsMgrSettingsAccess {
  // Assigns through `operator[]`, so a second march registered under the same id replaces the
  // first, and the manager takes over the caller's share of the pointer.
  static void Register(TroopsMgr& manager, int64_t id, std::shared_ptr<TroopsItem> march) {
    manager.m_troopsItemDict[id] = std::move(march);
  }
};

}  // namespace orvessa

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

// The angle `z` brought into [0, 360).
float Wrapped(float z) {
  // `fmod` keeps the sign of its input, so -280 stays -280 here and the next line lifts it to 80.
  float value = std::fmod(z, 360.0f);
  return value < 0.0f ? value + 360.0f : value;
}

// The distance between two angles, the short way round.
float AngleApart(float a, float b) {
  // For 359.5 and 0.5 the plain difference is 359 and the result is 1, so angles on either side of
  // zero compare as neighbours.
  const float d = std::fabs(Wrapped(a) - Wrapped(b));
  return std::min(d, 360.0f - d);
}

// Shared base of the fixtures below. It adds object clean-up, objects with a RectTransform and a
// log filter to the script fixture.
class BattleHudsTest : public ScriptFixture {
 protected:
  // The components hold script functions: every object goes before the leak check.
  void TearDown() override {
    // Destroying the roots takes their children with them. The base TearDown has to come after
    // this loop, because a component that is still alive would still hold its script callback.
    for (SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects()) {
      if (root) engine::DestroyImmediate(root);
    }
    ScriptFixture::TearDown();
  }
  SceneObject* Rect(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* object = Make(name, parent);
    object->AddComponent<RectTransform>();
    return object;
  }

  // Keeps the order of logging, so tests can compare the first, the last or the whole list of
  // messages of one type.
  std::vector<std::string> LinesOf(engine::LogType type) const {
    std::vector<std::string> lines;
    for (const auto& line : log_.Lines()) {
      if (line.type == type) lines.push_back(line.message);
    }
    return lines;
  }
};

// The pointer "Avatar" > "Root" > "Line" > "Head", its hidden first child shown after 0.2 s.
class BattleAvatarMoveTest : public BattleHudsTest {
 protected:
  // The tree is built under an inactive root and activated last, so the component comes to life
  // with Root, Line and Head already in place.
  BattleAvatarMoveTest() {
    avatar_ = Make("Avatar");
    avatar_->SetActive(false);
    root_ = Rect("Root", avatar_);
    line_ = Rect("Line", root_);
    head_ = Rect("Head", line_);
    // Zero width and a height of 8: the growth test expects the width to change and the height to
    // stay.
    line_->GetComponent<RectTransform>()->SetSizeDelta(Vector2(0.0f, 8.0f));
    move_ = avatar_->AddComponent<orvessa::BattleAvatarMove>();
    avatar_->SetActive(true);
    Run(R"(
      calls = 0
      function done() calls = calls + 1 end
    )");
  }
  int64_t Calls() { return Global("calls").AsInteger(); }
  float LineZ() const { return line_->GetTransform()->EulerAngles().z; }
  // Shows the pointer (past its delayed display) with the line at `z`.
  void ShowAt(float z) {
    // Twelve frames of 0.02 s make 0.24 s, just past the 0.2 s display delay. The angle is set
    // afterwards so that the display step cannot disturb it.
    StepFrames(12);
    line_->GetTransform()->SetEulerAngles(Vector3(0.0f, 0.0f, z));
  }
  void Turn(float to, float duration) {
    move_->RotateDire(Vector3(0.0f, 0.0f, to), Global("done").AsFunction(), duration);
  }

  SceneObject* avatar_ = nullptr;
  SceneObject* root_ = nullptr;
  SceneObject* line_ = nullptr;
  SceneObject* head_ = nullptr;
  orvessa::BattleAvatarMove* move_ = nullptr;
};

TEST_F(BattleAvatarMoveTest, ATurnTakesTheShorterWayAtItsThirtiethOfAFramesRate) {
  struct Case {
    float from, to;
    float firstZ;  // after one frame: the rate is the way ÷ 1 s ÷ 30
    int frames;    // the frames until the rotations agree
  };
  // Each frame turns by a thirtieth of the way: 20 degrees give 0.667 a frame, 180 give 6. With a
  // 1 s duration the target is therefore met after 30 frames, although 1 s lasts 50.
  const Case cases[] = {
      {350.0f, 10.0f, 350.0f + 20.0f / 30.0f, 30},  // up through 360
      {10.0f, 350.0f, 10.0f - 20.0f / 30.0f, 30},   // down through 0
      {0.0f, 180.0f, 6.0f, 30},                     // opposite: up to the greater angle
      {180.0f, 0.0f, 174.0f, 30},                   // opposite: down to the smaller one
      {90.0f, 45.0f, 88.5f, 30},                    // plain decrease
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    // The cases share one pointer, so the count starts again for each of them.
    Run("calls = 0");
    ShowAt(c.from);
    Turn(c.to, 1.0f);
    Step();
    EXPECT_NEAR(LineZ(), Wrapped(c.firstZ), 1e-3f);
    // The head is turned back so that it stays upright.
    EXPECT_NEAR(AngleApart(head_->GetTransform()->EulerAngles().z, 0.0f), 0.0f, 1e-3f);
    // One frame has already run, so this stops at frame 28. The four frames below reach frame 32,
    // which brackets the arrival at frame 30 with two frames of slack for rounding on either side.
    StepFrames(c.frames - 3);
    EXPECT_EQ(Calls(), 0) << "ended early at " << LineZ();
    StepFrames(4);  // well before the 1 s limit (50 frames)
    EXPECT_EQ(Calls(), 1);
    // The tolerance is well below the smallest step in the table, 0.667 degrees, so stopping one
    // step early or late would fail.
    EXPECT_LT(AngleApart(LineZ(), c.to), 0.2f);
    // This reaches frame 62, beyond the 50 frames of the time limit, so it also shows that the
    // limit does not call back for a turn that has already ended.
    StepFrames(30);
    EXPECT_EQ(Calls(), 1);
  }
}

TEST_F(BattleAvatarMoveTest, ATurnToTheCurrentDirectionEndsAtOnceAndTheTimeLimitSnaps) {
  ShowAt(120.0f);
  Turn(120.0f, 1.0f);
  Step();
  EXPECT_EQ(Calls(), 1);
  EXPECT_LT(AngleApart(LineZ(), 120.0f), 0.05f);

  // 100 degrees in 0.25 s: steps of 100 / 7.5 degrees swing across the target without meeting
  // it, so the time limit snaps the line there.
  Turn(220.0f, 0.25f);
  // Twelve frames are 0.24 s, still inside the 0.25 s limit. The count is still 1 from the first
  // turn, as it is not reset in this test.
  StepFrames(12);
  EXPECT_EQ(Calls(), 1);
  // Seven steps of 13.33 degrees reach 213.33 and eight reach 226.67, so the line swings about
  // 6.67 degrees to either side of 220.
  EXPECT_GT(AngleApart(LineZ(), 220.0f), 1.0f);
  // The thirteenth frame, at 0.26 s, passes the limit: the line is set on the target exactly and
  // the callback runs.
  Step();
  EXPECT_EQ(Calls(), 2);
  EXPECT_NEAR(LineZ(), 220.0f, 1e-3f);
}

TEST_F(BattleAvatarMoveTest, ATurnBegunWhileHiddenIsCompletedWhenThePointerShows) {
  // Switching the object off and on hides Root again and restarts the display delay from zero.
  avatar_->SetActive(false);
  avatar_->SetActive(true);
  EXPECT_FALSE(root_->ActiveSelf());
  // At 5 s this turn would move just 0.6 degrees a frame, so being at 90 a few frames later can
  // come from the display alone, not from turning or from the time limit.
  Turn(90.0f, 5.0f);
  StepFrames(9);  // 0.18 s
  EXPECT_FALSE(root_->ActiveSelf());
  EXPECT_EQ(Calls(), 0);
  // Eleven frames, 0.22 s, are past the delay: showing the pointer completes the pending turn and
  // reports it.
  StepFrames(2);
  EXPECT_TRUE(root_->ActiveSelf());
  EXPECT_EQ(Calls(), 1);
  EXPECT_NEAR(LineZ(), 90.0f, 1e-3f);
}

TEST_F(BattleAvatarMoveTest, BegineGrowsTheLineOnlyWithALengthATargetAndADuration) {
  struct Case {
    float len;
    Vector2 headToPos;
    float duration;
    bool grows;
  };
  const Case cases[] = {
      {100.0f, {1.0f, 0.0f}, 0.5f, true},
      {0.0f, {1.0f, 0.0f}, 0.5f, false},
      {100.0f, {0.0f, 0.0f}, 0.5f, false},
      {100.0f, {0.000001f, 0.0f}, 0.5f, false},  // nearer than 0.00001 counts as (0, 0)
      {100.0f, {1.0f, 0.0f}, 0.0f, false},
  };
  RectTransform* line = line_->GetComponent<RectTransform>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.len) + " " + std::to_string(c.duration));
    Run("calls = 0");
    // Undoes the growth of the previous case, so that a case which must not grow can be checked
    // against zero.
    line->SetSizeDelta(Vector2(0.0f, 8.0f));
    move_->Begine(c.len, c.headToPos, Global("done").AsFunction(), c.duration);
    StepFrames(5);  // 0.1 s: each frame takes clock ÷ duration of what is left
    if (c.grows) {
      // With 0.02 s frames and a duration of 0.5 s the shares taken are 0.04, 0.08, 0.12, 0.16 and
      // 0.20. What is left is 0.96 * 0.92 * 0.88 * 0.84 * 0.80 = 0.52229, so the width is 47.771
      // of 100.
      EXPECT_NEAR(line->GetSizeDelta().x, 47.771f, 1e-2f);
    }
    // Thirty frames in all, 0.6 s, are past the 0.5 s duration, by which time the width must be
    // exactly the length.
    StepFrames(25);
    EXPECT_FLOAT_EQ(line->GetSizeDelta().x, c.grows ? 100.0f : 0.0f);
    EXPECT_FLOAT_EQ(line->GetSizeDelta().y, 8.0f);
    // A call that is refused does not report either: the callback belongs to a completed growth.
    EXPECT_EQ(Calls(), c.grows ? 1 : 0);
  }
}

// A march head marker "Line" (head "Head") under the follower "Marker".
class TroopsHeadHUDTest : public BattleHudsTest {
 protected:
  // The test assigns neither `lineTran` nor `headRootTran`, so the component has to find them from
  // its own object and its child. The follower sits on the parent.
  TroopsHeadHUDTest() {
    marker_ = Make("Marker");
    follower_ = marker_->AddComponent<orvessa::UIFollowObject>();
    SceneObject* line = Make("Line", marker_);
    Make("Head", line);
    hud_ = line->AddComponent<orvessa::TroopsHeadHUD>();
  }
  float LineZ() const { return hud_->lineTran->LocalEulerAngles().z; }
  float HeadZ() const { return hud_->headRootTran->LocalEulerAngles().z; }

  SceneObject* marker_ = nullptr;
  orvessa::UIFollowObject* follower_ = nullptr;
  orvessa::TroopsHeadHUD* hud_ = nullptr;
};

TEST_F(TroopsHeadHUDTest, TheLineTurnsByTheDirectionAndTheHeadStaysUpright) {
  struct Case {
    float dire;
    float line;  // |d - 90| + 180 + 10, read back in [0, 360)
  };
  // For 270 the sum is 180 + 190 = 370, read back as 10. For 45.5 it is 44.5 + 190 = 234.5.
  const Case cases[] = {{0.0f, 280.0f}, {90.0f, 190.0f}, {270.0f, 10.0f}, {45.5f, 234.5f}};
  for (const Case& c : cases) {
    hud_->SetParam(42, c.dire);
    EXPECT_NEAR(LineZ(), c.line, 1e-3f) << c.dire;
    // The head's local angle is the negative of the line's, for example -280 read back as 80, so
    // the two cancel in world space, as the next check shows.
    EXPECT_NEAR(HeadZ(), Wrapped(-c.line), 1e-3f) << c.dire;
    EXPECT_NEAR(AngleApart(hud_->headRootTran->EulerAngles().z, 0.0f), 0.0f, 1e-3f);
  }
  EXPECT_EQ(hud_->lineTran.Get(), hud_->GetTransform());
}

TEST_F(TroopsHeadHUDTest, AnUnknownMarchIsNamedNoneAndClearsTheFollowersTarget) {
  // Given a target first, so that the check below sees it being cleared and not just left empty.
  follower_->target = Make("Somewhere")->GetTransform();
  hud_->SetParam(42, 0.0f);
  EXPECT_FALSE(follower_->target);
  const std::vector<std::string> errors = LinesOf(engine::LogType::Error);
  // SetParam logs two lines, first the follow and then the turn. The turn is applied and logged
  // even though the march is unknown.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "## followTroopsID:42 - ti:none");
  EXPECT_EQ(errors[1], "## newOri:0 - isForce:True");
}

// A march standing with its root object, without looks.
class StandingMarch : public orvessa::TroopsItem {
 public:
  // Sets just the two members these tests rely on, the id and the root object to follow, without
  // going through a march's creation.
  StandingMarch(int64_t id, SceneObject* root) {
    _id = id;
    itemObj = root;
  }
};

TEST_F(TroopsHeadHUDTest, ARegisteredMarchIsFollowedAndTurnsWithItsDirection) {
  // The manager's static state outlives a test, so it is cleared before this one and again after
  // the manager is destroyed.
  orvessa::TroopsMgr::ResetStatics();
  SceneObject* marches = Make("Marches");
  // Both children exist before the manager is added, so they are in place when it comes to life.
  Make("Zero", marches);
  Make("UnitRoot", marches);
  auto* manager = marches->AddComponent<orvessa::TroopsMgr>();
  SceneObject* root = Make("MarchRoot");
  orvessa::TroopsMgrSettingsAccess::Register(*manager, 77,
                                             std::make_shared<StandingMarch>(77, root));
  hud_->SetParam(77, 0.0f);
  EXPECT_EQ(follower_->target.Get(), root->GetTransform());
  EXPECT_EQ(LinesOf(engine::LogType::Error).front(), "## followTroopsID:77 - ti:77");
  // For a registered march a new direction turns the line: |90 - 90| + 190 = 190.
  hud_->UpdateDire(77, 90.0f);
  EXPECT_NEAR(LineZ(), 190.0f, 1e-3f);
  EXPECT_EQ(LinesOf(engine::LogType::Error).back(), "## newOri:90 - isForce:True");
  engine::DestroyImmediate(marches);
  orvessa::TroopsMgr::ResetStatics();
}

TEST_F(TroopsHeadHUDTest, UpdateDireIgnoresOtherMarchesAndTheSameDirection) {
  hud_->SetParam(42, 0.0f);
  // A turn logs a line, so an unchanged log shows that none of the three calls below turned the
  // marker.
  const size_t lines = log_.Lines().size();
  hud_->UpdateDire(7, 90.0f);
  hud_->UpdateDire(42, 0.0f);
  // The followed march with a new direction, but no registered march: stored, not turned.
  hud_->UpdateDire(42, 90.0f);
  EXPECT_EQ(log_.Lines().size(), lines);
  // 280 is the angle for direction 0, set by SetParam above.
  EXPECT_NEAR(LineZ(), 280.0f, 1e-3f);
}

// A box "Box" of four children, each with a group; `calls` counts the callbacks and `shown`
// records whether the box was still active at each.
class BattleAvatarBoxTest : public BattleHudsTest {
 protected:
  // The four children are in place before the box is activated, and one frame runs before the
  // script part. `box` is a script global so that `done` can read the box's state at the moment it
  // is called.
  BattleAvatarBoxTest() {
    box_ = Make("Box");
    box_->SetActive(false);
    for (int i = 0; i < 4; ++i) {
      groups_.push_back(
          Make("Part" + std::to_string(i), box_)->AddComponent<orvessa::Anim_Widget>());
    }
    component_ = box_->AddComponent<orvessa::BattleAvatarBox>();
    box_->SetActive(true);
    Step();
    Run(R"(
      calls, shown = 0, {}
      box = SceneObject.Find('Box')
      function done() calls = calls + 1; shown[calls] = box.ActiveSelf end
    )");
  }
  int64_t Calls() { return Global("calls").AsInteger(); }

  SceneObject* box_ = nullptr;
  orvessa::BattleAvatarBox* component_ = nullptr;
  std::vector<orvessa::Anim_Widget*> groups_;
};

TEST_F(BattleAvatarBoxTest, TheCallbackRunsOnceAndNeverAfterTheHide) {
  // The test does not fill this list: the component collects the groups of its children.
  ASSERT_EQ(component_->boxWidgets.size(), 4u);
  struct Case {
    float duration0, duration1;
    int callbackFrame;  // frames after Begine
    int hideFrame;
  };
  // The odd hundredth keeps a time from falling on a frame boundary. 0.41 s is still ahead after
  // 20 frames (0.40 s) and passed at frame 21, and 0.21 s is passed at frame 11.
  const Case cases[] = {
      {0.41f, 0.21f, 11, 21},
      {0.41f, 1.0f, 21, 21},  // the callback time lies past the hide: it runs at the hide
      {0.41f, 0.41f, 21, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.duration1));
    int fades = 0;
    const int listener = groups_[3]->OnFadeIn().AddListener([&fades] { ++fades; });
    Run("calls, shown = 0, {}");
    // From the second case on, the box is inactive here, hidden by the case before. `shown[1]`
    // below therefore also shows that Begine makes it active again.
    component_->Begine(c.duration0, c.duration1, 1.0f, Global("done").AsFunction());
    // No frame has run yet, so the fade-in starts inside Begine itself, down to the last of the
    // four groups.
    EXPECT_EQ(fades, 1);
    StepFrames(c.callbackFrame - 1);
    EXPECT_EQ(Calls(), 0);
    Step();
    EXPECT_EQ(Calls(), 1);
    // When callback and hide share a frame, as in the last two cases, the callback must come
    // first.
    EXPECT_TRUE(Run("return shown[1]")[0].AsBool());
    // Zero frames in the last two cases, so the hide has to happen in the same frame as the
    // callback.
    StepFrames(c.hideFrame - c.callbackFrame);
    EXPECT_FALSE(box_->ActiveSelf());
    // Goes on to frame 61, 1.22 s, so the 1 s callback time of the second case also passes without
    // a second call.
    StepFrames(40);
    EXPECT_EQ(Calls(), 1);
    // The listener refers to the local `fades`, so it must be removed before that variable goes
    // out of scope.
    groups_[3]->OnFadeIn().RemoveListener(listener);
  }
}

// The spawner on "Spawner" making pop-ups from the template "Popup" (label, group fading in a
// 0.1 s scale member on its child "Pop", and a "Crit" child with a label) under "Layer".
class CreateTest : public BattleHudsTest {
 protected:
  // Builds the template, then the layer, and gives the spawner both before the first frame runs.
  CreateTest() {
    SceneObject* tmpl = Rect("Popup");
    // Placed away from the origin, so that the local position (0, 50, 0) expected of a pop-up must
    // come from the spawner and not from the template.
    tmpl->GetTransform()->SetPosition(Vector3(300.0f, 0.0f, 0.0f));
    auto* info = tmpl->AddComponent<orvessa::InfoObj>();
    info->txt = tmpl->AddComponent<engine::ui::Text>();
    SceneObject* pop = Make("Pop", tmpl);
    // Inactive while the member is set up, so that it cannot start playing before `PlayOnStart` is
    // turned off.
    pop->SetActive(false);
    auto* scale = pop->AddComponent<orvessa::Anim_NScale>();
    scale->PlayOnStart = false;
    scale->Duration = 0.11f;
    pop->SetActive(true);
    auto* group = tmpl->AddComponent<orvessa::Anim_Widget>();
    // The group is on the template itself and its single member on the child, so the length of the
    // fade-in is that of the scale animation.
    group->fadeInArray = {engine::Ref<orvessa::Anim_NBase>(scale)};
    info->anim = group;
    SceneObject* crit = Rect("Crit", tmpl);
    auto* critInfo = crit->AddComponent<orvessa::InfoObj>();
    critInfo->txt = crit->AddComponent<engine::ui::Text>();
    layer_ = Rect("Layer");
    SceneObject* holder = Make("Spawner");
    spawner_ = holder->AddComponent<orvessa::Create>();
    spawner_->gameObj = tmpl;
    spawner_->rectTransform = layer_->GetComponent<RectTransform>();
    Step();
  }
  static std::string TextOf(SceneObject* object) {
    return object->GetComponent<engine::ui::Text>()->GetText();
  }

  SceneObject* layer_ = nullptr;
  orvessa::Create* spawner_ = nullptr;
};

TEST_F(CreateTest, APopupShowsItsNumbersAndTheCriticalPartOnlyAboveOne) {
  EXPECT_EQ(orvessa::Create::Instance(), spawner_);
  struct Case {
    int crit;
    bool critShown;
  };
  for (const Case c : {Case{1, false}, Case{2, true}}) {
    spawner_->SetPose(345, c.crit);
    // `InfoObj` and `CritObj` refer to the newest pop-up, so they are read again after each
    // SetPose.
    SceneObject* popup = spawner_->InfoObj.Get();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetTransform()->GetParent(), layer_->GetTransform());
    EXPECT_EQ(popup->GetTransform()->LocalPosition(), Vector3(0.0f, 50.0f, 0.0f));
    EXPECT_EQ(TextOf(popup), "345");
    SceneObject* crit = spawner_->CritObj.Get();
    ASSERT_TRUE(crit);
    EXPECT_EQ(crit->GetTransform()->GetParent(), popup->GetTransform());
    EXPECT_EQ(crit->GetTransform()->LocalPosition(), Vector3(0.0f, 50.0f, 0.0f));
    // The critical text is filled in either way. With a value of 1 the object is merely inactive.
    EXPECT_EQ(TextOf(crit), std::to_string(c.crit));
    EXPECT_EQ(crit->ActiveSelf(), c.critShown);
  }
}

TEST_F(CreateTest, EachPopupIsRemovedWhenItsFadeInHasCompleted) {
  // The fade-in member takes 0.11 s: six frames.
  spawner_->SetPose(1, 1);
  // The second pop-up starts two frames after the first, so they are due to go after frames 6 and
  // 8.
  StepFrames(2);
  spawner_->SetPose(2, 2);
  // Frame 5: both are still there. The single steps below check frames 6, 7 and 8, where the count
  // goes 1, 1, 0.
  StepFrames(3);
  EXPECT_EQ(layer_->GetTransform()->ChildCount(), 2);
  Step();
  EXPECT_EQ(layer_->GetTransform()->ChildCount(), 1);
  Step();
  EXPECT_EQ(layer_->GetTransform()->ChildCount(), 1);
  Step();
  EXPECT_EQ(layer_->GetTransform()->ChildCount(), 0);
  // The reference reads as empty once its object is destroyed.
  EXPECT_FALSE(spawner_->InfoObj);
}

TEST_F(CreateTest, ScriptsReachTheSpawnerAndItsInstance) {
  // A critical value of 3 is above one, so `CritObj` is expected active. Assigning
  // `Create.Instance` shows that scripts can replace the instance as well as read it.
  const auto results = Run(R"(
    local spawner = Create.Instance
    spawner:SetPose(7, 3)
    local other = Create.New(SceneObject.New('Other'))
    Create.Instance = other
    return spawner.InfoObj:GetComponent('InfoObj').txt.Text, spawner.CritObj.ActiveSelf,
           Create.Instance == other
  )");
  EXPECT_EQ(results[0].AsString(), "7");
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  // The static instance points at the object the script made. It is cleared so that it does not
  // outlast the object into the next test.
  orvessa::Create::SetInstance(nullptr);
}

// A battle number "Number" (label, move, scale and group) under the follower "Anchor".
class TroopsBattleHUDTest : public BattleHudsTest {
 protected:
  // The animations are added while the number is inactive, so `PlayOnStart` is off before they
  // could start. The HUD comes after them and finds its own object complete.
  TroopsBattleHUDTest() {
    SceneObject* anchor = Rect("Anchor");
    follower_ = anchor->AddComponent<orvessa::UIFollowObject>();
    number_ = Rect("Number", anchor);
    number_->AddComponent<engine::ui::Text>();
    number_->SetActive(false);
    move_ = number_->AddComponent<orvessa::Anim_NMove>();
    move_->PlayOnStart = false;
    auto* scale = number_->AddComponent<orvessa::Anim_NScale>();
    scale->PlayOnStart = false;
    number_->SetActive(true);
    hud_ = number_->AddComponent<orvessa::TroopsBattleHUD>();
    for (int i = 1; i <= 2; ++i) {
      auto* group = Make("Extra" + std::to_string(i))->AddComponent<orvessa::Anim_Widget>();
      // `i` is captured by value, since each group must go on reporting its own number after the
      // loop has moved on.
      group->OnFadeIn().AddListener([this, i] { fades_.push_back(i); });
      (i == 1 ? hud_->anim_Widget1 : hud_->anim_Widget2) = group;
    }
    Run(R"(
      ended = {}
      hud = SceneObject.Find('Number'):GetComponent('TroopsBattleHUD')
      hud.animEndCallback = function(id) ended[#ended + 1] = id end
    )");
  }

  SceneObject* number_ = nullptr;
  orvessa::UIFollowObject* follower_ = nullptr;
  orvessa::Anim_NMove* move_ = nullptr;
  orvessa::TroopsBattleHUD* hud_ = nullptr;
  std::vector<int> fades_;
};

TEST_F(TroopsBattleHUDTest, PlayAnimByWidgetFadesOnlyTheTwoExtraGroups) {
  // 1 and 2 choose the extra groups, while 0, 3 and -1 are ignored. The recorded order shows that
  // each index reaches its own group.
  for (int index : {0, 1, 3, 2, -1}) hud_->PlayAnimByWidget(index);
  EXPECT_EQ(fades_, (std::vector<int>{1, 2}));
}

TEST_F(TroopsBattleHUDTest, ANumberReportsItsFollowIdOnceAtItsEnd) {
  // The id is 2^53 + 1, which a double cannot hold: it would come back as ...992. It must
  // therefore travel as a 64-bit integer in both directions. Ending twice must report once.
  const auto results = Run(R"(
    local target = SceneObject.New('Unit')
    hud:SetAnimParamHasSp(9007199254740993, target, Vector3.New(1, 2, 0), Vector3.New(0, 30, 0),
                          0.5, '-120')
    local text = hud.SceneObject:GetComponent('Text').Text
    hud:OnBattleHUDEnd()
    hud:OnBattleHUDEnd()
    return text, #ended, ended[1]
  )");
  EXPECT_EQ(results[0].AsString(), "-120");
  EXPECT_EQ(results[1].AsInteger(), 1);
  EXPECT_EQ(results[2].AsInteger(), 9007199254740993);
  // This setter takes two positions but leaves the end points of the move at zero.
  EXPECT_EQ(move_->StartPos, Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(move_->EndPos, Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(TroopsBattleHUDTest, TheSettersPlaceTheMoveAndAFixedNumberDropsTheFollowersTarget) {
  follower_->target = Make("Unit")->GetTransform();
  // The last vector is added to both ends in x and y: 10 + 100 = 110, 20 + 200 = 220 and 80 + 200
  // = 280. Its z of 7 is left out, so z stays 0.
  hud_->SetAnimParam_Skill(5, nullptr, Vector3(10.0f, 20.0f, 0.0f), Vector3(10.0f, 80.0f, 0.0f),
                           0.4f, "Skill", Vector3(100.0f, 200.0f, 7.0f));
  EXPECT_FALSE(follower_->target);
  EXPECT_EQ(move_->StartPos, Vector3(110.0f, 220.0f, 0.0f));
  EXPECT_EQ(move_->EndPos, Vector3(110.0f, 280.0f, 0.0f));
  EXPECT_FLOAT_EQ(move_->Duration, 0.4f);
  EXPECT_TRUE(move_->AnimSequence());
  Run("hud:OnBattleHUDEnd()");
  // The 5 passed above is not stored, so the report carries the initial 0.
  EXPECT_EQ(Run("return ended[1]")[0].AsInteger(), 0);  // a fixed number keeps the id it had

  // The shake starts at the target's anchored position and goes 10 up.
  SceneObject* hero = Rect("Hero");
  hero->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(4.0f, 6.0f));
  // The animated object has no RectTransform of its own here: the anchored position (4, 6) is read
  // from its parent.
  SceneObject* shaker = Make("Shaker", hero);
  auto* shake = shaker->AddComponent<orvessa::Anim_NMove>();
  hud_->SetHeroShake(shaker);
  EXPECT_EQ(shake->StartPos, Vector3(4.0f, 6.0f, 0.0f));
  EXPECT_EQ(shake->EndPos, Vector3(4.0f, 16.0f, 0.0f));
}

TEST_F(BattleHudsTest, AClickCallsTheTablesFunctionAndKeepsItWithoutATable) {
  // Calls are counted in `n` because the second one receives nil as `self`, and storing nil leaves
  // no entry in `got`. Setting a nil table keeps the function but drops the table passed to it.
  const auto results = Run(R"(
    local bridge = MarchAnim.New(SceneObject.New('March'))
    local got, n = {}, 0
    local t = {OnClick = function(self) n = n + 1; got[n] = self end}
    bridge:SetLuaTable(t)
    bridge:OnClick()
    bridge:SetLuaTable(nil)
    bridge:OnClick()
    bridge:SetLuaTable({})  -- a table without the function: clicks call nothing
    bridge:OnClick()
    return n, got[1] == t, got[2] == nil
  )");
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  // Each of the three clicks is logged, including the one that finds no function.
  EXPECT_EQ(log_.CountContaining("march anim clicked"), 3);
}

TEST_F(BattleHudsTest, TheCameraDrawsIntoAScreenTextureThatTheRawImageShows) {
  engine::Screen::SetResolution(800, 600, false);
  SceneObject* eye = Make("Eye");
  eye->SetActive(false);
  auto* camera = eye->AddComponent<engine::Camera>();
  auto* cameraSide = eye->AddComponent<orvessa::UIRenderTextureCtrl>();
  eye->SetActive(true);
  SceneObject* canvas = Rect("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  // Differs from the 800 x 600 screen, so the picture's final size shows that it comes from the
  // canvas and not from the texture.
  canvas->GetComponent<RectTransform>()->SetSizeDelta(Vector2(1024.0f, 768.0f));
  SceneObject* panel = Rect("Panel", canvas);
  SceneObject* picture = Rect("Picture", panel);
  picture->SetActive(false);
  auto* image = picture->AddComponent<engine::ui::RawImage>();
  // A half-transparent red, so that the check for white below proves the component resets the
  // tint.
  image->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
  // The link to the camera's side is set while the picture is inactive, so it is there when the
  // component starts.
  picture->AddComponent<orvessa::UIRenderTextureCtrl>()->cameraCtrl = cameraSide;
  picture->SetActive(true);
  StepFrames(2);

  engine::RenderTexture* texture = camera->TargetTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetWidth(), 800);
  EXPECT_EQ(texture->GetHeight(), 600);
  EXPECT_EQ(texture->GetDepth(), 8);
  EXPECT_EQ(camera->ClearFlags(), engine::CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->BackgroundColor(), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(image->GetTexture().Get(), texture);
  EXPECT_EQ(image->GetColor(), engine::Color::White());
  // The canvas is two levels up, so its size is found past the panel in between.
  EXPECT_EQ(picture->GetComponent<RectTransform>()->GetSizeDelta(), Vector2(1024.0f, 768.0f));
  // Compares the whole list, so the camera's side must report first, then the picture's, and no
  // other warning may appear.
  EXPECT_EQ(
      LinesOf(engine::LogType::Warning),
      (std::vector<std::string>{"--- UIAutoRawSize isCamera (800.00, 600.00) \n",
                                "--- UIAutoRawSize (800.00, 600.00) winSz:(1024.00, 768.00)\n"}));
  // The resolution is static state and would carry over into later tests.
  engine::Screen::Reset();
}

TEST_F(BattleHudsTest, TheBattleUnitBaseGivesTheNeutralAnswers) {
  // The defaults are gathered in a table before the properties are written. Values that may be nil
  // are stored as comparisons, because a nil would leave a gap in the table. FaceToExpect is
  // called just to show that it runs without an error.
  const auto results = Run(R"(
    local u = CUnit.New(SceneObject.New('Unit'))
    local other = CUnit.New(SceneObject.New('Other'))
    local before = {u.IsDestroyed, u.AttackTarget == nil, u.ID, u.HpRate, u.Flag,
                    u:GetHurtEffectNode() == nil, u:IsOffenseClamp(), u:IsFriendlyClamp(other),
                    u:IsEnemyClamp(other)}
    u:FaceToExpect()
    u.IsDestroyed, u.AttackTarget, u.ID, u.HpRate, u.Flag = true, other, 'u1', 55, 3
    return before, u.IsDestroyed, u.AttackTarget == other, u.ID, u.HpRate, u.Flag
  )");
  // Lua tables count from 1, so the indices below follow the order in which the script listed the
  // answers.
  const lua::LuaTable before = results[0].AsTable();
  EXPECT_FALSE(before.Get(1).AsBool());
  EXPECT_TRUE(before.Get(2).AsBool());
  EXPECT_EQ(before.Get(3).AsString(), "");
  EXPECT_EQ(before.Get(4).AsInteger(), 0);
  EXPECT_EQ(before.Get(5).AsInteger(), 0);
  EXPECT_TRUE(before.Get(6).AsBool());
  EXPECT_TRUE(before.Get(7).AsBool());
  // Without a derived unit, both the offence check and the friendly check answer yes, and the
  // enemy check answers no.
  EXPECT_TRUE(before.Get(8).AsBool());
  EXPECT_FALSE(before.Get(9).AsBool());
  // The rest of the results are the written values read back, so the properties must store what a
  // script assigns.
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsString(), "u1");
  EXPECT_EQ(results[4].AsInteger(), 55);
  EXPECT_EQ(results[5].AsInteger(), 3);
}

}  // namespace
}  // namespace orvessa_testing
