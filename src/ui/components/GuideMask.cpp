/*
 * Steps through a queue of tutorial talks and points arrows at interface elements. AddTalk appends
 * to the queue, StartTalk rewinds it and Next does the rest: it runs the function of the talk
 * being left, fills the speech panel, puts the old highlight back and lifts the new one. A lift
 * moves the element under the mask, so its parent and canvas sorting are recorded first, and
 * ClearHightLight undoes the lift from those records. The Attach methods convert an element's
 * position to the mask's space and place the plain or the captioned arrow there.
 */
#include "ui/components/GuideMask.h"

#include <memory>
#include <string>
#include <utility>

#include "core/settings/CorvaneExtensions.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/UIImageFlip.h"
#include "ui/i18n/I18N.h"

namespace orvessa {

namespace {

// The sorting order that puts a lifted element above the mask.
constexpr int kLiftedSortingOrder = 1024;
// How far short of its target the arrow stops, in mask units.
constexpr float kArrowShortOfTarget = 90.0f;
// Where the fly-in of the arrow starts and how long it lasts.
constexpr float kFlyInStartY = -800.0f;
constexpr float kFlyInSeconds = 0.25f;

void SetActiveIfSet(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Passes null through, so that an unset component reference can go straight into SetActiveIfSet.
engine::SceneObject* ObjectOf(const engine::Component* component) {
  return component ? component->GetSceneObject() : nullptr;
}

// Turns the transform so that its up axis points along the 2D direction.
void PointUp(engine::Transform& transform, engine::Vector2 dir) {
  transform.SetUp(engine::Vector3(dir.x, dir.y, 0.0f));
}

}  // namespace

// The type description is built once, on first use. The run-time state (queue, highlight, pending
// functions, saved poses) is not registered as fields.
const engine::TypeInfo& GuideMask::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("GuideMask", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<GuideMask>(); });
    info.AddField(engine::MakeField("orgAlpha", &GuideMask::orgAlpha))
        .AddField(engine::MakeField("textArrow", &GuideMask::textArrow))
        .AddField(engine::MakeField("arrowText", &GuideMask::arrowText))
        .AddField(engine::MakeField("center", &GuideMask::center))
        .AddField(engine::MakeField("left", &GuideMask::left))
        .AddField(engine::MakeField("right", &GuideMask::right))
        .AddField(engine::MakeField("txt", &GuideMask::txt))
        .AddField(engine::MakeField("talker", &GuideMask::talker))
        .AddField(engine::MakeField("continueText", &GuideMask::continueText))
        .AddField(engine::MakeField("arrow", &GuideMask::arrow))
        .AddField(engine::MakeField("GOTO", &GuideMask::GOTO))
        .AddField(engine::MakeField("girl", &GuideMask::girl))
        .AddField(engine::MakeField("dialog", &GuideMask::dialog))
        .AddField(engine::MakeField("buttonText", &GuideMask::buttonText))
        .AddField(engine::MakeField("talkBG", &GuideMask::talkBG));
    return info;
  }();
  return type;
}

// Only appends: a talk added while another is on screen is reached by a later Next, which reads
// the queue's size anew on each call.
void GuideMask::AddTalk(const std::string& content, int32_t model, int32_t action, int32_t pos,
                        const std::string& dostring, const lua::LuaFunction& ondo,
                        const lua::LuaFunction& onclickBG, const lua::LuaFunction& soundCallback,
                        bool showAction, bool isBattleGuide,
                        engine::ui::RectTransform* hightlight) {
  auto talk = std::make_shared<OneTalk>();
  talk->content = content;
  talk->model = model;
  talk->action = action;
  talk->pos = pos;
  talk->doButton = dostring;
  talk->onDo = ondo;
  talk->onClickBG = onclickBG;
  talk->soundCallback = soundCallback;
  talk->showShowAction = showAction;
  talk->isBattleGuide = isBattleGuide;
  if (hightlight) talk->heightLights.emplace_back(hightlight);
  talks.push_back(std::move(talk));
}

