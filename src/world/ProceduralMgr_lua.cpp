/*
 * Makes the streaming manager usable from Lua under the name ProceduralMgr. Most entries bind a
 * member function directly, while small lambdas adapt the calls whose script form differs from the
 * C++ one. Forest clearing takes the longest way: a script table is turned into a map from tile
 * position to circles, and the manager then hands those circles to the tiles it holds. The pulse
 * entries bound to setters can be written by scripts, but reading them gives an empty value.
 */
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/MapCoordTable.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

namespace streaming_lua {

// The scripts' form of the forest requests: an array of {x = , y = , circles = {{x = , y = ,
// z = , w = }, ...}} (tile position, then each circle's centre and radius). Entries that are no
// tables are skipped.
std::map<std::pair<int32_t, int32_t>, std::vector<engine::Vector4>> ForestRequests(
    const lua::LuaTable& table) {
  std::map<std::pair<int32_t, int32_t>, std::vector<engine::Vector4>> requests;
  // An invalid table becomes an empty map, for which the manager's loop does nothing.
  if (!table.IsValid()) return requests;
  // Lua arrays start at 1, so the length itself is the last index.
  for (int64_t i = 1; i <= table.Length(); ++i) {
    const lua::Value entry = table.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Table) continue;
    const lua::LuaTable tile = entry.AsTable();
    // Indexing the map creates the tile's list or finds the earlier one, so two entries for tile
    // (2, 3) with one circle each end up as one list of two. A missing x or y counts as 0. The
    // reference stays good because nothing is erased from the map.
    std::vector<engine::Vector4>& circles =
        requests[{tile.TryGet<int32_t>("x", 0), tile.TryGet<int32_t>("y", 0)}];
    const lua::Value list = tile.Get("circles");
    // The tile then keeps an empty list if it had none before, which clears nothing.
    if (list.GetKind() != lua::Value::Kind::Table) continue;
    const lua::LuaTable circleList = list.AsTable();
    for (int64_t j = 1; j <= circleList.Length(); ++j) {
      const lua::Value circle = circleList.Get(j);
      if (circle.GetKind() != lua::Value::Kind::Table) continue;
      const lua::LuaTable c = circle.AsTable();
      // A missing field reads as 0. With w at 0 a piece can still be cleared, because its own half
      // extents count in the test.
      circles.emplace_back(c.TryGet<float>("x", 0.0f), c.TryGet<float>("y", 0.0f),
                           c.TryGet<float>("z", 0.0f), c.TryGet<float>("w", 0.0f));
    }
  }
  return requests;
}

}  // namespace streaming_lua

void RegisterProceduralMgr(lua::LuaState& state) {
  using M = ProceduralMgr;
  // GetTileObjectChanged hands out a shared pointer, which needs the SharedClass declaration of
  // the tile from ProceduralScriptClasses.h in view here.
  lua::ClassBinder<M>(state, "ProceduralMgr")
      .Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .StaticField(
          "PulseRefreshVisiable", [] { return lua::Value(); }, &M::SetPulseRefreshVisiable)
      .Static("ConvertWorld2GridCoord", &M::ConvertWorld2GridCoord)
      .Property("IsLocked", &M::IsLocked)
      .Property("GenQueueCount", &M::GenQueueCount)
      .Property("FoucusCityID", &M::FoucusCityID)
      .Property(
          "PulseUpdateCityBuild", [](const M& self) { return self.PulseUpdateCityBuild; },
          [](M& self, bool pulse) { self.PulseUpdateCityBuild = pulse; })
      .Property(
          "PulseUpdate", [](const M&) { return lua::Value(); }, &M::SetPulseUpdate)
      .Property(
          "PulseViewTileUpdate", [](const M&) { return lua::Value(); }, &M::SetPulseViewTileUpdate)
      .Method("IsTileLoaded", &M::IsTileLoaded)
      .Method("GetTileObjectChanged", &M::GetTileObjectChanged)
      .Method("PrefabTileLod12", &M::PrefabTileLod12)
      .Method("PrefabTileLod34", &M::PrefabTileLod34)
      .Method("GenerateSimple", &M::GenerateSimple)
      .Method("EnableViewUpdate", &M::EnableViewUpdate)
      .Method("EnableForceGenerate", &M::EnableForceGenerate)
      .Method("UpdateViewForce", &M::UpdateViewForce)
      .Method("UpdateProcedural", &M::UpdateProcedural)
      .Method("RefreshCenterPos", &M::RefreshCenterPos)
      .Method("RefreshUpdateTileFlag", &M::RefreshUpdateTileFlag)
      .Method("HandlehActivedTile", &M::HandlehActivedTile)
      .Method("HandlehRemovedTile", &M::HandlehRemovedTile)
      .Method(
          "UpdateForest",
          [](M& self, const lua::LuaTable& requests) {
            // The table is converted in full before the manager runs, so no tile is touched while
            // script data is still being read.
            self.UpdateForest(streaming_lua::ForestRequests(requests));
          },
          [](M& self, const engine::Vector3& pos, float distance) {
            self.UpdateForest(pos, distance);
          })
      .Method("ResetFocusCity", &M::ResetFocusCity)
      .Method("Reset", &M::Reset)
      .Method("ReloadMap", &M::ReloadMap)
      .Method("PreloadStartTiles", &M::PreloadStartTiles)
      // The view centre as two numbers (x, z), the form GetViewCenter gives it.
      .Method("UpdateViewPosition",
              [](M& self, float x, float z) { self.UpdateViewPosition(engine::Vector2(x, z)); })
      .Method("UpdateSightDistance", &M::UpdateSightDistance)
      .Method("ShowGroundTileDetail", &M::ShowGroundTileDetail)
      .Method("ShowAll", &M::ShowAll)
      .Method("ShowTerrain", &M::ShowTerrain)
      .Method("PrintObjectState", &M::PrintObjectState)
      .Method("PrintTitleState", &M::PrintTitleState);
}

}  // namespace orvessa
