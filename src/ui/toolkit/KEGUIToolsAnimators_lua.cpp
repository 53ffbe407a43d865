/*
 * Publishes the toolkit's animator members to the scripts as statics on the class binder it is
 * given. Calls that work on a transform go through a small lambda that takes the raw engine
 * object, resolves it with OptionalTransformArgument and forwards the other arguments unchanged.
 * The resolving happens while the call's arguments are evaluated, so an object of the wrong kind
 * throws before the member runs and before it has changed anything. The skeleton, sprite-sheet and
 * sound calls take scene objects or plain objects and are bound by address.
 */
#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "ui/toolkit/KEGUIToolsAnimators.h"
#include "ui/toolkit/KEGUIToolsArguments.h"
#include "ui/toolkit/UiToolkit.h"

namespace orvessa {

namespace {

using engine::Object;
using engine::Transform;
using toolkit_detail::OptionalTransformArgument;

}  // namespace

// Transform arguments are checked: nil (or a destroyed object) is a transform without animator,
// role action or component, another kind Lua's argument error. Scene-object arguments of the
// skeleton calls take nil as none.
void BindKEGUIToolsAnimators(lua::ClassBinder<>& binder) {
  // In the lambdas, the position 1 and the name string serve only the error text, so the string
  // has to follow the bound name when that changes. A living object that is neither a transform
  // nor a rectangle transform, given to PlayAnimator, ends in "bad argument #1 to 'PlayAnimator'
  // (Transform expected, got" and its type name.
  binder
      .Static("PlayAnimator",
              [](Object* trans, int action, int nextAction, const lua::LuaFunction& callback,
                 const lua::Value& value) {
                KEGUIToolsAnimators::PlayAnimator(
                    OptionalTransformArgument(trans, 1, "PlayAnimator"), action, nextAction,
                    callback, value);
              })
      .Static("EnableAnimatorActionReset",
              [](Object* trans, bool enable) {
                KEGUIToolsAnimators::EnableAnimatorActionReset(
                    OptionalTransformArgument(trans, 1, "EnableAnimatorActionReset"), enable);
              })
      .Static("SetAnimationState",
              [](Object* trans, const std::string& name, int value) {
                KEGUIToolsAnimators::SetAnimationState(
                    OptionalTransformArgument(trans, 1, "SetAnimationState"), name, value);
              })
      .Static("SetAnimationEnable",
              [](Object* trans, bool enable) {
                KEGUIToolsAnimators::SetAnimationEnable(
                    OptionalTransformArgument(trans, 1, "SetAnimationEnable"), enable);
              })
      .Static("PlayAnimation",
              [](Object* trans, const std::string& stateName, int layer, float normalizedTime) {
                KEGUIToolsAnimators::PlayAnimation(
                    OptionalTransformArgument(trans, 1, "PlayAnimation"), stateName, layer,
                    normalizedTime);
              })
      .Static("OpenAnimation",
              [](Object* trans, const std::string& clipName) {
                KEGUIToolsAnimators::OpenAnimation(
                    OptionalTransformArgument(trans, 1, "OpenAnimation"), clipName);
              })
      .Static("GetAnimatorName",
              [](Object* trans) {
                // The lambda's deduced return type is std::string by value, so the binder receives
                // its own copy of the name.
                return KEGUIToolsAnimators::GetAnimatorName(
                    OptionalTransformArgument(trans, 1, "GetAnimatorName"));
              })
      .Static("UpdateAnimatorShow",
              [](Object* trans) {
                KEGUIToolsAnimators::UpdateAnimatorShow(
                    OptionalTransformArgument(trans, 1, "UpdateAnimatorShow"));
              })
      .Static("ChangeHeroState",
              [](Object* trans, int state) {
                KEGUIToolsAnimators::ChangeHeroState(
                    OptionalTransformArgument(trans, 1, "ChangeHeroState"), state);
              })
      .Static("SetSkeletonObject", &KEGUIToolsAnimators::SetSkeletonObject)
      .Static("SetSkeletonAnimation", &KEGUIToolsAnimators::SetSkeletonAnimation)
      .Static("SetSkeletonStatusEnd", &KEGUIToolsAnimators::SetSkeletonStatusEnd)
      .Static("PlaySkeletonAnimation", &KEGUIToolsAnimators::PlaySkeletonAnimation)
      .Static("PlayTexSheetAnim", &KEGUIToolsAnimators::PlayTexSheetAnim)
      .Static("RotationSheetAnim", &KEGUIToolsAnimators::RotationSheetAnim)
      .Static("SetRealTimeParticle",
              [](Object* trans, bool add) {
                // A lambda is needed here although the neighbours are bound directly: the member
                // takes a Transform pointer, and a rectangle transform must first be exchanged for
                // its object's transform.
                KEGUIToolsAnimators::SetRealTimeParticle(
                    OptionalTransformArgument(trans, 1, "SetRealTimeParticle"), add);
              })
      .Static("ActiveSfx", &KEGUIToolsAnimators::ActiveSfx);
}

}  // namespace orvessa