void GuideMask::StartTalk() {
  currentIndexContent = 0;
  Next();
}

bool GuideMask::HaveNext() const {
  return static_cast<size_t>(currentIndexContent) + 1 < talks.size();
}

// With three talks, StartTalk shows talks[0] and leaves the index at 1; two more calls show
// talks[1] and talks[2]. The next call finds 3 >= 3 and shows nothing.
void GuideMask::Next() {
  if (!onNext.IsEmpty()) {
    // Taken out of the field before the call, so the function runs once even if it calls Next
    // itself, and whatever it stores in onNext is not wiped afterwards.
    const lua::LuaFunction leaving = std::move(onNext);
    onNext = lua::LuaFunction();
    leaving.Call();
  }
  // Checked after the leaving function ran, because that function may have changed the queue or
  // the index. A script can also set the index below zero.
  if (currentIndexContent < 0 || static_cast<size_t>(currentIndexContent) >= talks.size()) {
    ClearHightLight();
    return;
  }
  // A copy: the talk's functions may change the queue.
  const std::shared_ptr<OneTalk> talk = talks[static_cast<size_t>(currentIndexContent)];
  onNext = talk->onClickBG;
  ShowTalk(*talk);
  ++currentIndexContent;
  // Must come before the two lists are replaced: it still needs the previous talk's elements and
  // parents to put them back.
  ClearHightLight();
  savedParents.clear();
  heightLights = talk->heightLights;
  if (heightLights.empty()) return;
  // Kept the same length as heightLights, since ClearHightLight pairs the two lists by index.
  savedParents.resize(heightLights.size());
  if (engine::ui::RectTransform* element = heightLights.front().Get()) {
    // The parent has to be read before Lift, which moves the element under the mask.
    savedParents.front() = engine::Ref<engine::Transform>(element->GetTransform()->GetParent());
    Lift(*element);
  }
}

void GuideMask::ShowTalk(const OneTalk& talk) {
  const std::string line = I18N::Str(talk.content);
  UIImageFlip* flip = talkBG ? talkBG->GetSceneObject()->GetComponent<UIImageFlip>() : nullptr;
  // Position 2 mirrors the background and position 1 shows it unmirrored. For other values, such
  // as the default 3, the flip and the dialog's x stay as the previous talk left them.
  if (flip && (talk.pos == 1 || talk.pos == 2)) {
    if (dialog) CorvaneExtensions::SetLocalPositionX(dialog->GetTransform(), 0.0f);
    flip->_flipHorizontal = talk.pos == 2;
  }
  if (engine::SceneObject* background = ObjectOf(talkBG.Get())) {
    // Off and on again, so that the background is activated anew for each talk even when the
    // previous one left it active.
    background->SetActive(false);
    background->SetActive(true);
  }
  if (txt) txt->SetText(line);
  SetActiveIfSet(ObjectOf(talker.Get()), true);
  // Hides the previous talk's character first; a talk with model 0 therefore shows none.
  HideCharacters();
  if (talk.isBattleGuide && !talk.soundCallback.IsEmpty()) talk.soundCallback.Call();
  if (talk.model != 0) ShowCharacter(talk);
  if (!talk.onDo.IsEmpty()) {
    if (buttonText) buttonText->SetText(I18N::Str(talk.doButton));
    SetActiveIfSet(GOTO.Get(), true);
    gotofunction = talk.onDo;
  } else {
    SetActiveIfSet(GOTO.Get(), false);
  }
}

