// The march registry's script binding: creation and the updates, removal, the streaming, zoom
// and sight relays, the lookups and the commands, in their script form (statics on the class
// table, the rest on TroopsMgr.Instance with ':').
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsItem_lua.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsMgrBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace troops_registry_binding {

// A list of world points as an array of Vector3 tables; nil for none.
lua::Value PointsValue(lua::LuaState& state,
                       const std::optional<std::vector<engine::Vector3>>& points) {
  // None and empty stay apart: a missing optional becomes nil, while a list that is present but
  // holds no points still goes through Vector3sTable. Scripts that test the result for nil
  // therefore test whether there was a list, not how long it is.
  if (!points) return lua::Value();
  // The table is built from the native points on each call, so what a script writes into it does
  // not reach the vector it came from.
  return lua::Value(Vector3sTable(state, *points));
}

}  // namespace troops_registry_binding

// Member pointers are bound directly where the signature already suits the scripts. Lambdas step
// in where it does not: GetTroopsObj and SetTroopsColor are overloaded, so a bare member pointer
// would be ambiguous, and SetTroopsColor registers both its relation form and its colour form
// under one name. Two lambdas keep `state` by reference and run long after this function has
// returned, so the LuaState must outlive the bindings made here.
void BindTroopsMgrRegistry(TroopsMgrBinder& binder, lua::LuaState& state) {
  using M = TroopsMgr;
  using troops_registry_binding::PointsValue;
  // Creation, updates and removal.
  binder.Static("CreateTroops", &M::CreateTroops)
      .Method("AddTroops", &M::AddTroops)
      .Static("UpdateTroopsData", &M::UpdateTroopsData)
      .Method("UpdateTroops", &M::UpdateTroops)
      .Static("UpdateTroopsSoldierData", &M::UpdateTroopsSoldierData)
      .Static("SetTroopsStatus", &M::SetTroopsStatus)
      .Static("TestFormation", &M::TestFormation)
      .Static("DestroyTroops", &M::DestroyTroops)
      .Method("RemoveTroops", &M::RemoveTroops)
      .Method("RemoveFromDict", &M::RemoveFromDict)
      .Method("DelayShiftDestroy", &M::DelayShiftDestroy)
      .Method("CheckRrecover", &M::CheckRrecover);
  // Streaming, zoom and sight.
  binder.Method("RefreshTile", &M::RefreshTile)
      .Method("CheckPointInRect",
              [](const M& manager, const std::shared_ptr<TroopsItem>& troops) {
                // The manager takes a raw pointer, and the shared_ptr parameter keeps the march
                // alive until the call returns. An empty pointer reaches the manager as null.
                return manager.CheckPointInRect(troops.get());
              })
      .Static("SetOnRefreshTileToLua", &M::SetOnRefreshTileToLua)
      .Method("OnLodChanged", &M::OnLodChanged)
      .Method("OnSightDistanceChanged", &M::OnSightDistanceChanged)
      .Static("CheckTroopsInSight", &M::CheckTroopsInSight)
      .Static("CheckTroopsInSightById", &M::CheckTroopsInSightById)
      .Static("DoMoveCheckTroopsInSight", &M::DoMoveCheckTroopsInSight);
  // Lookups. The pool's GetTroopsObj() (a new root copy) stays on the manager; the class table's
  // GetTroopsObj(id) is the march's root object.
  binder.Method("GetTroops", &M::GetTroops)
      .Static("IsExist", &M::IsExist)
      .Property("Children", [](const M& manager) { return manager.Children(); })
      .Static("GetTroop", &M::GetTroop)
      .Static("GetTroopsObj", [](int64_t id) { return M::GetTroopsObj(id); })
      .Method("GetTroopsPath",
              [&state](const M& manager, int64_t id) {
                // The optional returned by GetTroopsPath is a temporary that lives until the end
                // of this statement, long enough for PointsValue to copy its points into the
                // script table. A lookup that yields no path reaches the script as nil.
                return PointsValue(state, manager.GetTroopsPath(id));
              })
      .Method("GetTroopsPosition", &M::GetTroopsPosition)
      .Static("GetTroopsWorldPosition", &M::GetTroopsWorldPosition)
      .Static("GetTroopsWorldPositionBase", &M::GetTroopsWorldPositionBase)
      .Static("SetTroopsWorldPositionBase", &M::SetTroopsWorldPositionBase)
      .Static("GetTroopsGridPosition", &M::GetTroopsGridPosition)
      .Static("GetGridPositionByWorldPosition", &M::GetGridPositionByWorldPosition)
      .Static("GetWorldPositionByGridPosition", &M::GetWorldPositionByGridPosition)
      .Method("GetTroopsAndMonsterWorldPosition", &M::GetTroopsAndMonsterWorldPosition)
      .Static("GetTroopsDirection", &M::GetTroopsDirection)
      .Static("GetTroopsRowNum", &M::GetTroopsRowNum)
      .Static("GetTroopsDisplayRow", &M::GetTroopsDisplayRow)
      .Method("IsUserTroops", &M::IsUserTroops)
      .Method("PathLuaToVec3", [&state](const M& manager, const lua::LuaTable& luaTable) {
        // A round trip: the script's table is read into native vectors and handed back as a new
        // array of Vector3 tables. When PathLuaToVec3 yields nothing, the script gets nil instead
        // of an empty array.
        return PointsValue(state, manager.PathLuaToVec3(luaTable));
      });
  // Commands.
  binder.Static("AdvanceMove", &M::AdvanceMove)
      .Static("ClearPath", &M::ClearPath)
      .Static("Stationed", &M::Stationed)
      .Static("Attack", &M::Attack)
      .Static(
          "SetTroopsColor", [](int64_t id, int32_t relation) { M::SetTroopsColor(id, relation); },
          [](int64_t id, const engine::Color& color) { M::SetTroopsColor(id, color); })
      .Static("SetKingdomBuffEffectActive", &M::SetKingdomBuffEffectActive)
      .Static("TroopsToward", &M::TroopsToward)
      .Static("ClickTroops", &M::ClickTroops)
      .Static("SwithShadowMode", &M::SwithShadowMode)
      .Method("ResetAllTroopsFormation", &M::ResetAllTroopsFormation)
      .Method("ShowAll", &M::ShowAll)
      .Method("InvokeStartCoroutine", &M::InvokeStartCoroutine);
}

}  // namespace orvessa
