#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NGray.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NGray(lua::LuaState& state) {
  lua::ClassBinder<Anim_NGray> binder(state, "Anim_NGray");
  binder.Method("SetTargetImg", &Anim_NGray::SetTargetImg)
      .Method("SetIncludeChild", &Anim_NGray::SetIncludeChild)
      .Method("IsEnabledGray", &Anim_NGray::IsEnabledGray)
      .Method("DoAnim", &Anim_NGray::DoAnim)
      .Method("RevertAnim", &Anim_NGray::RevertAnim)
      .Method("SetGrayMtl", &Anim_NGray::SetGrayMtl)
      .Method("GetGrayMtl", &Anim_NGray::GetGrayMtl);
  binder.Static("New", lua::ComponentConstructor<Anim_NGray>());
}

}  // namespace orvessa
