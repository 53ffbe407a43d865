/*
 * Drives the KEGUITools functions from Lua and checks their effect on animators, skeletons, sprite
 * sheets, particles and sound. A test builds its objects in a script or in C++, shares them as Lua
 * globals, calls the toolkit and, where time matters, advances it with StepFrames() at 0.02 s a
 * frame. Lua callbacks append to `got`, and script log messages land in `printed` and `errors`,
 * which are read back as one joined string; engine messages are read from log_ instead. TearDown()
 * destroys the scene's objects before the base fixture closes down, because they can still hold
 * Lua functions.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/KERoleAction.h"
#include "battle/RealTimeParticle.h"
#include "core/lua/ScriptFixture.h"
#include "formations/SheetUnitFixture.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/serial/AssetResolvers.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/engine/time/Time.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace orvessa_testing {
namespace {

using engine::skeletal::SkeletonAnimation;
using engine::skeletal::SkeletonData;
using engine::skeletal::SkeletonGraphic;
using ::testing::HasSubstr;

// Window scripts drive models, skeletons and sprite sheets through the toolkit; "printd" and
// "errord" collect what reaches the scripts' log, `got` what callbacks receive.
class KEGUIToolsAnimators : public ScriptFixture {
 protected:
  // The globals must exist before the first toolkit call, since the toolkit reports through the
  // Lua functions named printd and errord. The tables last as long as the fixture, so messages add
  // up over several Run() calls in one test.
  KEGUIToolsAnimators() {
    Run("printed = {} function printd(text) printed[#printed + 1] = text end\n"
        "errors = {} function errord(text) errors[#errors + 1] = text end\n"
        "got = {}");
  }

  void TearDown() override {
    // Completion handlers keep script functions on the objects: end the objects before the
    // leak check.
    Run("got = nil");
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects()) {
      engine::DestroyImmediate(root);
    }
    // A test here pauses the game through this static setting; without the reset the next test
    // would start with time standing still.
    engine::Time::SetTimeScale(1.0f);
    ScriptFixture::TearDown();
  }

  // Joins the messages in the order they came, with '|' between them, so an empty result is how
  // the tests check that nothing was logged.
  std::string Printed() { return Run("return table.concat(printed, '|')")[0].AsString(); }
  std::string Errors() { return Run("return table.concat(errors, '|')")[0].AsString(); }
  std::string Got() { return Run("return table.concat(got, '|')")[0].AsString(); }

  // A scene object "Hero" with a skeleton graphic that has "attack" (1 s) and "idle" (0.5 s),
  // as the Lua global `hero`.
  SkeletonGraphic* MakeSkeleton(const std::string& name = "Hero") {
    auto* graphic = engine::SceneObject::Create(name)->AddComponent<SkeletonGraphic>();
    // These lengths set the frame counts in the tests: at 0.02 s a frame, attack completes after
    // 50 frames and one round of idle after 25.
    graphic->SetSkeletonData(std::make_shared<SkeletonData>(
        std::vector<SkeletonAnimation>{{"attack", 1.0f}, {"idle", 0.5f}}));
    // The global is the object, not its graphic, because the skeleton calls take a SceneObject;
    // calls that want a Transform get `hero.Transform`.
    state_.SetGlobal("hero", graphic->GetSceneObject());
    return graphic;
  }
};

// --- role actions ---

// A model whose role action and animator sit on an active child.
constexpr const char* kModel = R"(
  model = SceneObject.New('Model')
  local body = SceneObject.New('Body')
  body.Transform:SetParent(model.Transform, false)
  role = body:AddComponent('KERoleAction')
  animator = body:AddComponent('Animator')
)";

// The controller's clips: one 1 s state per action, none looping.
std::vector<engine::Animator::Clip> OneSecondClips() {
  // Names come from GetRoleActionName(), the same source EnterSelectedState() uses, so the state
  // selected by an action number is found by name.
  std::vector<engine::Animator::Clip> clips;
  clips.reserve(orvessa::KERoleAction::kActionCount);
  for (int action = 0; action < orvessa::KERoleAction::kActionCount; ++action) {
    clips.push_back({orvessa::KERoleAction::GetRoleActionName(action), {}, 1.0f, false});
  }
  return clips;
}

// The template form of those clips, for an animator's "clips" field.
std::string OneSecondClipsJson() {
  std::string json = "[";
  for (int action = 0; action < orvessa::KERoleAction::kActionCount; ++action) {
    // The comma goes before an entry and is left out for the first, so the array has no trailing
    // comma and stays valid JSON.
    if (action > 0) json += ", ";
    json +=
        R"({"name": ")" + orvessa::KERoleAction::GetRoleActionName(action) + R"(", "length": 1})";
  }
  return json + "]";
}

// The controller's part: enters the state the parameter "Action" selects, from its start.
void EnterSelectedState(engine::Animator* animator) {
  // The role action sets the parameter but the test animator has no transitions that react to it.
  // A test must therefore call this after choosing an action, or the motion never starts and its
  // completion never comes.
  animator->Play(orvessa::KERoleAction::GetRoleActionName(animator->GetInteger("Action")), 0, 0.0f);
}

// Call it after kModel has run: an object named Body must exist and carry the animator.
engine::Animator* BodyAnimator() {
  return engine::SceneObject::Find("Body")->GetComponent<engine::Animator>();
}

// One PlayAnimator call in Lua with the "Action" parameter and the content of `got` expected once
// the first motion has ended.
struct FollowUpCase {
  const char* name;
  const char* call;
  int actionAfterMotion;
  const char* gotAfterMotion;
};

// Joins the Lua fixture with the case parameter, so the one test body below can run for every case
// of the suite with a fresh Lua state and scene.
class PlayAnimatorFollowUps : public KEGUIToolsAnimators,
                              public ::testing::WithParamInterface<FollowUpCase> {};

TEST_P(PlayAnimatorFollowUps, RunWhenTheFirstMotionCompletes) {
  const FollowUpCase& c = GetParam();
  Run(kModel);
  BodyAnimator()->SetClips(OneSecondClips());
  Run(c.call);
  // The action is set at once by the call, before a frame has passed.
  EXPECT_EQ(Run("return animator:GetInteger('Action')")[0].AsInteger(), 3);
  EnterSelectedState(BodyAnimator());
  // 45 frames are 0.9 s, just short of the 1 s motion, so no callback may have run yet; ten more
  // make 1.1 s and pass its end.
  StepFrames(45);
  EXPECT_EQ(Got(), "");
  StepFrames(10);
  EXPECT_EQ(Run("return animator:GetInteger('Action')")[0].AsInteger(), c.actionAfterMotion);
  EXPECT_EQ(Got(), c.gotAfterMotion);
  // The follow-up itself carries no callback: its end changes nothing more.
  StepFrames(60);
  EXPECT_EQ(Got(), c.gotAfterMotion);
  EXPECT_EQ(Printed(), "");
}

// A next action of -1 means none, so Action stays 3, while 0 is a valid follow-up and is set like
// 5. The last case reads Action inside its callback and gets 0, which shows that the next action
// is set before the function runs. The third hands the extra argument through to the function,
// here a table whose tag is 'x'.
INSTANTIATE_TEST_SUITE_P(
    Calls, PlayAnimatorFollowUps,
    ::testing::Values(
        FollowUpCase{"NoNextNoFunction",
                     "KEGUITools.PlayAnimator(model.Transform, 3, -1, nil, nil)", 3, ""},
        FollowUpCase{"NextWithoutFunction",
                     "KEGUITools.PlayAnimator(model.Transform, 3, 5, nil, nil)", 5, ""},
        FollowUpCase{"FunctionWithValue",
                     "KEGUITools.PlayAnimator(model.Transform, 3, -1, function(v) "
                     "got[#got + 1] = 'done ' .. v.tag end, {tag = 'x'})",
                     3, "done x"},
        FollowUpCase{"NextThenFunction",
                     "KEGUITools.PlayAnimator(model.Transform, 3, 0, function(v) "
                     "got[#got + 1] = 'then ' .. animator:GetInteger('Action') end, 1)",
                     0, "then 0"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(KEGUIToolsAnimators, ARoleActionCallsItsCompletionOnceWithItselfAndTheEndPoint) {
  Run(kModel);
  BodyAnimator()->SetClips(OneSecondClips());
  // Both calls come before the motion starts, so the second takes the place of the first and its
  // completion with it.
  Run("role:SetAction(2, function(r, point) got[#got + 1] = tostring(r == role) .. point end)\n"
      "role:SetAction(4, function(r, point) got[#got + 1] = tostring(r == role) .. point end)");
  EnterSelectedState(BodyAnimator());
  // 120 frames are 2.4 s, more than two lengths of the motion, so a completion that fired again
  // would show up as a second entry in `got`.
  StepFrames(120);
  EXPECT_EQ(Got(), "true1.0");  // the first completion was replaced, never called
  // Index 1 picks the second returned value, the enum constant, which must reach Lua as 3.
  EXPECT_EQ(Run("return animator:GetInteger('Action'), EnumTexSheetAnimType.Dead")[1].AsInteger(),
            3);
}

TEST_F(KEGUIToolsAnimators, ARoleActionOnAnInactiveChildIsNotFound) {
  Run(kModel);
  // The lookup skips inactive children, so Body's role action counts as missing. A nil transform
  // ends in the same message with an empty name, which gives three messages for the three calls.
  Run("role.SceneObject:SetActive(false)\n"
      "KEGUITools.PlayAnimator(model.Transform, 3, -1, nil, nil)\n"
      "KEGUITools.EnableAnimatorActionReset(model.Transform, false)\n"
      "KEGUITools.PlayAnimator(nil, 1, -1, nil, nil)");
  EXPECT_EQ(Printed(),
            "Not found RoleAction in Model |Not found RoleAction in Model |"
            "Not found RoleAction in ");
  // The call that should have switched the reset off did not reach the inactive component, so the
  // flag is still on. Once Body is active again the same call turns it off.
  EXPECT_TRUE(Run("return role.EnableActionReset")[0].AsBool()) << "on unless switched off";
  Run("role.SceneObject:SetActive(true) KEGUITools.EnableAnimatorActionReset(model.Transform, "
      "false)");
  EXPECT_FALSE(Run("return role.EnableActionReset")[0].AsBool());
}

// A hero model from a template: show player, role action and animator on one object.
class KEGUIToolsHeroShow : public KEGUIToolsAnimators {
 protected:
  // The raw string is closed and reopened around OneSecondClipsJson(), so the generated list
  // becomes the value of the "clips" field. The copy is made from the loaded object, and scripts
  // reach it as `heroShow` and its animator as `heroAnimator`.
  KEGUIToolsHeroShow() {
    original_ = engine::TemplateAsset::Load("hero", "template 'hero'",
                                            R"({"format": 1,
        "root": {"name": "Hero", "components": [
          {"type": "CRoleShowPlayer"}, {"type": "KERoleAction"},
          {"type": "Animator", "fields": {"clips": )" +
                                                OneSecondClipsJson() + "}}]}}",
                                            engine::AssetResolver{});
    hero_ = engine::Instantiate(original_);
    state_.SetGlobal("heroShow", hero_);
    Run("heroAnimator = heroShow:GetComponent('Animator')");
  }
  // TearDown() runs before the destructor and has ended the copy together with the scene's other
  // roots; the object loaded from the template is destroyed here.
  ~KEGUIToolsHeroShow() override { engine::DestroyImmediate(original_); }

  // Reads the animator parameter that holds the current action. It shows a change right after the
  // call that made it, without a frame in between.
  int64_t Action() { return Run("return heroAnimator:GetInteger('Action')")[0].AsInteger(); }

  engine::SceneObject* original_ = nullptr;
  engine::SceneObject* hero_ = nullptr;
};

TEST_F(KEGUIToolsHeroShow, StatesPlayTheirActionsAndShowsReturnToIdle) {
  // A fixture constructor cannot use a fatal assertion, so the result of the load is checked in
  // the test body.
  ASSERT_NE(original_, nullptr);
  // Pairs of hero state and resulting action. The numbers are not simply passed on: state 3
  // selects action 0.
  const std::pair<int, int64_t> states[] = {{14, 14}, {6, 6}, {3, 0}};
  for (const auto& [state, action] : states) {
    Run("KEGUITools.ChangeHeroState(heroShow.Transform, " + std::to_string(state) + ")");
    EXPECT_EQ(Action(), action) << "state " << state;
  }
  Run("KEGUITools.UpdateAnimatorShow(heroShow.Transform)");
  const int64_t shown = Action();
  // The call may choose any of these five shows, so the test accepts them all and works on with
  // the one it got.
  EXPECT_THAT(shown, ::testing::AnyOf(7, 15, 17, 3, 16));
  EnterSelectedState(hero_->GetComponent<engine::Animator>());
  StepFrames(52);  // the show's state ends: attack, happy and up return to idel
  // What follows depends on the show chosen: if GetNextAction() gives 0 the action must have
  // returned to 0, otherwise it stays as shown.
  EXPECT_EQ(Action(),
            orvessa::KERoleAction::GetNextAction(static_cast<int>(shown)) == 0 ? 0 : shown);
  // Without a show player both calls do nothing.
  Run("KEGUITools.ChangeHeroState(SceneObject.New('Extra').Transform, 14)\n"
      "KEGUITools.UpdateAnimatorShow(nil)");
  EXPECT_EQ(Printed(), "");
}

TEST_F(KEGUIToolsHeroShow, PlayAnimatorHoldsOffTheShowPlayersOwnStateChanges) {
  // State 6 is set at 0 s and would be applied again at 5 s. The action played at 3.5 s restarts
  // that wait, so 9 still holds at 6.5 s and gives way to 6 at about 8.5 s.
  Run("KEGUITools.ChangeHeroState(heroShow.Transform, 6)");
  StepFrames(175);  // 3.5 s
  Run("KEGUITools.PlayAnimator(heroShow.Transform, 9, -1, nil, nil)");
  StepFrames(150);  // 6.5 s: 5 s after the stun, but only 3 s after the played action
  EXPECT_EQ(Action(), 9);
  StepFrames(110);  // 8.7 s: 5 s have passed since the played action
  EXPECT_EQ(Action(), 6);
}

TEST_F(KEGUIToolsAnimators, AnimatorCallsUseTheFirstActiveAnimatorBelow) {
  // Hidden is added first, so a search that ignored activity would find its animator before
  // Shown's. The calls go to the root, which has no animator of its own.
  Run(R"(
    root = SceneObject.New('Root')
    local hidden = SceneObject.New('Hidden')
    hidden.Transform:SetParent(root.Transform, false)
    hiddenAnimator = hidden:AddComponent('Animator')
    hidden:SetActive(false)
    local shown = SceneObject.New('Shown')
    shown.Transform:SetParent(root.Transform, false)
    shownAnimator = shown:AddComponent('Animator')
    KEGUITools.SetAnimationState(root.Transform, 'Speed', 4)
    KEGUITools.PlayAnimation(root.Transform, 'Run', 1, 0.25)
    KEGUITools.SetAnimationEnable(root.Transform, false)
    KEGUITools.SetAnimationState(nil, 'Speed', 9)
  )");
  const auto results = Run(
      "local name, time = shownAnimator:GetLayerState(1)\n"
      "return shownAnimator:GetInteger('Speed'), hiddenAnimator:GetInteger('Speed'), name, time,\n"
      "       shownAnimator.Enabled, hiddenAnimator.Enabled");
  ASSERT_EQ(results.size(), 6u);
  // Still 4, not 9: the later call with a nil transform changed nothing.
  EXPECT_EQ(results[0].AsInteger(), 4);
  EXPECT_EQ(results[1].AsInteger(), 0);
  // PlayAnimation passed its layer 1 and its start time 0.25 on to the animator, so the state is
  // read from layer 1.
  EXPECT_EQ(results[2].AsString(), "Run");
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 0.25);
  EXPECT_FALSE(results[4].AsBool());
  // The hidden animator was never touched: its Enabled flag is its own and stays on although its
  // object is inactive.
  EXPECT_TRUE(results[5].AsBool());
}

TEST_F(KEGUIToolsAnimators, GetAnimatorNameReadsOnlyTheTransformsOwnAnimator) {
  const auto results = Run(R"(
    local parent = SceneObject.New('Parent')
    local child = SceneObject.New('Child')
    child.Transform:SetParent(parent.Transform, false)
    child:AddComponent('Animator').ControllerName = 'HeroController'
    local own = SceneObject.New('Own')
    own:AddComponent('Animator').ControllerName = 'OwnController'
    local bare = SceneObject.New('Bare')
    bare:AddComponent('Animator')
    return KEGUITools.GetAnimatorName(parent.Transform), KEGUITools.GetAnimatorName(own.Transform),
           KEGUITools.GetAnimatorName(bare.Transform), KEGUITools.GetAnimatorName(nil)
  )");
  ASSERT_EQ(results.size(), 4u);
  // Parent has no animator, and the one on its child is not looked at. Bare further down gets the
  // same empty name for another reason: its animator has no controller name.
  EXPECT_EQ(results[0].AsString(), "");
  EXPECT_EQ(results[1].AsString(), "OwnController");
  EXPECT_EQ(results[2].AsString(), "");
  EXPECT_EQ(results[3].AsString(), "");
}

TEST_F(KEGUIToolsAnimators, OpenAnimationPlaysALegacyClipOrComplainsToErrord) {
  Run(R"(
    door = SceneObject.New('Door')
    local leaf = SceneObject.New('Leaf')
    leaf.Transform:SetParent(door.Transform, false)
    clips = leaf:AddComponent('Animation')
    clips.Clips = {'open', 'close'}
    KEGUITools.OpenAnimation(door.Transform, 'open')
    KEGUITools.OpenAnimation(door.Transform, '')
    KEGUITools.OpenAnimation(SceneObject.New('Wall').Transform, 'open')
  )");
  EXPECT_EQ(Run("return clips.PlayingClip")[0].AsString(), "open");
  // The empty name is refused before the clips are looked at, and Wall has no Animation at or
  // below it.
  EXPECT_EQ(Errors(), "Not found stateName |Not found Animation in Wall ");
  Run("KEGUITools.OpenAnimation(door.Transform, 'slam')");
  // An unknown clip is reported to the engine's log, not to errord, and leaves the running clip as
  // it was.
  EXPECT_EQ(Run("return clips.PlayingClip")[0].AsString(), "open");
  EXPECT_TRUE(log_.Contains("OpenAnimation: no clip slam in Door"));
}

TEST_F(KEGUIToolsAnimators, TransformArgumentsOfAnotherKindAreArgumentErrors) {
  Run("thing = SceneObject.New('Thing')");
  // PlayAnimator wants a Transform and is given the object itself. SetSkeletonAnimation is the
  // other way round: it wants the object and refuses its Transform.
  EXPECT_THAT(ErrorOf("KEGUITools.PlayAnimator(thing, 1, -1, nil, nil)"),
              HasSubstr("bad argument #1 to 'PlayAnimator' (Transform expected, got SceneObject)"));
  EXPECT_THAT(ErrorOf("KEGUITools.SetRealTimeParticle('root', true)"),
              HasSubstr("bad argument #1 to 'SetRealTimeParticle'"));
  EXPECT_THAT(
      ErrorOf("KEGUITools.SetSkeletonAnimation(thing.Transform, 'a', '', nil, false, false)"),
      HasSubstr("bad argument #1 to 'SetSkeletonAnimation'"));
}

// --- skeletal animations ---

TEST_F(KEGUIToolsAnimators, AMissingAnimationWithPauseOnlyPausesTheGraphic) {
  SkeletonGraphic* graphic = MakeSkeleton();
  // The last two arguments are pause and reset. Although the name 'jump' is unknown, the pause
  // still applies and sets the time scale to 0.
  Run("KEGUITools.SetSkeletonAnimation(hero, 'jump', 'idle', function() got[#got + 1] = 'x' end,"
      " true, true)");
  EXPECT_FLOAT_EQ(graphic->GetTimeScale(), 0.0f);
  ASSERT_TRUE(graphic->IsValid());  // an invalid graphic is initialised first
  EXPECT_EQ(graphic->GetAnimationState()->GetCurrent(0), nullptr);
  // The function and the idle name are dropped along with the missing animation, so no completion
  // handler is left waiting.
  EXPECT_EQ(graphic->GetAnimationState()->CompleteListenerCount(), 0);
  // Without an object, or without a graphic on it, nothing happens.
  Run("KEGUITools.SetSkeletonAnimation(nil, 'attack', '', nil, false, false)\n"
      "KEGUITools.SetSkeletonAnimation(SceneObject.New('Plain'), 'attack', '', nil, false, false)");
  EXPECT_EQ(Printed() + Errors(), "");
}

TEST_F(KEGUIToolsAnimators, ThreeRegistrationsCallTheFunctionThreeTimesAndLoopTheIdle) {
  SkeletonGraphic* graphic = MakeSkeleton();
  // A new call starts attack again but leaves the handlers of the earlier calls in place, so three
  // of them wait for the same completion.
  Run("for i = 1, 3 do\n"
      "  KEGUITools.SetSkeletonAnimation(hero, 'attack', 'idle', function(name)\n"
      "    got[#got + 1] = i .. name end, false, false)\n"
      "end");
  const auto entry = graphic->GetAnimationState()->GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetAnimation().name, "attack");
  EXPECT_FALSE(entry->GetLoop());
  // 49 frames are 0.98 s, just before attack ends; two more make 1.02 s.
  StepFrames(49);
  EXPECT_EQ(Got(), "");
  StepFrames(2);
  // The functions run in the order they were registered, and each gets the name of the animation
  // that completed, even though a handler also switches the track to idle.
  EXPECT_EQ(Got(), "1attack|2attack|3attack");
  const auto idle = graphic->GetAnimationState()->GetCurrent(0);
  EXPECT_EQ(idle->GetAnimation().name, "idle");
  EXPECT_TRUE(idle->GetLoop());
}

TEST_F(KEGUIToolsAnimators, AnIdleNameTheSkeletonLacksIsAWarningAndTheFunctionStillRuns) {
  SkeletonGraphic* graphic = MakeSkeleton();
  Run("KEGUITools.SetSkeletonAnimation(hero, 'attack', 'sleep', function(name)\n"
      "  got[#got + 1] = name end, false, false)");
  StepFrames(51);
  // The missing idle stops neither the callback nor the track: with nothing to follow it, attack
  // stays the current entry after its end.
  EXPECT_EQ(Got(), "attack");
  EXPECT_TRUE(log_.Contains("SetSkeletonAnimation: no idle animation sleep in Hero"));
  EXPECT_EQ(graphic->GetAnimationState()->GetCurrent(0)->GetAnimation().name, "attack");
}

TEST_F(KEGUIToolsAnimators, ResetReturnsToTheSetupPoseAndClearsEveryTrack) {
  SkeletonGraphic* graphic = MakeSkeleton();
  graphic->Initialize(false);
  // Track 1 is used because a new animation on track 0 would replace an entry there anyway; an
  // empty track 1 afterwards proves that the reset cleared it.
  graphic->GetAnimationState()->SetAnimation(1, *graphic->GetSkeletonData()->FindAnimation("idle"),
                                             true);
  graphic->Update(0.1f);
  // Guards the setup: the update has to move the skeleton out of its setup pose, or there would be
  // nothing for the reset to undo.
  ASSERT_FALSE(graphic->IsInSetupPose());
  Run("KEGUITools.SetSkeletonAnimation(hero, 'attack', '', nil, false, true)");
  EXPECT_EQ(graphic->GetAnimationState()->GetCurrent(1), nullptr);
  EXPECT_EQ(graphic->GetAnimationState()->GetCurrent(0)->GetAnimation().name, "attack");
  EXPECT_EQ(graphic->GetAnimationState()->CompleteListenerCount(), 0);  // neither idle nor function
}

TEST_F(KEGUIToolsAnimators, SetSkeletonStatusEndFreezesOnTheFirstOrLastFrame) {
  SkeletonGraphic* graphic = MakeSkeleton();
  // The second argument chooses the frame: false means the last, true the first.
  Run("KEGUITools.SetSkeletonStatusEnd(hero, false)");  // no entry yet: only initialised, paused
  EXPECT_TRUE(graphic->IsValid());
  EXPECT_FLOAT_EQ(graphic->GetTimeScale(), 0.0f);
  Run("KEGUITools.SetSkeletonAnimation(hero, 'attack', '', nil, false, false)");
  StepFrames(10);
  Run("KEGUITools.SetSkeletonStatusEnd(hero, false)");
  const auto entry = graphic->GetAnimationState()->GetCurrent(0);
  // Only 0.2 s have played, so a track time of 1.0 comes from the jump to the end of attack, not
  // from playback.
  EXPECT_FLOAT_EQ(entry->GetTrackTime(), 1.0f);
  EXPECT_FLOAT_EQ(graphic->GetTimeScale(), 0.0f);
  Run("KEGUITools.SetSkeletonStatusEnd(hero, true)");
  EXPECT_FLOAT_EQ(entry->GetTrackTime(), 0.0f);
  StepFrames(10);
  // The time scale is still 0, so ten more frames do not move the entry off its first frame.
  EXPECT_FLOAT_EQ(entry->GetTrackTime(), 0.0f);
}

TEST_F(KEGUIToolsAnimators, PlaySkeletonAnimationShowsItsCompanionLaterAndHidesItOnCompletion) {
  SkeletonGraphic* graphic = MakeSkeleton();
  // Both ways of standing still are set up: the graphic is frozen here, and the script starts
  // attack with pause on. PlaySkeletonAnimation has to lift both.
  graphic->SetFreeze(true);
  Run(R"(
    companion = SceneObject.New('Glow')
    companion.Transform:SetParent(hero.Transform, false)
    companion:SetActive(false)
    KEGUITools.SetSkeletonAnimation(hero, 'attack', '', nil, true, false)
    KEGUITools.PlaySkeletonAnimation(hero, function(entry, skeleton)
      got[#got + 1] = entry.AnimationName .. ' ' .. tostring(skeleton == hero:GetComponent('SkeletonGraphic'))
    end)
  )");
  EXPECT_FALSE(graphic->GetFreeze());
  EXPECT_FLOAT_EQ(graphic->GetTimeScale(), 1.0f);
  // The companion is still hidden at 0.68 s and shown at 0.72 s, so the frame counts bracket the
  // moment it appears. The callback waits for the completion at 1 s.
  StepFrames(34);  // 0.68 s
  EXPECT_FALSE(Run("return companion.ActiveSelf")[0].AsBool());
  StepFrames(2);  // 0.72 s
  EXPECT_TRUE(Run("return companion.ActiveSelf")[0].AsBool());
  EXPECT_EQ(Got(), "");
  // 34 + 2 + 15 frames make 51, or 1.02 s.
  StepFrames(15);  // past 1 s: the animation completes
  EXPECT_EQ(Got(), "attack true");
  EXPECT_FALSE(Run("return companion.ActiveSelf")[0].AsBool());
}

TEST_F(KEGUIToolsAnimators, PlaySkeletonAnimationWithoutChildrenOnlyAddsTheHandler) {
  SkeletonGraphic* graphic = MakeSkeleton();
  Run("KEGUITools.SetSkeletonAnimation(hero, 'attack', '', nil, false, false)\n"
      "KEGUITools.PlaySkeletonAnimation(hero, function(entry) got[#got + 1] = entry.TrackIndex "
      "end)\n"
      "KEGUITools.PlaySkeletonAnimation(nil, nil)");
  // The missing child takes nothing away from the handler: it is still registered, and later gets
  // the entry of track 0.
  EXPECT_EQ(graphic->GetAnimationState()->CompleteListenerCount(), 1);
  StepFrames(60);
  EXPECT_EQ(Got(), "0");
  // Hiding on completion is meant for the companion; without one, the graphic's own object must
  // stay active.
  EXPECT_TRUE(graphic->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{});
}

TEST_F(KEGUIToolsAnimators, SetSkeletonObjectResumesThePausedTweensOfTheGraphic) {
  SkeletonGraphic* graphic = MakeSkeleton();
  float value = 0.0f;
  auto tween =
      engine::tween::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
  // The target is the link between the two: SetSkeletonObject finds the tween through the graphic,
  // so a tween without this target would stay paused.
  tween->SetTarget(graphic);
  tween->Pause();
  StepFrames(5);
  EXPECT_FLOAT_EQ(value, 0.0f);
  Run("KEGUITools.SetSkeletonObject(hero, 3000)\n"
      "KEGUITools.SetSkeletonObject(nil, 3000)");
  EXPECT_TRUE(tween->IsPlaying());
  StepFrames(5);
  EXPECT_GT(value, 0.0f);
  // The tween lasts 1 s and has played for only five frames, and its lambdas refer to the local
  // `value`. It has to be ended before the test returns.
  engine::tween::Tweens::Kill(graphic);
}

TEST_F(KEGUIToolsAnimators, SetColorColoursTheSkeletonGraphicOfTheTransform) {
  SkeletonGraphic* graphic = MakeSkeleton();
  Run("KEGUITools.SetColor(hero.Transform, {r = 1, g = 0, b = 0, a = 0.5})");
  EXPECT_FLOAT_EQ(graphic->GetColor().g, 0.0f);
  // The alpha of the Lua table is taken over along with the colour channels; green goes to 0.
  EXPECT_FLOAT_EQ(graphic->GetColor().a, 0.5f);
}

// --- sprite sheets, particles and sound ---

// A unit whose first child defines Idle, Walk and Attack (no Dead); scripts see it as `unit`
// and its animator as `sheet`.
void MakeUnit(lua::LuaState& state) {
  engine::SceneObject* unit = engine::SceneObject::Create("Unit");
  state.SetGlobal("unit", unit);
  // The animator is added before the body with its sheets exists, so it must find the unit's
  // definition after it was created. The tests start it through the toolkit calls, never directly.
  state.SetGlobal("sheet", unit->AddComponent<orvessa::TexSheetAnimBehaviour>());
  sheet_fixture::AddSheetBody(unit, "Body", 3);
}

TEST_F(KEGUIToolsAnimators, PlayTexSheetAnimMapsTheIndexAndPlaysIdleOutsideTheTable) {
  MakeUnit(state_);
  struct Step {
    int index;
    orvessa::EnumTexSheetAnimType expected;
  };
  using Kind = orvessa::EnumTexSheetAnimType;
  // Indices 7 and -1 each come after another motion, so the Idle they report was really played and
  // is not left over from the step before. Index 3 falls back to Idle because the unit has no
  // sheets for it.
  const Step steps[] = {{1, Kind::Walk},
                        {7, Kind::Idle},
                        {2, Kind::Attack},
                        {-1, Kind::Idle},
                        {3, Kind::Idle} /* no Dead sheets */};
  for (const Step& step : steps) {
    Run("KEGUITools.PlayTexSheetAnim(unit, " + std::to_string(step.index) + ")");
    EXPECT_EQ(static_cast<Kind>(Run("return sheet:CurAnimType()")[0].AsInteger()), step.expected)
        << "index " << step.index;
  }
  // No call here initialised the animator, so playing through the toolkit has done it.
  EXPECT_TRUE(Run("return sheet:IsInited()")[0].AsBool());
}

