/*
 * Registers the selection circle with Lua: its constructor, its methods and its public state.
 * Scripts normally open it with DoAnim and close it with Hide, while the bound fields give direct
 * access to the values those two manage. The stored hide callback is private and is not bound.
 */
#include <memory>

#include "core/lua/bindings/CurveTypes.h"
#include "overlays/MapMarkSelect.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// Fields as values; Hide takes a Lua function (or nil) as its callback.
void RegisterMapMarkSelect(lua::LuaState& state) {
  using M = MapMarkSelect;
  using Curve = std::shared_ptr<engine::AnimationCurve>;
  lua::ClassBinder<M> binder(state, "MapMarkSelect");
  binder.Static("New", lua::ComponentConstructor<M>())
      .Method("DoAnim", &M::DoAnim)
      .Method("DoAnimOff", &M::DoAnimOff)
      .Method("DoFollow", &M::DoFollow)
      .Method("Hide", &M::Hide)
      .Method("SetColor", &M::SetColor)
      .Method("GetScale", &M::GetScale)
      .Method("SetBaseDist", &M::SetBaseDist)
      .Method("GetMinScale", &M::GetMinScale)
      .Method("UpdateLod", &M::UpdateLod)
      .Method("OnAnimOver", &M::OnAnimOver)
      .Property(
          "m_curve", [](const M& mark) { return mark.m_curve; },
          [](M& mark, const Curve& curve) { mark.m_curve = curve; });
  BindField(binder, "circle", &M::circle);
  BindField(binder, "c1", &M::c1);
  BindField(binder, "c2", &M::c2);
  BindField(binder, "Anim_Widget_On", &M::Anim_Widget_On);
  BindField(binder, "Anim_Widget_Off", &M::Anim_Widget_Off);
  BindField(binder, "baseDist", &M::baseDist);
  // Writing the diameter, relation or drawing order changes the stored value alone; DoAnim is what
  // applies them to the circle, and it takes them from its arguments.
  BindField(binder, "cfgDiameter", &M::cfgDiameter);
  BindField(binder, "relation", &M::relation);
  BindField(binder, "rotateValue", &M::rotateValue);
  BindField(binder, "sortingOrder", &M::sortingOrder);
  BindField(binder, "bOff", &M::bOff);
  BindField(binder, "offTimer", &M::offTimer);
  // The limit is read on each physics step, so a new value also affects a hide already running.
  BindField(binder, "offTimeLimit", &M::offTimeLimit);
  BindField(binder, "followObj", &M::followObj);
}

}  // namespace orvessa
