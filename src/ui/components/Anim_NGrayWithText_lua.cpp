/*
 * Lets Lua scripts create and drive the text-greying component. Scripts can run a pass directly or
 * ask for the delayed one, and both work on the same records in the component.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NGrayWithText.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NGrayWithText(lua::LuaState& state) {
  using Grey = Anim_NGrayWithText;
  lua::ClassBinder<Grey> binder(state, "Anim_NGrayWithText");
  BindField(binder, "ChangeDelay", &Grey::ChangeDelay);
  BindField(binder, "RevertDelay", &Grey::RevertDelay);
  BindField(binder, "TargetTransform", &Grey::TargetTransform);
  // The grey colour and material have no field binding; scripts reach them through ColorDefault,
  // SetGrayMtl and GetGrayMtl.
  binder.Method("SetTargetImg", &Grey::SetTargetImg)
      .Property("ColorDefault", &Grey::ColorDefault, &Grey::SetColorDefault)
      .Method("ChangeMaterial", &Grey::ChangeMaterial)
      .Method("RevertMaterial", &Grey::RevertMaterial)
      .Method("IsEnabledGray", &Grey::IsEnabledGray)
      .Method("DoAnim", &Grey::DoAnim)
      .Method("RevertAnim", &Grey::RevertAnim)
      .Method("SetGrayMtl", &Grey::SetGrayMtl)
      .Method("GetGrayMtl", &Grey::GetGrayMtl);
  binder.Static("New", lua::ComponentConstructor<Grey>());
}

}  // namespace orvessa
