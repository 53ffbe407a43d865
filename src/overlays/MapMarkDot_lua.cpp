/*
 * Makes MapMarkDot available to Lua scripts: construction, three calls and four fields, the curve
 * through hand-written accessors and the rest through BindField.
 */
#include <memory>

#include "core/lua/bindings/CurveTypes.h"
#include "overlays/MapMarkDot.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterMapMarkDot(lua::LuaState& state) {
  using M = MapMarkDot;
  using Curve = std::shared_ptr<engine::AnimationCurve>;
  // Kept in a variable, since BindField below adds further fields to the same binder after the
  // chained calls end.
  lua::ClassBinder<M> binder(state, "MapMarkDot");
  binder.Static("New", lua::ComponentConstructor<M>())
      .Method("SetShowTime", &M::SetShowTime)
      .Method("FadeOut", &M::FadeOut)
      .Method("UpdateLod", &M::UpdateLod)
      .Property(
          "m_curve", [](const M& mark) { return mark.m_curve; },
          [](M& mark, const Curve& curve) { mark.m_curve = curve; });
  BindField(binder, "m_tran", &M::m_tran);
  BindField(binder, "m_timer", &M::m_timer);
  BindField(binder, "m_displayTime", &M::m_displayTime);
}

}  // namespace orvessa
