#pragma once

#include <string>

#include "core/Internal.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/Value.h"

namespace engine {
class Object;
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

// The static toolkit's animators family: animators, role actions, skeletal animations, sprite
// sheets, particles and sound effects. Its members are statics of the scripts' "KEGUITools" table,
// bound in KEGUIToolsAnimators_lua.cpp. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsAnimators {
 public:
  KEGUIToolsAnimators() = delete;

  // --- animators, skeletal animations and sprite sheets ---
  // A transform's animator is the first state-machine animator on an active object among the
  // transform and its descendants, its role action the first KERoleAction there. A null
  // transform counts as one without them. Complaints go to the channels each member names.

  // Plays the role action with an optional follow-up and callback: the transform's
  // CRoleShowPlayer (when present) notes the change first; without a role action the Lua debug
  // print "Not found RoleAction in " + hierarchy path. A callback is passed only when a
  // function is given or `nextAction` is not -1: when the motion completes it plays
  // `nextAction` (without callback) unless it is -1, then calls the function with `value`.
  static void PlayAnimator(engine::Transform* trans, int action, int nextAction,
                           const lua::LuaFunction& callback, const lua::Value& value);
  // The role action's EnableActionReset; none: the same debug print as PlayAnimator.
  static void EnableAnimatorActionReset(engine::Transform* trans, bool enable);
  // The animator's integer parameter; nothing without an animator.
  static void SetAnimationState(engine::Transform* trans, const std::string& name, int value);
  // Enables or disables the animator; nothing without one.
  static void SetAnimationEnable(engine::Transform* trans, bool enable);
  // The animator plays the state on the layer from the normalised time; nothing without one.
  static void PlayAnimation(engine::Transform* trans, const std::string& stateName, int layer,
                            float normalizedTime);
  // The first legacy animation component on an active object among the transform and its
  // descendants plays the clip. None: the Lua error "Not found Animation in " + hierarchy path;
  // an empty name: the Lua error "Not found stateName "; a clip it lacks: a warning line.
  static void OpenAnimation(engine::Transform* trans, const std::string& clipName);
  // The controller name of the transform's own animator; "" without transform, animator or
  // controller.
  static std::string GetAnimatorName(engine::Transform* trans);
  // The transform's own CRoleShowPlayer, when present, plays a random show action.
  static void UpdateAnimatorShow(engine::Transform* trans);
  // The transform's own CRoleShowPlayer, when present, changes to the state.
  static void ChangeHeroState(engine::Transform* trans, int state);

  // The skeleton calls act on the SkeletonGraphic of the scene object itself; nothing without
  // one. Completion handlers they add live as long as the graphic and accumulate.

  // Resumes the paused tweens whose target is the graphic; the render queue is not used.
  static void SetSkeletonObject(engine::SceneObject* object, int renderQueue);
  // Pauses (time scale 0) or runs (1) the graphic, then, when its skeleton has the animation:
  // with `reset` the setup pose and no tracks, track 0 plays it once and the graphic updates at
  // once. With an idle name or a function, a completion handler is added that loops the idle
  // animation on track 0 (when named) and calls the function with `name`.
  static void SetSkeletonAnimation(engine::SceneObject* object, const std::string& name,
                                   const std::string& idleName, const lua::LuaFunction& callback,
                                   bool pause, bool reset);
  // Time scale 0, and track 0's current entry at its animation's start (or end).
  static void SetSkeletonStatusEnd(engine::SceneObject* object, bool toStart);
  // Unfreezes the graphic at time scale 1 and adds a completion handler that hides the object's
  // first child (when it had one) and calls the function with the entry and the graphic; that
  // child is shown 0.7 s of game time later.
  static void PlaySkeletonAnimation(engine::SceneObject* object, const lua::LuaFunction& callback);

  // The TexSheetAnimBehaviour on the object's transform, initialised from its unit definition
  // when still empty, plays the kind [Idle, Walk, Attack, Dead][index] (Idle outside 0 to 3).
  // No transform: the Lua debug print "PlayTexSheetAnim failed. not found Transform!"; no
  // animator: the engine log "Missing TexSheetAnimBehaviour <object name>\n".
  static void PlayTexSheetAnim(engine::Object* object, int index);
  // The same initialisation; faces the angle brought into 0 to 360 (FormatAngle) at once, then
  // the engine warning "-- faceTo: <angle as given>\n". Complaints as PlayTexSheetAnim's, with
  // "RotationSheetAnim failed. not found Transform!".
  static void RotationSheetAnim(engine::Object* object, int angle);
  // Adds a RealTimeParticle to the transform's object when it has none (add), or removes it at
  // once (not add). Nothing without a transform.
  static void SetRealTimeParticle(engine::Transform* trans, bool add);
  // Enables or disables the AddSoundUIAndEffect behind the object; nothing without one.
  static void ActiveSfx(engine::Object* object, bool active);
};

}  // namespace orvessa
