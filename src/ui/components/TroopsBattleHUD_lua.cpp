/*
 * Exposes the battle number component to Lua: its fields, a constructor and its public setters.
 * Each name is tied straight to a C++ member, so a script's call runs the component's own code
 * with no wrapper between, and a changed signature there changes what scripts must pass.
 */
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/TroopsBattleHUD.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterTroopsBattleHUD(lua::LuaState& state) {
  using Hud = TroopsBattleHUD;
  lua::ClassBinder<Hud> binder(state, "TroopsBattleHUD");
  BindField(binder, "anim_Widget1", &Hud::anim_Widget1);
  BindField(binder, "anim_Widget2", &Hud::anim_Widget2);
  BindField(binder, "animEndCallback", &Hud::animEndCallback);
  BindField(binder, "camera3D", &Hud::camera3D);
  BindField(binder, "cameraUI", &Hud::cameraUI);
  // The strings are the names scripts look up, so renaming a C++ method must leave them as they
  // are.
  binder.Static("New", lua::ComponentConstructor<Hud>())
      .Method("SetAnimParam", &Hud::SetAnimParam)
      .Method("SetAnimParamHasSp", &Hud::SetAnimParamHasSp)
      .Method("SetAnimParam_Skill", &Hud::SetAnimParam_Skill)
      .Method("SetColor", &Hud::SetColor)
      .Method("PlayAnimByWidget", &Hud::PlayAnimByWidget)
      .Method("SetHeroShake", &Hud::SetHeroShake)
      .Method("OnBattleHUDEnd", &Hud::OnBattleHUDEnd)
      .Method("SetCamera", &Hud::SetCamera);
}

}  // namespace orvessa