// Models count from 1, so model 2 is girl[1]. The pose is set before the character is activated,
// and the animation is triggered last.
void GuideMask::ShowCharacter(const OneTalk& talk) {
  const int32_t model = talk.model;
  GuideGirl* character = model >= 1 && static_cast<size_t>(model) <= girl.size()
                             ? girl[static_cast<size_t>(model) - 1].Get()
                             : nullptr;
  if (!character) {
    // Outside the characters the template holds: no character, the talk itself goes on.
    engine::Debug::LogWarning("GuideMask: no guide character " + std::to_string(model) + " of " +
                              std::to_string(girl.size()) + " for talk '" + talk.content + "'");
    return;
  }
  // Done for each character shown, so the clip plane returns to -2000 when another model follows 5
  // or 6.
  SetModelCamer(model);
  if (model == 2 || model == 3) {
    // The poses must be saved before the code below moves a character for the first time; later
    // talks reuse them.
    if (!srcPos || !srcRot) InitSrcPosAndRot();
    const size_t index = static_cast<size_t>(model) - 1;
    engine::Transform* placed = character->GetTransform();
    if (index < srcPos->size()) {
      const engine::Vector3 saved = (*srcPos)[index];
      // A battle talk overrides the x position and the rotation but keeps the saved y and z. Other
      // talks write the full saved pose, which undoes an earlier battle placement.
      if (talk.isBattleGuide) {
        placed->SetLocalPosition(engine::Vector3(-685.0f, saved.y, saved.z));
        placed->SetEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
      } else {
        placed->SetLocalPosition(saved);
        placed->SetEulerAngles((*srcRot)[index]);
      }
    }
  }
  character->GetSceneObject()->SetActive(true);
  if (talk.showShowAction) {
    SetActiveIfSet(dialog.Get(), false);
    // The action holds a reference to the dialog and not to the mask, and checks it when the
    // entrance ends, so a dialog destroyed in the meantime is skipped.
    const engine::Ref<engine::SceneObject> box = dialog;
    character->ShowAction(talk.action, [box] {
      if (engine::SceneObject* live = box.Get()) live->SetActive(true);
    });
  } else {
    character->TriggerTalk(talk.action);
  }
}

void GuideMask::SetModelCamer(int32_t model) {
  const float nearClip = model == 5 || model == 6 ? -3000.0f : -2000.0f;
  for (const char* path : {"Root/Camera OverModel", "Root/Camera OverModel2"}) {
    engine::SceneObject* holder = engine::SceneObject::Find(path);
    if (!holder) continue;
    if (auto* camera = holder->GetComponent<engine::Camera>()) camera->SetNearClipPlane(nearClip);
  }
}

// A missing character still gets a zero entry, so that index model - 1 means the same character
// here as in girl.
void GuideMask::InitSrcPosAndRot() {
  srcPos.emplace();
  srcRot.emplace();
  for (const engine::Ref<GuideGirl>& entry : girl) {
    const engine::Transform* transform = entry ? entry->GetTransform() : nullptr;
    srcPos->push_back(transform ? transform->LocalPosition() : engine::Vector3::Zero());
    srcRot->push_back(transform ? transform->EulerAngles() : engine::Vector3::Zero());
  }
}

void GuideMask::HideCharacters() {
  for (const engine::Ref<GuideGirl>& entry : girl) SetActiveIfSet(ObjectOf(entry.Get()), false);
}

// Records how to undo the lift before changing anything, then raises the element and points the
// arrow at it. The record goes to lifted_, where ClearHightLight finds it.
void GuideMask::Lift(engine::ui::RectTransform& element) {
  LiftedCanvas record;
  record.element = engine::Ref<engine::ui::RectTransform>(&element);
  auto* canvas = element.GetSceneObject()->GetComponent<engine::ui::Canvas>();
  if (canvas) {
    // The element's own canvas: its sorting is kept to be given back.
    record.overrideSorting = canvas->GetOverrideSorting();
    // Read with the override on: without it the canvas reports the order it inherits.
    canvas->SetOverrideSorting(true);
    record.sortingOrder = canvas->GetSortingOrder();
  } else {
    canvas = element.GetSceneObject()->AddComponent<engine::ui::Canvas>();
    record.added = true;
  }
  record.canvas = engine::Ref<engine::ui::Canvas>(canvas);
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kLiftedSortingOrder);
  lifted_.push_back(std::move(record));
  // The world position is kept, so the element stays where it was on screen and AttachEffect below
  // measures the same spot.
  element.GetTransform()->SetParent(GetTransform(), true);
  element.GetTransform()->SetAsLastSibling();
  AttachEffect(&element);
}

