/*
 * Makes the empty-land selection usable from Lua, with its animation, colour and scale calls as
 * methods and its parts and numbers as fields. Scripts look members up by the strings given here,
 * so these have to stay the same when a C++ member is renamed.
 */
#include "overlays/MapSelectEmptyLand.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterMapSelectEmptyLand(lua::LuaState& state) {
  using M = MapSelectEmptyLand;
  lua::ClassBinder<M> binder(state, "MapSelectEmptyLand");
  binder.Static("New", lua::ComponentConstructor<M>())
      .Method("DoAnim", &M::DoAnim)
      .Method("DoAnimOff", &M::DoAnimOff)
      .Method("Hide", &M::Hide)
      .Method("SetColor", &M::SetColor)
      .Method("GetScale", &M::GetScale)
      .Method("SetBaseDist", &M::SetBaseDist)
      .Method("GetMinScale", &M::GetMinScale)
      .Method("UpdateLod", &M::UpdateLod)
      .Method("OnAnimOver", &M::OnAnimOver);
  // OnEnable searches for the circle only when it is empty, so one assigned before enabling is
  // kept.
  BindField(binder, "circle", &M::circle);
  BindField(binder, "c1", &M::c1);
  BindField(binder, "c2", &M::c2);
  BindField(binder, "c3", &M::c3);
  BindField(binder, "a1", &M::a1);
  BindField(binder, "Anim_Widget_On", &M::Anim_Widget_On);
  BindField(binder, "Anim_Widget_Arrow", &M::Anim_Widget_Arrow);
  BindField(binder, "Anim_Widget_Off", &M::Anim_Widget_Off);
  BindField(binder, "baseDist", &M::baseDist);
  // Read on each fixed step, so a new value changes the turning at once and a negative one
  // reverses it.
  BindField(binder, "rotateValue", &M::rotateValue);
}

}  // namespace orvessa