TEST_F(KEGUIToolsAnimators, RotationSheetAnimNormalisesTheAngleAndLogsItAsGiven) {
  MakeUnit(state_);
  struct Turn {
    int angle;
    float faced;
    int orientation;
    bool mirror;
  };
  // Orientations in degrees, the left half drawn mirrored; 360 keeps the mirroring it found.
  const Turn turns[] = {{-30, 330.0f, 45, true},
                        {720, 360.0f, 0, true},
                        {90, 90.0f, 90, false},
                        {-400, 320.0f, 45, true}};
  for (const Turn& turn : turns) {
    Run("KEGUITools.RotationSheetAnim(unit.Transform, " + std::to_string(turn.angle) + ")");
    EXPECT_FLOAT_EQ(static_cast<float>(Run("return sheet:CurDirection()")[0].AsNumber()),
                    turn.faced);
    EXPECT_EQ(Run("return sheet:CurOrientation()")[0].AsInteger(), turn.orientation);
    EXPECT_EQ(Run("return sheet:IsMirror()")[0].AsBool(), turn.mirror);
    // The log shows the angle as passed in, so -30 is logged and not 330.
    EXPECT_TRUE(log_.Contains("-- faceTo: " + std::to_string(turn.angle) + "\n"));
  }
}

TEST_F(KEGUIToolsAnimators, SheetCallsReportAMissingTransformOrAnimator) {
  Run("KEGUITools.PlayTexSheetAnim(nil, 1)\n"
      "KEGUITools.RotationSheetAnim(nil, 1)\n"
      "KEGUITools.PlayTexSheetAnim(SceneObject.New('Rock'), 1)\n"
      "noDefine = SceneObject.New('Lone'):AddComponent('TexSheetAnimBehaviour')\n"
      "KEGUITools.PlayTexSheetAnim(noDefine, 1)");
  // A nil transform is reported to printd. An object without the animator goes to the engine's log
  // instead, so Rock does not appear here.
  EXPECT_EQ(Printed(),
            "PlayTexSheetAnim failed. not found Transform!|"
            "RotationSheetAnim failed. not found Transform!");
  EXPECT_TRUE(log_.Contains("Missing TexSheetAnimBehaviour Rock\n"));
  // Without a unit definition the animator stays empty and plays nothing.
  EXPECT_FALSE(Run("return noDefine:IsInited()")[0].AsBool());
  // TypeNum is what the animator reports while it has played nothing.
  EXPECT_EQ(Run("return noDefine:CurAnimType()")[0].AsInteger(),
            static_cast<int>(orvessa::EnumTexSheetAnimType::TypeNum));
}

