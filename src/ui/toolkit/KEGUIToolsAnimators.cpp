/*
 * Plays, pauses and poses the animations of scene objects, with Lua functions as callbacks. The
 * calls keep no state of their own: each finds the component it needs from the object passed in,
 * acts on it and returns. Some lookups take the object alone and others search its active
 * descendants too, which decides whether a component on a child is found. A missing component ends
 * the call, with a log line in some methods and silently in others. Work that runs later captures
 * its values by copy and holds scene objects through Ref, since they may be gone by then.
 */
#include "ui/toolkit/KEGUIToolsAnimators.h"

#include <array>
#include <string>

#include "battle/CRoleShowPlayer.h"
#include "battle/KERoleAction.h"
#include "battle/RealTimeParticle.h"
#include "core/helper/TextFormat.h"
#include "core/lua/CWaitCo.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/bindings/SkeletalTypes.h"
#include "device/sound/AddSoundUIAndEffect.h"
#include "formations/EnumTexSheetAnimType.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Animation.h"
#include "platform/engine/render/Animator.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "ui/toolkit/KEGUIToolsObjects.h"
#include "ui/toolkit/KEGUIToolsTexts.h"

namespace orvessa {

namespace {

using engine::skeletal::SkeletonGraphic;
using engine::skeletal::TrackEntry;

// The script index of a sprite-sheet animation kind.
constexpr std::array<EnumTexSheetAnimType, 4> kSheetKinds = {
    EnumTexSheetAnimType::Idle, EnumTexSheetAnimType::Walk, EnumTexSheetAnimType::Attack,
    EnumTexSheetAnimType::Dead};

// The seconds of game time after which PlaySkeletonAnimation shows the companion child.
constexpr float kCompanionDelay = 0.7f;

// The first T on an active object among the transform and its descendants; null for none.
template <class T>
T* FirstInChildren(const engine::Transform* trans) {
  return trans ? trans->GetSceneObject()->GetComponentInChildren<T>() : nullptr;
}

// The T on the transform's own object; null for none.
template <class T>
T* OwnComponent(const engine::Transform* trans) {
  return trans ? trans->GetSceneObject()->GetComponent<T>() : nullptr;
}

// A null transform is passed on as a null object, so callers can build their message without
// checking first.
std::string HierarchyOf(const engine::Transform* trans) {
  return KEGUITools::GetHierarchy(trans ? trans->GetSceneObject() : nullptr);
}

SkeletonGraphic* GraphicOf(const engine::SceneObject* object) {
  // The IsAlive test covers a caller that still holds an object the engine has destroyed. Null,
  // destroyed and graphic-less objects all give null, on which the skeletal methods return without
  // a message.
  return object && object->IsAlive() ? object->GetComponent<SkeletonGraphic>() : nullptr;
}

// The sprite-sheet animator behind the object, initialised from its unit definition when still
// empty; null after the call's complaint.
TexSheetAnimBehaviour* SheetAnimatorOf(engine::Object* object, const char* missingTransform) {
  engine::Transform* trans = KEGUIToolsObjects::GetObjTransform(object);
  if (!trans) {
    KEGUITools::LuaLog(missingTransform);
    return nullptr;
  }
  auto* animator = trans->GetSceneObject()->GetComponent<TexSheetAnimBehaviour>();
  if (!animator) {
    engine::Debug::Log("Missing TexSheetAnimBehaviour " + object->GetName() + "\n");
    return nullptr;
  }
  animator->InitByDefine(nullptr, 0);
  return animator;
}

}  // namespace

// --- animators and role models ---

void KEGUIToolsAnimators::PlayAnimator(engine::Transform* trans, int action, int nextAction,
                                       const lua::LuaFunction& callback, const lua::Value& value) {
  // The show player is looked for on the object itself, while the role action may sit on an active
  // descendant. It is notified first, and so even when no role action is found.
  if (auto* show = OwnComponent<CRoleShowPlayer>(trans)) show->NotifyActionChanged();
  auto* role = FirstInChildren<KERoleAction>(trans);
  if (!role) {
    KEGUITools::LuaLog("Not found RoleAction in " + HierarchyOf(trans));
    return;
  }
  KERoleAction::ActionCallback completion;
  // Here -1 stands for no follow-up action, so 0 remains usable as one. With neither a follow-up
  // nor a callback the completion stays empty.
  if (!callback.IsEmpty() || nextAction != -1) {
    // The follow-up is set before the callback runs, so an action chosen by the callback replaces
    // it. With action 5, nextAction 0 and a callback, the role is given 5, and the completion then
    // sets 0 and calls the callback with value.
    completion = [nextAction, callback, value](KERoleAction& played, float /*point*/) {
      if (nextAction != -1) played.SetAction(nextAction);
      if (!callback.IsEmpty()) callback.Call({value});
    };
  }
  role->SetAction(action, completion);
}

void KEGUIToolsAnimators::EnableAnimatorActionReset(engine::Transform* trans, bool enable) {
  auto* role = FirstInChildren<KERoleAction>(trans);
  if (!role) {
    KEGUITools::LuaLog("Not found RoleAction in " + HierarchyOf(trans));
    return;
  }
  role->SetEnableActionReset(enable);
}

// Sets an integer parameter of the animator, where PlayAnimation names the state to play. Like the
// two methods after it, it does nothing and logs nothing when no animator is found.
void KEGUIToolsAnimators::SetAnimationState(engine::Transform* trans, const std::string& name,
                                            int value) {
  if (auto* animator = FirstInChildren<engine::Animator>(trans)) animator->SetInteger(name, value);
}

void KEGUIToolsAnimators::SetAnimationEnable(engine::Transform* trans, bool enable) {
  if (auto* animator = FirstInChildren<engine::Animator>(trans)) animator->SetEnabled(enable);
}

void KEGUIToolsAnimators::PlayAnimation(engine::Transform* trans, const std::string& stateName,
                                        int layer, float normalizedTime) {
  if (auto* animator = FirstInChildren<engine::Animator>(trans)) {
    animator->Play(stateName, layer, normalizedTime);
  }
}

// Failures are told apart in order: no Animation component and an empty clip name are errors, a
// clip that Play turns down is a warning naming the clip.
void KEGUIToolsAnimators::OpenAnimation(engine::Transform* trans, const std::string& clipName) {
  auto* animation = FirstInChildren<engine::Animation>(trans);
  if (!animation) {
    KEGUITools::LuaLogError("Not found Animation in " + HierarchyOf(trans));
    return;
  }
  if (clipName.empty()) {
    KEGUITools::LuaLogError("Not found stateName ");
    return;
  }
  if (!animation->Play(clipName)) {
    engine::Debug::LogWarning(
        Format("OpenAnimation: no clip {0} in {1}", clipName, HierarchyOf(trans)));
  }
}

// Looks at the object itself only, so an animator on a child gives an empty name here although
// PlayAnimation would find it.
std::string KEGUIToolsAnimators::GetAnimatorName(engine::Transform* trans) {
  const auto* animator = OwnComponent<engine::Animator>(trans);
  return animator ? animator->GetControllerName() : std::string();
}

void KEGUIToolsAnimators::UpdateAnimatorShow(engine::Transform* trans) {
  if (auto* show = OwnComponent<CRoleShowPlayer>(trans)) show->ChangeAction(true);
}

void KEGUIToolsAnimators::ChangeHeroState(engine::Transform* trans, int state) {
  if (auto* show = OwnComponent<CRoleShowPlayer>(trans)) show->ChangeState(state);
}

// --- skeletal animations ---

void KEGUIToolsAnimators::SetSkeletonObject(engine::SceneObject* object, int /*renderQueue*/) {
  if (SkeletonGraphic* graphic = GraphicOf(object)) engine::tween::Tweens::Play(graphic);
}

// Puts the named animation on track 0 and, when asked, attaches a completion listener that moves
// on to the idle animation and calls back. An unknown name leaves the current animation, the pose
// and the listeners as they are.
void KEGUIToolsAnimators::SetSkeletonAnimation(engine::SceneObject* object, const std::string& name,
                                               const std::string& idleName,
                                               const lua::LuaFunction& callback, bool pause,
                                               bool reset) {
  SkeletonGraphic* graphic = GraphicOf(object);
  if (!graphic) return;
  // Must precede the reads of the skeleton data and animation state below, which end the call when
  // either is missing.
  if (!graphic->IsValid()) graphic->Initialize(false);
  // Set before the name is looked up, so a call with an unknown name still pauses or resumes the
  // graphic.
  graphic->SetTimeScale(pause ? 0.0f : 1.0f);
  const auto& data = graphic->GetSkeletonData();
  const engine::skeletal::SkeletonAnimation* animation = data ? data->FindAnimation(name) : nullptr;
  engine::skeletal::AnimationState* state = graphic->GetAnimationState();
  if (!animation || !state) return;
  // Has to come before SetAnimation, as clearing the tracks afterwards would remove the animation
  // just set. Without reset, the new animation starts from whatever pose the last one left.
  if (reset) {
    graphic->SetToSetupPose();
    state->ClearTracks();
  }
  state->SetAnimation(0, *animation, false);
  // A step of zero seconds applies the new animation at once without advancing it, so a paused
  // graphic shows it too.
  graphic->Update(0.0f);
  if (idleName.empty() && callback.IsEmpty()) return;
  // The graphic may be destroyed before the listener runs; the reference then tests false and the
  // idle step is skipped, but the callback is still called.
  engine::Ref<SkeletonGraphic> owner(graphic);
  state->AddCompleteListener([owner, idleName, callback, name](const std::shared_ptr<TrackEntry>&) {
    if (!idleName.empty() && owner) {
      const auto& skeleton = owner->GetSkeletonData();
      const engine::skeletal::SkeletonAnimation* idle =
          skeleton ? skeleton->FindAnimation(idleName) : nullptr;
      engine::skeletal::AnimationState* current = owner->GetAnimationState();
      // A missing idle animation costs only a warning; the callback below still runs.
      if (idle && current) {
        current->SetAnimation(0, *idle, true);
      } else {
        engine::Debug::LogWarning("SetSkeletonAnimation: no idle animation " + idleName + " in " +
                                  KEGUITools::GetHierarchy(owner->GetSceneObject()));
      }
    }
    // Passes the name that was asked for, even though the idle animation may be on the track by
    // now.
    if (!callback.IsEmpty()) callback.Call({lua::Value(name)});
  });
}

void KEGUIToolsAnimators::SetSkeletonStatusEnd(engine::SceneObject* object, bool toStart) {
  SkeletonGraphic* graphic = GraphicOf(object);
  if (!graphic) return;
  graphic->SetTimeScale(0.0f);
  if (!graphic->GetAnimationState()) graphic->Initialize(false);
  engine::skeletal::AnimationState* state = graphic->GetAnimationState();
  if (!state) return;
  const std::shared_ptr<TrackEntry> entry = state->GetCurrent(0);
  if (!entry) return;
  entry->SetTrackTime(toStart ? entry->GetAnimationStart() : entry->GetAnimationEnd());
}

// Lets the graphic run on with what its tracks already hold; unlike SetSkeletonAnimation it
// chooses no animation. The object's first child, if there is one, is the companion that is shown
// after the delay and hidden on completion.
void KEGUIToolsAnimators::PlaySkeletonAnimation(engine::SceneObject* object,
                                                const lua::LuaFunction& callback) {
  SkeletonGraphic* graphic = GraphicOf(object);
  if (!graphic) return;
  graphic->SetFreeze(false);
  graphic->SetTimeScale(1.0f);
  const engine::Transform* trans = object->GetTransform();
  engine::Ref<engine::SceneObject> companion(
      trans->ChildCount() > 0 ? trans->GetChild(0)->GetSceneObject() : nullptr);
  if (!graphic->GetAnimationState()) graphic->Initialize(false);
  if (engine::skeletal::AnimationState* state = graphic->GetAnimationState()) {
    const bool hadCompanion = companion != nullptr;
    engine::Ref<SkeletonGraphic> owner(graphic);
    state->AddCompleteListener(
        [companion, hadCompanion, callback, owner](const std::shared_ptr<TrackEntry>& entry) {
          // Hidden before the callback runs, so a callback that shows the companion again has the
          // last word.
          if (hadCompanion && companion) companion->SetActive(false);
          if (!callback.IsEmpty()) {
            callback.Call({TrackEntryValue(callback, entry), lua::Value(owner)});
          }
        });
  } else {
    engine::Debug::LogWarning("PlaySkeletonAnimation: the skeleton of " +
                              KEGUITools::GetHierarchy(object) + "has no animation state");
  }
  if (companion) {
    // Game time passes before this runs, so the companion is held by reference and tested again in
    // case it was destroyed meanwhile.
    CWaitCo::TimeCallback(kCompanionDelay, [companion] {
      if (companion) companion->SetActive(true);
    });
  }
}

// --- sprite sheets, particles and sound components ---

void KEGUIToolsAnimators::PlayTexSheetAnim(engine::Object* object, int index) {
  TexSheetAnimBehaviour* animator =
      SheetAnimatorOf(object, "PlayTexSheetAnim failed. not found Transform!");
  if (!animator) return;
  // Indices 0 to 3 pick Idle, Walk, Attack and Dead, and others fall back to Idle: 2 gives Attack,
  // while 4 and -1 give Idle. The test comes before the cast to size_t, which would turn -1 into a
  // huge index.
  const bool known = index >= 0 && index < static_cast<int>(kSheetKinds.size());
  animator->UpdateAnimByAnimTypeID(known ? kSheetKinds[static_cast<size_t>(index)]
                                         : EnumTexSheetAnimType::Idle);
}

void KEGUIToolsAnimators::RotationSheetAnim(engine::Object* object, int angle) {
  TexSheetAnimBehaviour* animator =
      SheetAnimatorOf(object, "RotationSheetAnim failed. not found Transform!");
  if (!animator) return;
  // The angle goes through FormatAngle first, while the log line below shows it as it was passed
  // in.
  animator->UpdateOrientationByDireImmediate(
      KEGUIToolsTexts::FormatAngle(static_cast<float>(angle)));
  engine::Debug::LogWarning(Format("-- faceTo: {0}\n", angle));
}

// Repeating a call changes nothing: adding twice leaves one component, and removing without one
// does nothing.
void KEGUIToolsAnimators::SetRealTimeParticle(engine::Transform* trans, bool add) {
  if (!trans) return;
  engine::SceneObject* object = trans->GetSceneObject();
  auto* particle = object->GetComponent<RealTimeParticle>();
  if (add) {
    if (!particle) object->AddComponent<RealTimeParticle>();
  } else if (particle) {
    // At once, so that adding it again in the same frame finds none.
    engine::DestroyImmediate(particle);
  }
}

// Switches the sound component itself on or off and leaves the object's own active state alone; an
// object without one is ignored.
void KEGUIToolsAnimators::ActiveSfx(engine::Object* object, bool active) {
  if (auto* sound = KEGUIToolsObjects::GetComponentByObj<AddSoundUIAndEffect>(object))
    sound->SetEnabled(active);
}

}  // namespace orvessa
