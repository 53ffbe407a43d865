#include <cstdint>
#include <string>
#include <tuple>

#include "core/lua/bindings/ScriptLists.h"
#include "overlays/BorderLinesMgr.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// Statics on the class table (the snapped pair reaches the scripts as two results x, y); the
// owners' groups and switches on BorderLinesMgr.Instance. A group reads as an array of its
// existing objects, nil when there is none. The drawing operations stay engine-side.
void RegisterBorderLinesMgr(lua::LuaState& state) {
  using M = BorderLinesMgr;
  lua::ClassBinder<M>(state, "BorderLinesMgr")
      .Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .StaticField("DefualtCheckDistance", [] { return M::DefualtCheckDistance; })
      .StaticField(
          "checkDis", [] { return M::checkDis; }, [](int32_t step) { M::checkDis = step; })
      .StaticField("GridSizeX", [] { return M::GridSizeX; })
      .StaticField("GridSizeY", [] { return M::GridSizeY; })
      .StaticField("GridCoordUnit", [] { return M::GridCoordUnit; })
      .StaticField("PrefabLineTemp", [] { return std::string(M::PrefabLineTemp); })
      .Static("UpdateAllBorder", [](const lua::LuaTable& table) { M::UpdateAllBorder(table); })
      .Static(
          "UpdateBorder",
          [](int64_t propId, const engine::Color& lineColor, const lua::Value& quadColor,
             const lua::LuaTable& cells) { M::UpdateBorder(propId, lineColor, quadColor, cells); })
      .Static("ShowBorder", [](bool show) { M::ShowBorder(show); })
      .Static("GetFixGridPos",
              [](int32_t coordX, int32_t coordY, int32_t range) {
                const auto [x, y] = M::GetFixGridPos(coordX, coordY, range);
                return std::make_tuple(x, y);
              })
      .Method("GetBorderGroup",
              [&state](M& manager, int64_t propId, bool create) -> lua::Value {
                const M::BorderGroup* group = manager.GetBorderGroup(propId, create);
                if (!group) return {};
                return TableOf(state, *group);
              })
      .Method("Clear", &M::Clear)
      .Method("ClearAll", &M::ClearAll)
      .Method("SetLineShow", &M::SetLineShow)
      .Method("SetCanUpdate", &M::SetCanUpdate);
}

}  // namespace orvessa