TEST_F(KEGUIToolsAnimators, SetRealTimeParticleAddsOneComponentAndRemovesIt) {
  Run("fx = SceneObject.New('Fx')\n"
      "KEGUITools.SetRealTimeParticle(fx.Transform, true)\n"
      "KEGUITools.SetRealTimeParticle(fx.Transform, true)\n"
      "KEGUITools.SetRealTimeParticle(nil, true)");
  auto* fx = engine::SceneObject::Find("Fx");
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->GetComponents<orvessa::RealTimeParticle>().size(), 1u);
  // Removal and re-adding happen in one script with no frame between them, and the object must
  // still end up with exactly one component.
  Run("KEGUITools.SetRealTimeParticle(fx.Transform, false)\n"
      "KEGUITools.SetRealTimeParticle(fx.Transform, true)");
  EXPECT_EQ(fx->GetComponents<orvessa::RealTimeParticle>().size(), 1u);
  Run("KEGUITools.SetRealTimeParticle(fx.Transform, false)");
  EXPECT_EQ(fx->GetComponents<orvessa::RealTimeParticle>().size(), 0u);
}

TEST_F(KEGUIToolsAnimators, ARealTimeParticleRunsItsSystemsOnRealTimeWhileTheGameIsPaused) {
  auto* fx = engine::SceneObject::Create("Fx");
  auto* system = fx->AddComponent<engine::ParticleSystem>();
  state_.SetGlobal("fx", fx);
  Run("KEGUITools.SetRealTimeParticle(fx.Transform, true)");
  StepFrames(5);
  EXPECT_FLOAT_EQ(system->GetTime(), 0.0f);  // at normal speed the engine's own clock runs it
  // TearDown() puts the time scale back. With game time stopped, what moves the system forward is
  // real time: 5 frames of 0.02 s give 0.1 s.
  engine::Time::SetTimeScale(0.0f);
  StepFrames(5);
  EXPECT_NEAR(system->GetTime(), 0.1f, 1e-5);
}

TEST_F(KEGUIToolsAnimators, ActiveSfxSwitchesTheSoundComponentBehindTheObject) {
  // The call accepts both the object and its Transform, so the script uses one for switching off
  // and the other for switching on. `first` stores the state in between, before the second call
  // overwrites it; nil and an object without the component are ignored.
  Run(R"(
    button = SceneObject.New('Button')
    sfx = button:AddComponent('AddSoundUIAndEffect')
    KEGUITools.ActiveSfx(button, false)
    first = sfx.Enabled
    KEGUITools.ActiveSfx(button.Transform, true)
    KEGUITools.ActiveSfx(nil, false)
    KEGUITools.ActiveSfx(SceneObject.New('Quiet'), false)
  )");
  EXPECT_FALSE(Run("return first")[0].AsBool());
  EXPECT_TRUE(Run("return sfx.Enabled")[0].AsBool());
}

}  // namespace
}  // namespace orvessa_testing
