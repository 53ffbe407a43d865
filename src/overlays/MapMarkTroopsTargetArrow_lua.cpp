/*
 * Exposes the arrow mark to Lua with a constructor, its show and fade calls, the arrow list and
 * both timing fields. The list goes through a pair of conversion functions, while the two floats
 * are bound straight to their members.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "overlays/MapMarkTroopsTargetArrow.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// The arrows read as an array of their present transforms and are assigned whole.
void RegisterMapMarkTroopsTargetArrow(lua::LuaState& state) {
  using M = MapMarkTroopsTargetArrow;
  lua::ClassBinder<M> binder(state, "MapMarkTroopsTargetArrow");
  binder.Static("New", lua::ComponentConstructor<M>())
      .Method("ShowEndPointArrow", &M::ShowEndPointArrow)
      .Method("FadeOut", &M::FadeOut)
      .Property(
          "arrows", [&state](const M& mark) { return TableOf(state, mark.arrows); },
          [](M& mark, const lua::LuaTable& arrows) {
            mark.arrows = RefsOf<engine::Transform>(arrows, "MapMarkTroopsTargetArrow.arrows");
          });
  BindField(binder, "m_timer", &M::m_timer);
  // A script that wants another show time has to write it after the mark is enabled, because
  // OnEnable puts 3 seconds back.
  BindField(binder, "m_displayTime", &M::m_displayTime);
}

}  // namespace orvessa