// Handles parents and canvases in separate passes, because each has its own list. Elements or
// canvases destroyed since the lift are skipped.
void GuideMask::ClearHightLight() {
  for (size_t i = 0; i < heightLights.size(); ++i) {
    engine::ui::RectTransform* element = heightLights[i].Get();
    if (!element) continue;
    engine::Transform* parent = i < savedParents.size() ? savedParents[i].Get() : nullptr;
    element->GetTransform()->SetParent(parent, true);
    // The element returns as the last child of its parent.
    element->GetTransform()->SetAsLastSibling();
  }
  for (const LiftedCanvas& record : lifted_) {
    engine::ui::Canvas* canvas = record.canvas.Get();
    if (!canvas) continue;
    if (record.added) {
      engine::Destroy(canvas);
    } else {
      canvas->SetOverrideSorting(record.overrideSorting);
      canvas->SetSortingOrder(record.sortingOrder);
    }
  }
  // Emptied so that a repeated call does not restore or destroy the same canvases again.
  lifted_.clear();
}

void GuideMask::ClearTalk() {
  // Has to run before the lists are cleared, as it reads the elements and their parents from them.
  ClearHightLight();
  heightLights.clear();
  savedParents.clear();
  SetActiveIfSet(ObjectOf(talker.Get()), false);
  HideCharacters();
  SetActiveIfSet(arrow.Get(), false);
  SetActiveIfSet(ObjectOf(textArrow.Get()), false);
  talks.clear();
}

void GuideMask::OnClickGOTO() {
  if (gotofunction.IsEmpty()) return;
  // Emptied before the call: a second click does nothing, and a function that the action stores
  // for a following talk survives.
  const lua::LuaFunction action = std::move(gotofunction);
  gotofunction = lua::LuaFunction();
  action.Call();
}

std::optional<engine::Vector2> GuideMask::MaskPoint(const engine::ui::RectTransform& btn) const {
  const engine::SceneObject* self = GetSceneObject();
  const auto* canvas = self->GetComponentInParent<engine::ui::Canvas>(true);
  const auto* mask = self->GetComponent<engine::ui::RectTransform>();
  if (!canvas || !mask) return std::nullopt;
  const engine::Camera* camera = canvas->GetWorldCamera();
  // The same camera serves both conversions, from world to screen and from screen to the mask's
  // local plane, so the result matches what the player sees on this canvas.
  const engine::Vector2 screen =
      engine::ui::RectTransform::WorldToScreenPoint(camera, btn.GetTransform()->Position());
  return mask->ScreenPointToLocalPoint(screen, camera);
}

// Unlike AttachArrow it leaves the speech panel and the characters alone, because Lift calls it
// while a talk is on screen.
void GuideMask::AttachEffect(engine::ui::RectTransform* btn) {
  if (!btn) return;
  const std::optional<engine::Vector2> p = MaskPoint(*btn);
  if (!p) return;
  const engine::Vector2 d = p->Normalized();
  // The arrow stops on the line from the mask's origin to the target. For a target at (300, 400)
  // the direction is (0.6, 0.8) and the arrow lands at (246, 328), 90 units short.
  ShowArrowOnlyEffect(*p - d * kArrowShortOfTarget, d);
}

void GuideMask::AttachArrow(engine::ui::RectTransform* btn,
                            const std::optional<std::string>& text) {
  // Any given text, even an empty one, selects the captioned arrow; only an absent one gives the
  // plain arrow.
  if (text) {
    AttachArrowWithTxt(btn, *text);
    return;
  }
  if (!btn) return;
  const std::optional<engine::Vector2> p = MaskPoint(*btn);
  // Leaving here, before anything is hidden, keeps the talk visible when the target cannot be
  // located.
  if (!p) return;
  SetActiveIfSet(ObjectOf(talker.Get()), false);
  HideCharacters();
  const engine::Vector2 d = p->Normalized();
  ShowArrow(*p - d * kArrowShortOfTarget, d);
}

