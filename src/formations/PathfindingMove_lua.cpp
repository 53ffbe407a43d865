/*
 * Exposes the path agent to Lua by filling one class binder on the given state. Most entries
 * forward straight to the C++ member. The others convert first: script functions become C++
 * receivers before a search starts, result tables become path results before a receiver method
 * runs, and the gathered paths become a table when they are read.
 */
#include <cstdint>

#include "formations/FormationsSubsystem.h"
#include "formations/PathLists_lua.h"
#include "formations/PathfindingMove.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// `PathfindingMove`: the searches with ':' (`GetPreviewPath(wsp, wep, fn)`, `GetRandomPath(wsp,
// length, spread, fn)`, `GetRandomPathMultiple(wsp, length, spread, count, fn)`,
// `OnClickMap(point)`), the receivers taking a result table {error, errorLog, vectorPath},
// `FeetPosition()`, the field `m_targetPos` and the read-only values `CurrentWaypoint`,
// `NextWaypointDistance`, `maxCount`, `currCount` and `mpList` (a list of paths).
void RegisterPathfindingMove(lua::LuaState& state) {
  using Move = PathfindingMove;
  namespace lists = path_lists;
  lua::ClassBinder<Move> binder(state, "PathfindingMove");
  BindField(binder, "m_targetPos", &Move::m_targetPos);
  // The properties are given only a getter, so they offer scripts no way to assign them. The
  // `mpList` getter holds `state` by reference, so that LuaState object has to outlive the
  // registered class.
  binder.Static("New", lua::ComponentConstructor<Move>())
      .Property("CurrentWaypoint", &Move::CurrentWaypoint)
      .Property("NextWaypointDistance", &Move::NextWaypointDistance)
      .Property("maxCount", &Move::maxCount)
      .Property("currCount", &Move::currCount)
      .Property(
          "mpList",
          [&state](const Move& move) { return lists::PathsTable(state.Raw(), move.mpList()); })
      .Method("FeetPosition", &Move::FeetPosition)
      .Method("GetPreviewPath",
              [](Move& move, const engine::Vector3& wsp, const engine::Vector3& wep,
                 const lua::LuaFunction& callback) {
                // The path arrives in a later frame, after this call has returned, so the move
                // gets a receiver built from the function and not the reference itself.
                move.GetPreviewPath(wsp, wep, lists::PathReceiverOf(callback));
              })
      .Method("GetRandomPath",
              [](Move& move, const engine::Vector3& wsp, int32_t searchLength, int32_t spread,
                 const lua::LuaFunction& callback) {
                move.GetRandomPath(wsp, searchLength, spread, lists::PathReceiverOf(callback));
              })
      .Method("GetRandomPathMultiple",
              [](Move& move, const engine::Vector3& wsp, int32_t searchLength, int32_t spread,
                 int32_t multipleCount, const lua::LuaFunction& action) {
                // A run reports a list of paths in one call, hence the other adapter than for the
                // single searches.
                move.GetRandomPathMultiple(wsp, searchLength, spread, multipleCount,
                                           lists::PathsReceiverOf(action));
              })
      .Method("OnClickMap", &Move::OnClickMap)
      .Method(
          "OnPathDelegate",
          [](Move& move, const lua::LuaTable& p) { move.OnPathDelegate(lists::PathResultOf(p)); })
      .Method("OnPathDelegateMultiple",
              [](Move& move, const lua::LuaTable& p) {
                // Lets a script feed a result into the run by hand, through the same conversion as
                // the single receiver.
                move.OnPathDelegateMultiple(lists::PathResultOf(p));
              })
      .Method("OnPathComplete", [](Move& move, const lua::LuaTable& p) {
        move.OnPathComplete(lists::PathResultOf(p));
      });
}

}  // namespace orvessa
