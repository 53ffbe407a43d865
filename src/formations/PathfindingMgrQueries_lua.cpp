#include <cstdint>
#include <vector>

#include "core/lua/bindings/ScriptLists.h"
#include "formations/FormationsSubsystem.h"
#include "formations/PathfindingMgr.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The manager's path-finding queries on its class table: `LoadNavGraph(graphData)` (a
// TextAsset or nil; its two failures are script errors), `SetPreviewPathSearchParams(table)`,
// `GetPreviewPath(wsp, wep, fn)`, `GetRandomPath(wsp, min, max, spread, fn)`,
// `GetRandomPathMultiple(wsp, min, max, spread, count, fn)` (fn hears a list of Vector3 tables,
// or a list of such lists), `GetRandomPoints(wsp, min, max, count, fn)` and
// `GetRandomPointsByDis(wsp, minDis, min, max, count, fn)` (a list of Vector3 tables, also
// handed to fn when given).
void RegisterPathfindingMgrQueries(lua::LuaState& state) {
  using M = PathfindingMgr;
  lua::ClassBinder<PathfindingMgr>(state, "PathfindingMgr")
      .Static("LoadNavGraph",
              [](const engine::Ref<engine::TextAsset>& graphData) {
                PathfindingMgr::LoadNavGraph(graphData.Get());
              })
      .Static("SetPreviewPathSearchParams", &M::SetPreviewPathSearchParams)
      .Static("GetPreviewPath", &M::GetPreviewPath)
      .Static("GetRandomPath", &M::GetRandomPath)
      .Static("GetRandomPathMultiple", &M::GetRandomPathMultiple)
      .Static("GetRandomPoints",
              [&state](const engine::Vector3& wsp, int32_t minSearchLength, int32_t maxSearchLength,
                       int32_t searchPointCount, const lua::LuaFunction& luaFunction) {
                return Vector3sTable(state,
                                     M::GetRandomPoints(wsp, minSearchLength, maxSearchLength,
                                                        searchPointCount, luaFunction));
              })
      .Static("GetRandomPointsByDis",
              [&state](const engine::Vector3& wsp, float minDis, int32_t minSearchLength,
                       int32_t maxSearchLength, int32_t searchPointCount,
                       const lua::LuaFunction& luaFunction) {
                return Vector3sTable(
                    state, M::GetRandomPointsByDis(wsp, minDis, minSearchLength, maxSearchLength,
                                                   searchPointCount, luaFunction));
              });
}

}  // namespace orvessa
