/*
 * Drives the tutorial mask mostly through scripts and checks the scene from C++. A script queues
 * talks with AddTalk, StartTalk shows the first and Next moves on, while callbacks made by Hear
 * write their names into a Lua list that Heard reads back. The tests follow what each step changes
 * around the mask: the panel, the guide characters, the cameras, the arrows and the highlighted
 * elements, which are moved under the mask and later returned. Entrances need the animator played
 * by hand, and destroyed components or a flying arrow need frames to be stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/GuideGirl.h"
#include "ui/components/GuideMask.h"
#include "ui/components/UIImageFlip.h"
#include "ui/i18n/I18NModule.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using orvessa::GuideGirl;
using orvessa::GuideMask;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Differs from the -2000 and -3000 that some characters set, so a camera still at this value was
// left alone.
constexpr float kInitialNearClip = 0.5f;

// Compares component by component, because values that went through parent transforms or rotations
// carry rounding errors. Angles are not wrapped: 0 and 360 degrees count as different.
bool GuideNear(const Vector3& a, const Vector3& b) {
  return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
}

// The tutorial window as its template holds it: a screen canvas "GuideWindow" with the mask
// (its speech panel "Talker" holding the dialog box, whose background carries a UIImageFlip, the
// line, the go-to button with its caption, the plain arrow with its "FlyCtrl" child, the
// captioned arrow whose first child bobs) and six guide characters "Girl1".."Girl6", each with
// an animator whose "Show" state carries the entrance hook. Two over-model cameras sit at
// "Root/Camera OverModel(2)". Scripts reach the mask as `mask`; the language table has
// "talk.one" .. "talk.three" and "go.caption".
class GuideMaskTest : public ScriptFixture {
 protected:
  GuideMaskTest() {
    orvessa::I18NModule::SetLang("en");
    orvessa::I18NModule::InitStrDict({{"talk.one", "First line"},
                                      {"talk.two", "Second line"},
                                      {"talk.three", "Third line"},
                                      {"go.caption", "Go there"}});
    window_ = SceneObject::Create("GuideWindow");
    window_->AddComponent<engine::ui::Canvas>();
    maskObject_ = Element("Mask", window_);
    mask_ = maskObject_->AddComponent<GuideMask>();
    SceneObject* talker = Element("Talker", maskObject_);
    // The panel starts hidden, so TalkerShown() turns true only once the mask has shown it.
    talker->SetActive(false);
    mask_->talker = engine::Ref<RectTransform>(talker->GetComponent<RectTransform>());
    dialog_ = Element("Dialog", talker);
    dialog_->GetTransform()->SetLocalPosition(Vector3(120, 5, 0));
    mask_->dialog = engine::Ref<SceneObject>(dialog_);
    SceneObject* background = Element("TalkBG", dialog_);
    mask_->talkBG = engine::Ref<engine::ui::Image>(background->AddComponent<engine::ui::Image>());
    flip_ = background->AddComponent<orvessa::UIImageFlip>();
    // The test of the dialog side switches this on before each of its talks.
    flip_->_flipHorizontal = false;
    mask_->txt =
        engine::Ref<engine::ui::Text>(Element("Txt", dialog_)->AddComponent<engine::ui::Text>());
    goTo_ = Element("Goto", maskObject_);
    mask_->GOTO = engine::Ref<SceneObject>(goTo_);
    mask_->buttonText =
        engine::Ref<engine::ui::Text>(Element("GotoText", goTo_)->AddComponent<engine::ui::Text>());
    arrow_ = Element("Arrow", maskObject_);
    mask_->arrow = engine::Ref<SceneObject>(arrow_);
    fly_ = Element("FlyCtrl", arrow_);
    SceneObject* captioned = Element("TextArrow", maskObject_);
    captioned->SetActive(false);
    mask_->textArrow = engine::Ref<RectTransform>(captioned->GetComponent<RectTransform>());
    bob_ = Element("Bob", captioned);
    // The offset of 14 makes it visible that a captioned arrow puts this child back to zero.
    // PlayOnStart is off so that the child does not start moving by itself.
    bob_->GetTransform()->SetLocalPosition(Vector3(0, 14, 0));
    bob_->AddComponent<orvessa::Anim_NMove>()->PlayOnStart = false;
    mask_->arrowText = engine::Ref<engine::ui::Text>(
        Element("ArrowText", captioned)->AddComponent<engine::ui::Text>());
    for (int i = 1; i <= 6; ++i) {
      SceneObject* body = Element("Girl" + std::to_string(i), maskObject_);
      SceneObject* model = Element("Model", body);
      auto* animator = model->AddComponent<engine::Animator>();
      animator->AddStateHook("Show", std::make_shared<orvessa::GuideTalkShow>());
      animators_.push_back(animator);
      // Girl1 lands at index 0, in step with animators_, while scripts and talks number the
      // characters from 1.
      mask_->girl.emplace_back(body->AddComponent<GuideGirl>());
    }
    SceneObject* root = SceneObject::Create("Root");
    for (const char* name : {"Camera OverModel", "Camera OverModel2"}) {
      SceneObject* holder = SceneObject::Create(name);
      holder->GetTransform()->SetParent(root->GetTransform(), false);
      auto* camera = holder->AddComponent<engine::Camera>();
      camera->SetNearClipPlane(kInitialNearClip);
      overModel_.push_back(camera);
    }
    state_.SetGlobal("mask", lua::Value(mask_));
    // Hear(what) only builds a function. The name enters the list when the mask calls that
    // function, so passing Hear('x') to AddTalk records nothing yet.
    Run("heard = {} function Hear(what) return function() heard[#heard + 1] = what end end");
  }
  // The language and its strings are set through static calls and would otherwise outlast this
  // test.
  ~GuideMaskTest() override { orvessa::I18NModule::Reset(); }
  // The mask holds script functions in its queue and its pending functions: let them go before
  // the state is checked for leftover references.
  void TearDown() override {
    Run("mask:ClearTalk() mask.onNext = nil mask.gotofunction = nil mask = nil");
    ScriptFixture::TearDown();
  }

  // A new interface element under `parent`.
  SceneObject* Element(const std::string& name, SceneObject* parent) {
    // Scripts in these tests reach an element as a global of the same name, such as HomeButton or
    // Target, so a name used that way has to be a valid Lua identifier.
    SceneObject* object = Make(name, parent);
    object->AddComponent<RectTransform>();
    return object;
  }
  std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    const auto length = Run("return #heard")[0].AsInteger();
    // Lua lists start at 1, so the loop includes the length itself.
    for (int64_t i = 1; i <= length; ++i) {
      heard.push_back(Run("return heard[" + std::to_string(i) + "]")[0].AsString());
    }
    return heard;
  }
  std::vector<int> ActiveGirls() const {
    std::vector<int> active;
    for (size_t i = 0; i < mask_->girl.size(); ++i) {
      // The result holds character numbers, not indices, so it compares directly with the model
      // number given to AddTalk. Only the object's own flag counts, whatever the state of its
      // parents.
      if (mask_->girl[i]->GetSceneObject()->ActiveSelf()) active.push_back(static_cast<int>(i) + 1);
    }
    return active;
  }
  const std::string& Line() const { return mask_->txt->GetText(); }
  bool TalkerShown() const { return mask_->talker->GetSceneObject()->ActiveSelf(); }

  SceneObject* window_ = nullptr;
  SceneObject* maskObject_ = nullptr;
  GuideMask* mask_ = nullptr;
  SceneObject* dialog_ = nullptr;
  orvessa::UIImageFlip* flip_ = nullptr;
  SceneObject* goTo_ = nullptr;
  SceneObject* arrow_ = nullptr;
  SceneObject* fly_ = nullptr;
  SceneObject* bob_ = nullptr;
  std::vector<engine::Animator*> animators_;
  std::vector<engine::Camera*> overModel_;
};

TEST_F(GuideMaskTest, StartTalkWithNothingQueuedOnlyRunsThePendingFunctionAndPutsTheHighlightBack) {
  // A fresh mask shows nothing.
  Run("mask:StartTalk()");
  EXPECT_FALSE(TalkerShown());
  EXPECT_EQ(Line(), "");

  // A talk left on screen with its background function and its highlight, then the queue
  // emptied behind its back.
  SceneObject* home = Element("Home", window_);
  SceneObject* button = Element("HomeButton", home);
  // The arguments of AddTalk are, in order: text key, character (0 for none), number of the Speak
  // trigger, dialog position, go-to caption key, go-to function, background function, sound
  // function, entrance, battle talk, and element to highlight.
  Run("mask:AddTalk('talk.one', 0, 0, 3, '', nil, Hear('bg one'), nil, false, false, HomeButton"
      ":GetComponent('RectTransform')) mask:StartTalk()");
  ASSERT_EQ(button->GetTransform()->GetParent(), maskObject_->GetTransform());
  // Replacing the table skips the clean-up of ClearTalk, so the pending function and the lifted
  // button are still there for StartTalk. It runs "bg one" and returns the button to Home, yet
  // leaves the old line and the panel on screen.
  Run("mask.talks = {} mask:StartTalk()");
  EXPECT_THAT(Heard(), ElementsAre("bg one"));
  EXPECT_EQ(button->GetTransform()->GetParent(), home->GetTransform());
  EXPECT_EQ(Line(), "First line");
  EXPECT_TRUE(TalkerShown());
  EXPECT_EQ(Run("return mask.currentIndexContent")[0].AsInteger(), 0);
}

TEST_F(GuideMaskTest, ThreeTalksAdvanceWithTheirFunctionsAndHaveNextIsOneShort) {
  Run(R"(
    mask:AddTalk('talk.one', 0, 0, 3, 'go.caption', Hear('go one'), Hear('bg one'), nil, false,
                 false, nil)
    mask:AddTalk('talk.two', 0, 0, 3, '', nil, Hear('bg two'), nil, false, false, nil)
    mask:AddTalk('talk.three', 0, 0, 3, '', nil, nil, nil, false, false, nil)
    mask:StartTalk()
  )");
  EXPECT_EQ(Line(), "First line");
  EXPECT_TRUE(goTo_->ActiveSelf());
  EXPECT_EQ(mask_->buttonText->GetText(), "Go there");
  EXPECT_TRUE(Run("return mask:HaveNext()")[0].AsBool());

  // Leaving a talk runs its background function: "bg one" is heard here, not when the first talk
  // appears, and "bg two" at the following Next().
  Run("mask:Next()");
  EXPECT_EQ(Line(), "Second line");
  // Without onDo the go-to button hides while the last go-to function stays.
  EXPECT_FALSE(goTo_->ActiveSelf());
  EXPECT_FALSE(Run("return mask:HaveNext()")[0].AsBool()) << "the third talk is still to come";
  // The first click uses the go-to function up, so the second adds nothing and "go one" is heard
  // once.
  Run("mask:OnClickGOTO() mask:OnClickGOTO()");
  EXPECT_THAT(Heard(), ElementsAre("bg one", "go one"));

  // Next() does not depend on HaveNext(): the third talk appears although HaveNext() was already
  // false on the second.
  Run("mask:Next()");
  EXPECT_EQ(Line(), "Third line");
  Run("mask:Next() mask:Next()");
  EXPECT_EQ(Line(), "Third line") << "past the last talk nothing new is shown";
  // The index counts the talks shown so far and stops at the queue's length, so further calls of
  // Next() leave it at 3.
  EXPECT_EQ(Run("return mask.currentIndexContent")[0].AsInteger(), 3);
  EXPECT_THAT(Heard(), ElementsAre("bg one", "go one", "bg two"));

  Run("mask:ClearTalk()");
  EXPECT_FALSE(TalkerShown());
  EXPECT_FALSE(arrow_->ActiveSelf());
  EXPECT_EQ(Run("return #mask.talks")[0].AsInteger(), 0);
}

TEST_F(GuideMaskTest, TheModelPicksTheCharacterItsTriggerAndTheOverModelClip) {
  struct Case {
    int model;
    bool entrance;
    std::vector<int> shown;
    float nearClip;
    bool warned;
  };
  // Character 0 means nobody speaks and is no error. Numbers outside 1 to 6, on either side, log a
  // warning and leave the cameras alone, but the line is still shown. Characters 5 and 6 expect a
  // different clip distance from character 1.
  const std::vector<Case> cases = {
      {0, false, {}, kInitialNearClip, false}, {1, false, {1}, -2000.0f, false},
      {5, false, {5}, -3000.0f, false},        {6, true, {6}, -3000.0f, false},
      {9, true, {}, kInitialNearClip, true},   {-1, false, {}, kInitialNearClip, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    for (engine::Camera* camera : overModel_) camera->SetNearClipPlane(kInitialNearClip);
    // A trigger stays set until something consumes or resets it, so one left from the previous
    // case would be taken for this one's.
    for (engine::Animator* animator : animators_) {
      animator->ResetTrigger("Show");
      animator->ResetTrigger("Speak4");
    }
    log_.Clear();
    // The third argument, 4, selects "Speak4". Without an entrance that trigger is set at once;
    // with one, "Show" is set in its place.
    Run("mask:ClearTalk() mask:AddTalk('talk.two', " + std::to_string(c.model) + ", 4, 3, '', " +
        "nil, nil, nil, " + (c.entrance ? "true" : "false") + ", false, nil) mask:StartTalk()");
    EXPECT_EQ(Line(), "Second line");
    EXPECT_TRUE(TalkerShown());
    EXPECT_EQ(ActiveGirls(), c.shown);
    for (engine::Camera* camera : overModel_) EXPECT_FLOAT_EQ(camera->NearClipPlane(), c.nearClip);
    EXPECT_EQ(log_.Contains("GuideMask: no guide character " + std::to_string(c.model)), c.warned);
    // An entrance hides the dialog box until it ends; with no character it stays.
    EXPECT_EQ(dialog_->ActiveSelf(), !(c.entrance && !c.shown.empty()));
    for (size_t i = 0; i < animators_.size(); ++i) {
      // shown holds character numbers from 1 and i counts from 0, hence the i + 1. The characters
      // not chosen must have neither trigger set.
      const bool mine = !c.shown.empty() && static_cast<size_t>(c.shown[0]) == i + 1;
      EXPECT_EQ(animators_[i]->IsTriggerSet("Show"), mine && c.entrance);
      EXPECT_EQ(animators_[i]->IsTriggerSet("Speak4"), mine && !c.entrance);
    }
    // No entrance is played to its end here, so the case of character 6 leaves the box hidden.
    // Showing it again keeps the next case independent.
    dialog_->SetActive(true);
  }
}

TEST_F(GuideMaskTest, ABattleTalkPlacesCharacterThreeAndItsEntranceBringsTheDialogBack) {
  engine::Transform* three = mask_->girl[2]->GetTransform();
  // Each value of this pose tells something: a battle talk replaces x (40 becomes -685) and turns
  // the character to 180 degrees, while y and z stay at 25 and 7.
  three->SetLocalPosition(Vector3(40, 25, 7));
  three->SetEulerAngles(Vector3(0, 45, 0));
  Run(R"(
    mask:AddTalk('talk.one', 3, 2, 3, '', nil, nil, Hear('sound'), true, true, nil)
    mask:AddTalk('talk.two', 3, 5, 3, '', nil, nil, Hear('no sound'), false, false, nil)
    mask:StartTalk()
  )");
  EXPECT_THAT(Heard(), ElementsAre("sound"));
  EXPECT_TRUE(GuideNear(three->LocalPosition(), Vector3(-685, 25, 7)));
  EXPECT_TRUE(GuideNear(three->EulerAngles(), Vector3(0, 180, 0)));
  EXPECT_FALSE(dialog_->ActiveSelf());
  engine::Animator* animator = animators_[2];
  EXPECT_TRUE(animator->IsTriggerSet("Show"));
  // The talk animation waits for the entrance; setting both triggers at once would let them
  // compete in the controller.
  EXPECT_FALSE(animator->IsTriggerSet("Speak2"));

  // The controller plays the entrance, then leaves it: the talk animation follows and the box
  // comes back.
  animator->Play("Show", 0, 0.0f);
  EXPECT_FALSE(dialog_->ActiveSelf());
  // Leaving the "Show" state is what fires the hook, not entering it: after the first Play the box
  // is still hidden.
  animator->Play("Idle", 0, 0.0f);
  EXPECT_TRUE(animator->IsTriggerSet("Speak2"));
  EXPECT_TRUE(dialog_->ActiveSelf());
  // Guide characters animate on real time.
  Step();
  EXPECT_EQ(animator->GetUpdateMode(), engine::AnimatorUpdateMode::UnscaledTime);

  // The next talk with the same character puts it back where it was first seen.
  Run("mask:Next()");
  EXPECT_TRUE(GuideNear(three->LocalPosition(), Vector3(40, 25, 7)));
  EXPECT_TRUE(GuideNear(three->EulerAngles(), Vector3(0, 45, 0)));
  EXPECT_TRUE(animator->IsTriggerSet("Speak5"));
  EXPECT_THAT(Heard(), ElementsAre("sound")) << "only battle talks call their sound";
  // The script list counts from 1, so entry 3 belongs to character three. It keeps the x of 40
  // from before the battle talk, not the -685 set by it; otherwise the character could not return.
  EXPECT_EQ(Run("return mask.srcPos[3].x")[0].AsNumber(), 40.0);
}

TEST_F(GuideMaskTest, TheDialogSideFollowsThePositionWhenTheBackgroundCanFlip) {
  struct Case {
    int pos;
    bool flipped;
    float x;
  };
  // Position 2 flips the background and position 1 does not, and both move the box to x = 0.
  // Position 3 touches neither, so the flag stays true and x stays at 33.
  for (const Case& c : {Case{2, true, 0.0f}, Case{1, false, 0.0f}, Case{3, true, 33.0f}}) {
    SCOPED_TRACE(c.pos);
    // Both values are set anew for each case, since the previous talk may have changed them. Only
    // x follows the position; y has to keep its 5.
    flip_->_flipHorizontal = true;
    dialog_->GetTransform()->SetLocalPosition(Vector3(33, 5, 0));
    Run("mask:ClearTalk() mask:AddTalk('talk.one', 0, 0, " + std::to_string(c.pos) +
        ", '', nil, nil, nil, false, false, nil) mask:StartTalk()");
    EXPECT_EQ(flip_->_flipHorizontal, c.flipped);
    EXPECT_FLOAT_EQ(dialog_->GetTransform()->LocalPosition().x, c.x);
    EXPECT_FLOAT_EQ(dialog_->GetTransform()->LocalPosition().y, 5.0f);
  }
}

TEST_F(GuideMaskTest, AHighlightFromALayoutGroupIsLiftedWithTheArrowAndReturnsAsItsLastChild) {
  SceneObject* row = Element("Row", window_);
  row->AddComponent<engine::ui::HorizontalLayoutGroup>();
  std::vector<SceneObject*> cells;
  for (const char* name : {"A", "B", "C"}) cells.push_back(Element(name, row));
  SceneObject* b = cells[1];
  // The target sits (300, 400) from the mask's centre: the arrow stops 90 short of it.
  b->GetTransform()->SetPosition(maskObject_->GetTransform()->Position() + Vector3(300, 400, 0));
  // Taken before the talk starts, because the move to the mask must keep the place on screen
  // although the parent changes.
  const Vector3 lifted = b->GetTransform()->Position();
  Run("mask:AddTalk('talk.one', 0, 0, 3, '', nil, nil, nil, false, false, B:GetComponent("
      "'RectTransform')) mask:AddTalk('talk.two', 0, 0, 3, '', nil, nil, nil, false, false, nil)"
      " mask:StartTalk()");
  EXPECT_EQ(b->GetTransform()->GetParent(), maskObject_->GetTransform());
  // As the last child it is drawn after its siblings, and so above them.
  EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), maskObject_->GetTransform()->ChildCount() - 1);
  EXPECT_TRUE(GuideNear(b->GetTransform()->Position(), lifted));
  // B had no canvas of its own, so this one was added for the highlight. Its sorting override
  // lifts the element out of the order of its parent canvas.
  auto* canvas = b->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->GetOverrideSorting());
  EXPECT_EQ(canvas->GetSortingOrder(), 1024);
  EXPECT_TRUE(arrow_->ActiveSelf());
  const Vector2 at = arrow_->GetComponent<RectTransform>()->GetAnchoredPosition();
  // The offset (300, 400) is 500 long, so its direction is (0.6, 0.8). Stopping 90 short puts the
  // arrow at (246, 328), with its up axis along that direction.
  EXPECT_NEAR(at.x, 300 - 90 * 0.6f, 1e-2f);
  EXPECT_NEAR(at.y, 400 - 90 * 0.8f, 1e-2f);
  EXPECT_TRUE(GuideNear(arrow_->GetTransform()->Up(), Vector3(0.6f, 0.8f, 0)));
  EXPECT_FALSE(fly_->ActiveSelf()) << "a highlight's arrow does not fly in";
  EXPECT_EQ(Run("return mask.savedParents[1] == Row.Transform")[0].AsBool(), true);

  Run("mask:Next()");
  // The second talk has no highlight, so moving on returns B to its row. It was child 1 of A, B, C
  // and comes back as child 2, behind C.
  EXPECT_EQ(b->GetTransform()->GetParent(), row->GetTransform());
  EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), 2);
  // The added canvas is gone only after a frame has passed, so the check has to wait for one.
  Step();
  EXPECT_EQ(b->GetComponent<engine::ui::Canvas>(), nullptr);
}

TEST_F(GuideMaskTest, ALiftedElementWithItsOwnCanvasKeepsItWithItsSortingBack) {
  struct Case {
    bool overrideSorting;
    int order;
  };
  SceneObject* home = Element("Home", window_);
  // One canvas starts without a sorting override and one with it, so a restore that always wrote
  // the same flag would fail one of the cases.
  for (const Case& c : {Case{false, 7}, Case{true, 12}}) {
    SCOPED_TRACE(c.order);
    SceneObject* badge = Element("Badge", home);
    auto* own = badge->AddComponent<engine::ui::Canvas>();
    own->SetOverrideSorting(c.overrideSorting);
    own->SetSortingOrder(c.order);
    Run("mask:AddTalk('talk.one', 0, 0, 3, '', nil, nil, nil, false, false, Badge:GetComponent("
        "'RectTransform')) mask:StartTalk()");
    // The existing canvas is borrowed instead of adding a second one, so the pointer must stay the
    // same while its sorting values change.
    EXPECT_EQ(badge->GetComponent<engine::ui::Canvas>(), own);
    EXPECT_TRUE(own->GetOverrideSorting());
    EXPECT_EQ(own->GetSortingOrder(), 1024);
    Run("mask:ClearTalk()");
    // The frame lets a delayed destruction take effect; without it, a canvas wrongly marked for
    // removal would still be found.
    Step();
    ASSERT_EQ(badge->GetComponent<engine::ui::Canvas>(), own);
    EXPECT_EQ(own->GetOverrideSorting(), c.overrideSorting);
    own->SetOverrideSorting(true);  // the canvas's own order, not the inherited one
    EXPECT_EQ(own->GetSortingOrder(), c.order);
    EXPECT_EQ(badge->GetTransform()->GetParent(), home->GetTransform());
    // Removed at once, so that the next case starts with a single Badge under Home.
    engine::DestroyImmediate(badge);
  }
}

TEST_F(GuideMaskTest, ArrowsPointAtAControlPlainWithAFlyInOrCaptioned) {
  SceneObject* target = Element("Target", window_);
  target->GetTransform()->SetPosition(maskObject_->GetTransform()->Position() +
                                      Vector3(0, -500, 0));
  // The panel and a character are switched on by hand to show that attaching an arrow hides both.
  mask_->talker->GetSceneObject()->SetActive(true);
  mask_->girl[0]->GetSceneObject()->SetActive(true);
  Run("mask:AttachArrow(Target:GetComponent('RectTransform'), nil)");
  EXPECT_FALSE(TalkerShown());
  EXPECT_THAT(ActiveGirls(), IsEmpty());
  EXPECT_TRUE(arrow_->ActiveSelf());
  const Vector2 at = arrow_->GetComponent<RectTransform>()->GetAnchoredPosition();
  // The target lies 500 straight below the centre, so stopping 90 short gives -410.
  EXPECT_NEAR(at.y, -410.0f, 1e-2f);
  EXPECT_TRUE(fly_->ActiveSelf());
  // The fly-in moves the child, not the arrow itself: the child starts 800 away and travels to
  // zero, while the arrow already stands at its final place.
  EXPECT_NEAR(fly_->GetComponent<RectTransform>()->GetAnchoredPosition().y, -800.0f, 1e-2f);
  EXPECT_TRUE(
      StepUntil([this] { return fly_->GetTransform()->LocalPosition() == Vector3::Zero(); }));

  // A caption selects the other arrow, which sits on the target without the gap of 90, and the
  // plain arrow goes off.
  Run("mask:AttachArrow(Target:GetComponent('RectTransform'), 'Tap here')");
  auto* captioned = mask_->textArrow.Get();
  EXPECT_TRUE(captioned->GetSceneObject()->ActiveSelf());
  EXPECT_NEAR(captioned->GetAnchoredPosition().y, -500.0f, 1e-2f) << "on the target itself";
  EXPECT_EQ(mask_->arrowText->GetText(), "Tap here");
  EXPECT_FALSE(arrow_->ActiveSelf());
  EXPECT_FALSE(bob_->GetComponent<orvessa::Anim_NMove>()->IsEnabled());
  // The child started at y = 14. Its movement is disabled and its offset cleared, so it rests
  // exactly on the arrow.
  EXPECT_TRUE(GuideNear(bob_->GetTransform()->LocalPosition(), Vector3::Zero()));

  // Without a canvas above the mask the arrow calls do nothing.
  maskObject_->GetTransform()->SetParent(nullptr, true);
  // The captioned call has left the plain arrow off, and this call has to leave it that way.
  Run("mask:AttachEffect(Target:GetComponent('RectTransform'))");
  EXPECT_FALSE(arrow_->ActiveSelf());
}

// The tutorial's lock and hide markers as the scripts use them.
TEST_F(GuideMaskTest,
       ALockedButtonWithRemoveFiresOnlyTheNewListenerAndAHiddenInactiveObjectStaysOff) {
  SceneObject* button = Make("Locked");
  button->AddComponent<engine::ui::Button>();
  SceneObject* off = Make("Off");
  off->SetActive(false);
  // Passing true to AddButonCallback drops 'own', so only 'guide' remains after Recover(). The
  // object was already inactive before Hide(), and Recover() must give back that state instead of
  // switching the object on.
  Run(R"(
    local button = Locked:GetComponent('Button')
    button.OnClick:AddListener(Hear('own'))
    local lock = GuideButtonDisable.New(Locked)
    lock:DisableBtn()
    lock:AddButonCallback(Hear('guide'), true)
    lock:Recover()
    local hidder = GuideObjectHidder.New(Off)
    hidder:Hide()
    hidder:Recover()
  )");
  button->GetComponent<engine::ui::Button>()->Press();
  EXPECT_THAT(Heard(), ElementsAre("guide"));
  EXPECT_FALSE(off->ActiveSelf());
  engine::DestroyImmediate(button);  // its click event holds the script's listener
}

}  // namespace
}  // namespace orvessa_testing