void GuideMask::AttachArrowWithTxt(engine::ui::RectTransform* btn, const std::string& txt) {
  if (!btn) return;
  const std::optional<engine::Vector2> p = MaskPoint(*btn);
  if (!p) return;
  SetActiveIfSet(ObjectOf(talker.Get()), false);
  HideCharacters();
  if (engine::ui::RectTransform* captioned = textArrow.Get()) {
    if (captioned->GetTransform()->ChildCount() > 0) {
      engine::Transform* bobbing = captioned->GetTransform()->GetChild(0);
      // The movement is stopped and its offset cleared, so that the captioned arrow rests exactly
      // on the point given below.
      if (auto* move = bobbing->GetSceneObject()->GetComponent<Anim_NMove>()) {
        move->SetEnabled(false);
      }
      bobbing->SetLocalPosition(engine::Vector3::Zero());
    }
    // Placed on the target itself, without the 90 units that the plain arrow keeps away.
    captioned->SetAnchoredPosition(*p);
    captioned->GetSceneObject()->SetActive(true);
  }
  if (arrowText) arrowText->SetText(txt);
  SetActiveIfSet(arrow.Get(), false);
}

// Common part of ShowArrow and ShowArrowOnlyEffect. It hides the captioned arrow, as
// AttachArrowWithTxt hides this one, so these calls leave one of the two showing.
void GuideMask::PlaceArrow(engine::Vector2 pos, engine::Vector2 dir) {
  SetActiveIfSet(arrow.Get(), true);
  SetActiveIfSet(ObjectOf(textArrow.Get()), false);
  if (auto* rect = arrow ? arrow->GetComponent<engine::ui::RectTransform>() : nullptr) {
    rect->SetAnchoredPosition(pos);
  }
  if (arrow) PointUp(*arrow->GetTransform(), dir);
}

void GuideMask::ShowArrowOnlyEffect(engine::Vector2 pos, engine::Vector2 dir) {
  PlaceArrow(pos, dir);
  if (!arrow) return;
  if (engine::Transform* fly = arrow->GetTransform()->Find("FlyCtrl")) {
    fly->GetSceneObject()->SetActive(false);
  }
}

void GuideMask::ShowArrow(engine::Vector2 pos, engine::Vector2 dir) {
  PlaceArrow(pos, dir);
  if (!arrow) return;
  engine::Transform* fly = arrow->GetTransform()->Find("FlyCtrl");
  if (!fly) return;
  fly->GetSceneObject()->SetActive(true);
  if (auto* rect = fly->GetSceneObject()->GetComponent<engine::ui::RectTransform>()) {
    // The offset is along the arrow's own down axis, opposite to its direction. An arrow pointing
    // right thus starts to the left of its resting place and slides right.
    rect->SetAnchoredPosition(engine::Vector2(0.0f, kFlyInStartY));
  } else {
    fly->SetLocalPosition(engine::Vector3(0.0f, kFlyInStartY, 0.0f));
  }
  // The tween can outlive the object, so both functions go through a reference: once the object is
  // gone, reads give zero and writes do nothing.
  const engine::Ref<engine::Transform> moved(fly);
  auto tween = engine::tween::Tweens::ToVector3(
      [moved] { return moved ? moved->LocalPosition() : engine::Vector3::Zero(); },
      [moved](engine::Vector3 position) {
        if (engine::Transform* live = moved.Get()) live->SetLocalPosition(position);
      },
      engine::Vector3::Zero(), kFlyInSeconds);
  tween->SetTarget(fly);
}

// Takes a world position, so no conversion through the mask's canvas is needed.
void GuideMask::ShowArrowWorld(engine::Vector3 pos, engine::Vector2 dir) {
  SetActiveIfSet(arrow.Get(), true);
  if (!arrow) return;
  arrow->GetTransform()->SetPosition(pos);
  PointUp(*arrow->GetTransform(), dir);
}

}  // namespace orvessa
