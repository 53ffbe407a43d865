/*
 * Lets Lua scripts create and drive the greying component, set its delays and choose whose
 * graphics it takes.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NGray.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NGray(lua::LuaState& state) {
  using Grey = Anim_NGray;
  lua::ClassBinder<Grey> binder(state, "Anim_NGray");
  BindField(binder, "ChangeDelay", &Grey::ChangeDelay);
  BindField(binder, "RevertDelay", &Grey::RevertDelay);
  BindField(binder, "TargetTransform", &Grey::TargetTransform);
  BindField(binder, "includeChild", &Grey::includeChild);
  // The four passes are private, so a script starts them through DoAnim and RevertAnim and picks
  // the delay beforehand. UpdateTarget fills in a target that was emptied and leaves a set one
  // alone.
  binder.Method("SetTargetImg", &Grey::SetTargetImg)
      .Method("SetIncludeChild", &Grey::SetIncludeChild)
      .Method("IsEnabledGray", &Grey::IsEnabledGray)
      .Method("UpdateTarget", &Grey::UpdateTarget)
      .Method("DoAnim", &Grey::DoAnim)
      .Method("RevertAnim", &Grey::RevertAnim)
      .Method("SetGrayMtl", &Grey::SetGrayMtl)
      .Method("GetGrayMtl", &Grey::GetGrayMtl);
  binder.Static("New", lua::ComponentConstructor<Grey>());
}

}  // namespace orvessa
