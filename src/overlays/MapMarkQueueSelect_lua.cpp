/*
 * Registers the queue selection mark with Lua: a constructor, its methods and its fields,
 * including the running state. Fields are bound next to the setters, so a script can reach the
 * same values by either way.
 */
#include <memory>

#include "core/lua/bindings/CurveTypes.h"
#include "overlays/MapMarkQueueSelect.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterMapMarkQueueSelect(lua::LuaState& state) {
  using M = MapMarkQueueSelect;
  using Curve = std::shared_ptr<engine::AnimationCurve>;
  lua::ClassBinder<M> binder(state, "MapMarkQueueSelect");
  binder.Static("New", lua::ComponentConstructor<M>())
      .Method("SetUpDownParam", &M::SetUpDownParam)
      .Method("SetRotateParam", &M::SetRotateParam)
      .Method("SetShowTime", &M::SetShowTime)
      .Method("Hide", &M::Hide)
      .Method("UpdateLod", &M::UpdateLod)
      .Property(
          "m_curve", [](const M& mark) { return mark.m_curve; },
          [](M& mark, const Curve& curve) { mark.m_curve = curve; });
  BindField(binder, "m_tran", &M::m_tran);
  // Enabling the mark overwrites the direction, tracked height, timer, display time and hidden
  // flag, so values written to them before that are lost.
  BindField(binder, "m_direFlag", &M::m_direFlag);
  BindField(binder, "m_upDowmSpeed", &M::m_upDowmSpeed);
  // As fields the bounds take fractions, whereas SetUpDownParam accepts whole numbers only.
  BindField(binder, "m_minY", &M::m_minY);
  BindField(binder, "m_maxY", &M::m_maxY);
  BindField(binder, "m_rotateSpeed", &M::m_rotateSpeed);
  BindField(binder, "m_tempVec3", &M::m_tempVec3);
  BindField(binder, "m_timer", &M::m_timer);
  BindField(binder, "m_displayTime", &M::m_displayTime);
  BindField(binder, "m_bIsFadeOut", &M::m_bIsFadeOut);
}

}  // namespace orvessa
