/*
 * Adds the animator, skeleton, sheet-animation and particle calls of KEGUITools to the script
 * class held by the binder it is given. A script call enters through the binder, which converts
 * the Lua arguments; calls on a transform then pass a lambda that checks the object, and the rest
 * go straight to the static member. Nothing is stored here, so the calls need no order among
 * themselves, but the binding must have run before a script uses one of the names.
 */
#include <string>

#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsArguments.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"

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
  // Calls on a transform are wrapped in a lambda that receives a plain Object*, so an object of
  // another kind still gets as far as OptionalTransformArgument and is reported there under the
  // script's function name. Each name therefore stands twice, once as the key the scripts look up
  // and once for the error text; change both together, or the error will name a function the
  // script did not call.
  binder
      .Static("PlayAnimator",
              [](Object* trans, int action, int nextAction, const lua::LuaFunction& callback,
                 const lua::Value& value) {
                // The 1 is the position of trans as the script counts its arguments, from one. The
                // check is evaluated before PlayAnimator is entered, so after an argument error no
                // animation has been started and the callback has not been handed on.
                KEGUITools::PlayAnimator(OptionalTransformArgument(trans, 1, "PlayAnimator"),
                                         action, nextAction, callback, value);
              })
      .Static("EnableAnimatorActionReset",
              [](Object* trans, bool enable) {
                KEGUITools::EnableAnimatorActionReset(
                    OptionalTransformArgument(trans, 1, "EnableAnimatorActionReset"), enable);
              })
      .Static("SetAnimationState",
              [](Object* trans, const std::string& name, int value) {
                KEGUITools::SetAnimationState(
                    OptionalTransformArgument(trans, 1, "SetAnimationState"), name, value);
              })
      .Static("SetAnimationEnable",
              [](Object* trans, bool enable) {
                KEGUITools::SetAnimationEnable(
                    OptionalTransformArgument(trans, 1, "SetAnimationEnable"), enable);
              })
      .Static("PlayAnimation",
              [](Object* trans, const std::string& stateName, int layer, float normalizedTime) {
                KEGUITools::PlayAnimation(OptionalTransformArgument(trans, 1, "PlayAnimation"),
                                          stateName, layer, normalizedTime);
              })
      .Static("OpenAnimation",
              [](Object* trans, const std::string& clipName) {
                KEGUITools::OpenAnimation(OptionalTransformArgument(trans, 1, "OpenAnimation"),
                                          clipName);
              })
      .Static("GetAnimatorName",
              [](Object* trans) {
                // The one lambda in this chain that returns something: without the return it would
                // be a void function and the script would get no name.
                return KEGUITools::GetAnimatorName(
                    OptionalTransformArgument(trans, 1, "GetAnimatorName"));
              })
      .Static("UpdateAnimatorShow",
              [](Object* trans) {
                KEGUITools::UpdateAnimatorShow(
                    OptionalTransformArgument(trans, 1, "UpdateAnimatorShow"));
              })
      .Static("ChangeHeroState",
              [](Object* trans, int state) {
                // Only the transform is checked here; the state number is passed on as it came
                // from the script.
                KEGUITools::ChangeHeroState(OptionalTransformArgument(trans, 1, "ChangeHeroState"),
                                            state);
              })
      .Static("SetSkeletonObject", &KEGUITools::SetSkeletonObject)
      .Static("SetSkeletonAnimation", &KEGUITools::SetSkeletonAnimation)
      .Static("SetSkeletonStatusEnd", &KEGUITools::SetSkeletonStatusEnd)
      .Static("PlaySkeletonAnimation", &KEGUITools::PlaySkeletonAnimation)
      .Static("PlayTexSheetAnim", &KEGUITools::PlayTexSheetAnim)
      .Static("RotationSheetAnim", &KEGUITools::RotationSheetAnim)
      .Static("SetRealTimeParticle",
              [](Object* trans, bool add) {
                KEGUITools::SetRealTimeParticle(
                    OptionalTransformArgument(trans, 1, "SetRealTimeParticle"), add);
              })
      .Static("ActiveSfx", &KEGUITools::ActiveSfx);
}

}  // namespace orvessa
