/*
 * Registers Anim_HighLight with Lua: delays, target, the material options and the two delayed
 * calls. The three materials and the passes themselves are not bound, so a script starts a pass
 * through DoAnim or RevertAnim.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_HighLight.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/RefListBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_HighLight(lua::LuaState& state) {
  using Light = Anim_HighLight;
  lua::ClassBinder<Light> binder(state, "Anim_HighLight");
  BindField(binder, "ChangeDelay", &Light::ChangeDelay);
  BindField(binder, "RevertDelay", &Light::RevertDelay);
  BindField(binder, "TargetTransform", &Light::TargetTransform);
  BindField(binder, "UseDefaultMat", &Light::UseDefaultMat);
  // The two lists differ in element type, images here and transforms below, and the type name is
  // passed along with each.
  BindRefList(binder, "otherGOS", &Light::otherGOS, "Image");
  BindRefList(binder, "listDefaultMat", &Light::listDefaultMat, "Transform");
  binder.Method("DoAnim", &Light::DoAnim).Method("RevertAnim", &Light::RevertAnim);
  binder.Static("New", lua::ComponentConstructor<Light>());
}

}  // namespace orvessa
