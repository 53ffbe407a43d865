/*
 * Registers the march walking helpers for scripts and converts between script tables and C++
 * values at the border. World points cross as arrays of vector tables, read into a std::vector
 * before a call and written to a new table after it, so a script and the helper do not work on the
 * same list. The one change that travels back is the moved start of a two-point path, which is
 * copied into the caller's table explicitly. Script callbacks are wrapped in a std::function only
 * when one was given, because the helper tests its callback before calling it.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "marches/MapBiologyBindings.h"
#include "marches/MarchesSubsystem.h"
#include "marches/SegmentPointScript.h"
#include "marches/TroopsData_lua.h"
#include "marches/TroopsRunningHelper.h"
#include "marches/TroopsUnit.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTroopsRunningHelper(lua::LuaState& state) {
  // The getters of the static fields return copies. Changing a component of a vector that a script
  // has read leaves the C++ field as it was; assigning the whole field goes through the setter.
  lua::ClassBinder<>(state, "TroopsRunningHelper")
      .StaticField(
          "attackOneVec3", [] { return TroopsRunningHelper::attackOneVec3; },
          [](const engine::Vector3& value) { TroopsRunningHelper::attackOneVec3 = value; })
      .StaticField(
          "tempFNormVector3", [] { return TroopsRunningHelper::tempFNormVector3; },
          [](const engine::Vector3& value) { TroopsRunningHelper::tempFNormVector3 = value; })
      .StaticField(
          "tempBattlePositionOffest", [] { return TroopsRunningHelper::tempBattlePositionOffest; },
          [](const engine::Vector3& value) {
            TroopsRunningHelper::tempBattlePositionOffest = value;
          })
      // A creature's current position against server time and the rest of its path, as an
      // array of world points (empty when it cannot or need not move; nil: empty). Otherwise the
      // re-anchored path as a new array; a two-point path whose start moves to the position has
      // its first entry replaced in the caller's table too.
      .Static(
          "CorrectionPoints",
          [&state](const std::shared_ptr<MapBiology>& mapBiology) {
            return Vector3sTable(state, TroopsRunningHelper::CorrectionPoints(mapBiology.get()));
          },
          [&state](const lua::LuaTable& pathPoints, const engine::Vector3& currPosition,
                   const lua::LuaFunction& callback, std::optional<bool> isExecuteMove,
                   std::optional<bool> isDebug) {
            std::vector<engine::Vector3> path = Vector3sOf(pathPoints, 1, "CorrectionPoints");
            // The start is copied before the call because the helper may overwrite `path.front()`;
            // the comparison afterwards needs the old value, and an empty path has none.
            const std::optional<engine::Vector3> start =
                path.empty() ? std::nullopt : std::optional(path.front());
            TroopsRunningHelper::PositionCallback onStart;
            if (!callback.IsEmpty()) {
              // The function is captured by value and `state` by reference; the helper calls back
              // before it returns, so both are still there.
              onStart = [&state, callback](const engine::Vector3& position) {
                callback.Call({script_tables::Vector3Value(state, position)});
              };
            }
            const std::vector<engine::Vector3> result = TroopsRunningHelper::CorrectionPoints(
                pathPoints.IsEmpty() ? nullptr : &path, currPosition, onStart,
                isExecuteMove.value_or(false), isDebug.value_or(false));
            // The helper does not change the length of the path, so `front()` exists whenever
            // `start` does. Script arrays count from 1, so C++ index 0 is written to entry 1.
            if (start && !path.front().Equals(*start)) {
              pathPoints.Set(1, script_tables::Vector3Value(state, path.front()));
            }
            return Vector3sTable(state, result);
          })
      // The same answer for a creature by the distance budget along the segments.
      .Static("CorrectionPointsOld",
              [&state](const std::shared_ptr<MapBiology>& mapBiology) {
                return Vector3sTable(state,
                                     TroopsRunningHelper::CorrectionPointsOld(mapBiology.get()));
              })
      .Static("CalculateCurrPosition",
              [&state](const lua::LuaTable& serverPoints, const lua::LuaFunction& action,
                       int32_t paramX, int32_t paramZ, int32_t x, int32_t z) {
                // These points are not written back to the script's table, and the helper hands
                // the remaining path to `action` instead of returning it.
                const std::vector<engine::Vector3> points =
                    Vector3sOf(serverPoints, 1, "CalculateCurrPosition");
                TroopsRunningHelper::PathCallback onPosition;
                if (!action.IsEmpty()) {
                  onPosition = [&state, action](const engine::Vector3& position,
                                                const std::vector<engine::Vector3>& path) {
                    action.Call(
                        {script_tables::Vector3Value(state, position), Vector3sTable(state, path)});
                  };
                }
                TroopsRunningHelper::CalculateCurrPosition(
                    serverPoints.IsEmpty() ? nullptr : &points, onPosition, paramX, paramZ, x, z);
              })
      // Three Vector3 tables test in the ground plane (x, z), three Vector2 tables in (x, y).
      .Static(
          "JudgePointOnLineSegment",
          [](const SegmentPoint& p1, const SegmentPoint& p2, const SegmentPoint& pf, float range) {
            // The order of the tests matters: three points with z choose the ground plane, a mix
            // is refused, and only three without z reach the flat test. A mix has no common plane,
            // since the second axis is z in one test and y in the other.
            if (p1.hasZ && p2.hasZ && pf.hasZ) {
              return TroopsRunningHelper::JudgePointOnLineSegment(p1.point, p2.point, pf.point,
                                                                  range);
            }
            if (p1.hasZ || p2.hasZ || pf.hasZ) {
              throw std::invalid_argument(
                  "bad argument #3 to 'JudgePointOnLineSegment' (three Vector3 or three "
                  "Vector2 expected)");
            }
            const auto flat = [](const engine::Vector3& v) { return engine::Vector2(v.x, v.y); };
            return TroopsRunningHelper::JudgePointOnLineSegment(flat(p1.point), flat(p2.point),
                                                                flat(pf.point), range);
          })
      .Static("GetAngleByVec3", &TroopsRunningHelper::GetAngleByVec3)
      .Static("GetFNorm", &TroopsRunningHelper::GetFNorm)
      // A drawn unit crosses as its component; march data as the shared record.
      .Static("GetFormationPositionNew", &TroopsRunningHelper::GetFormationPositionNew)
      .Static(
          "GetFormationPosition",
          [](const std::shared_ptr<TroopsData>& td, TroopsUnit* tu, int32_t columnNum) {
            // The two forms differ in their first argument, march data here and a heading in
            // degrees below; this one takes the direction and the boss count from the data.
            return TroopsRunningHelper::GetFormationPosition(td.get(), tu, columnNum);
          },
          [](float dire, TroopsUnit* tu, int32_t bossCount, int32_t columnNum) {
            return TroopsRunningHelper::GetFormationPosition(dire, tu, bossCount, columnNum);
          });
}

}  // namespace orvessa
