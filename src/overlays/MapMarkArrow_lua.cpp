/*
 * Opens the arrow to Lua, its running state included, so scripts can set the show time, end the
 * showing early or give it another curve.
 */
#include <memory>

#include "core/lua/bindings/CurveTypes.h"
#include "overlays/MapMarkArrow.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterMapMarkArrow(lua::LuaState& state) {
  using M = MapMarkArrow;
  using Curve = std::shared_ptr<engine::AnimationCurve>;
  lua::ClassBinder<M> binder(state, "MapMarkArrow");
  // `m_curve` crosses as the shared pointer, so a script that reads it holds the same curve as the
  // mark, not a copy.
  binder.Static("New", lua::ComponentConstructor<M>())
      .Method("SetUpDownParam", &M::SetUpDownParam)
      .Method("SetRotateParam", &M::SetRotateParam)
      .Method("SetShowTime", &M::SetShowTime)
      .Method("FadeOut", &M::FadeOut)
      .Method("UpdateLod", &M::UpdateLod)
      .Property(
          "m_curve", [](const M& mark) { return mark.m_curve; },
          [](M& mark, const Curve& curve) { mark.m_curve = curve; });
  BindField(binder, "m_tran", &M::m_tran);
  BindField(binder, "m_upDowmSpeed", &M::m_upDowmSpeed);
  // SetUpDownParam takes whole numbers for this pair, while assigning the fields directly keeps
  // fractions such as the default 1.5.
  BindField(binder, "m_minY", &M::m_minY);
  BindField(binder, "m_maxY", &M::m_maxY);
  BindField(binder, "m_rotateSpeed", &M::m_rotateSpeed);
  BindField(binder, "m_tempVec3", &M::m_tempVec3);
  // OnTick compares this with `m_displayTime`: setting it to 0 during a showing grants the full
  // time again, and setting it to `m_displayTime` or more ends the showing at the next tick.
  BindField(binder, "m_timer", &M::m_timer);
  BindField(binder, "m_displayTime", &M::m_displayTime);
}

}  // namespace orvessa
