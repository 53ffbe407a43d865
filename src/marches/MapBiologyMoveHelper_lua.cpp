/*
 * Exposes the walker component and its path points to Lua. Registration binds both classes to one
 * state; the lambdas given to the binders run later, when a script calls the method. They turn
 * script tables into paths and vectors on the way in, and wrap Lua functions as the C++ handlers
 * that the walker calls back while it moves. Since those handlers refer to the state they were
 * registered with, it has to outlive every walk started through it.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "core/lua/bindings/MathTables.h"
#include "marches/CreatureScriptTables.h"
#include "marches/MapBiologyMoveHelper.h"
#include "marches/MarchesSubsystem.h"
#include "marches/SegmentPointScript.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

// Move points are plain objects the scripts hold.
template <>
struct lua::SharedClass<orvessa::MapBiologyMoveHelper::MovePoint> : std::true_type {};

namespace orvessa::move_helper_binding {

// A path in map coordinates from an array of {x = , y = } points; nil gives none.
MapBiologyData::Path PathFrom(const lua::LuaTable& table) {
  // A null result becomes an empty path, so callers need no null test. Otherwise the path is
  // copied out of the shared object, and the walker doesn't share it with the script.
  const std::shared_ptr<MapBiologyData::Path> path = creature_script_tables::PathOf(table);
  return path ? *path : MapBiologyData::Path();
}

}  // namespace orvessa::move_helper_binding

namespace orvessa {

// MapBiologyMoveHelper.New(obj) adds the component; helper:InitPath(id, pos, path, speed,
// next, over, move) with path an array of {x = , y = } map coordinates and each handler a
// function or nil (next(point), over(), move(realPos, clientPos)); RealPos and ClinetPos read as
// values. MapBiologyMoveHelper.MovePoint.New(), .New(lpos, pos, moveState) or .New(other).
void RegisterMapBiologyMoveHelper(lua::LuaState& state) {
  using H = MapBiologyMoveHelper;
  using P = H::MovePoint;
  using move_helper_binding::PathFrom;

  // The three properties read out copies: changing a component of a vector that was read leaves
  // the point as it was. A script has to assign the whole value back or use a setter.
  lua::SharedClassBinder<P>(state, "MapBiologyMoveHelper.MovePoint")
      .Static(
          "New", [] { return std::make_shared<P>(); },
          [](const engine::Vector2& lpos, const engine::Vector3& pos, bool moveState) {
            // Points are created as shared_ptr because SharedClass is specialised for this type
            // above, which lets a script and C++ hold the same point.
            return std::make_shared<P>(lpos, pos, moveState);
          },
          [](const P& other) { return std::make_shared<P>(other); })
      .Property(
          "lpos", [](const P& point) { return point.lpos; },
          [](P& point, const engine::Vector2& value) { point.lpos = value; })
      .Property(
          "pos", [](const P& point) { return point.pos; },
          [](P& point, const engine::Vector3& value) { point.pos = value; })
      .Property(
          "moveState", [](const P& point) { return point.moveState; },
          [](P& point, bool value) { point.moveState = value; })
      .Method("SetLuaPos", &P::SetLuaPos)
      .Method("SetWorldPos", &P::SetWorldPos)
      .Method("SetMoveState", &P::SetMoveState)
      .Method("ToString", &P::ToString);

  lua::ClassBinder<H>(state, "MapBiologyMoveHelper")
      .Static("New", lua::ComponentConstructor<H>())
      .Method(
          "InitPath",
          [&state](H& helper, int64_t id, const engine::Vector3& currRealPos,
                   const lua::LuaTable& luaPath, float speed, const lua::LuaFunction& nextCallback,
                   const lua::LuaFunction& overCallback, const lua::LuaFunction& moveCallback) {
            // Each handler stays an empty std::function when the script gave none. The walker
            // tests for that before it calls, so wrapping an empty Lua function here would defeat
            // the test.
            H::NextCallback onNext;
            if (!nextCallback.IsEmpty()) {
              // The Lua function is captured by copy because the parameter is gone once InitPath
              // returns, while the handler runs in later ticks. The state is captured by
              // reference, as it is needed to build the vector value.
              onNext = [&state, nextCallback](const engine::Vector3& point) {
                nextCallback.Call({script_tables::Vector3Value(state, point)});
              };
            }
            H::OverCallback onOver;
            if (!overCallback.IsEmpty()) {
              // No state is captured, since this handler passes no arguments.
              onOver = [overCallback] { overCallback.Call({}); };
            }
            H::MoveCallback onMove;
            if (!moveCallback.IsEmpty()) {
              // Runs in each tick that moves the drawn walker, so two script vectors are built
              // every time. The real position goes first.
              onMove = [&state, moveCallback](const engine::Vector3& realPos,
                                              const engine::Vector3& clientPos) {
                moveCallback.Call({script_tables::Vector3Value(state, realPos),
                                   script_tables::Vector3Value(state, clientPos)});
              };
            }
            // The handlers are moved because they aren't used again here; the path is a temporary
            // that lives until the call returns.
            helper.InitPath(id, currRealPos, PathFrom(luaPath), speed, std::move(onNext),
                            std::move(onOver), std::move(onMove));
          })
      // The path argument of the corrections is not used; any table or nil is taken.
      .Method("DoSamePathUpdate",
              [](H& helper, const engine::Vector3& currRealPos, const lua::LuaTable&) {
                // Passing nullptr is fine because DoSamePathUpdate leaves that parameter unnamed
                // and walks the stored points.
                helper.DoSamePathUpdate(currRealPos, nullptr);
              })
      .Method("DoNewPathUpdate",
              [](H& helper, const engine::Vector3& currRealPos, const lua::LuaTable& luaPath) {
                helper.DoNewPathUpdate(currRealPos, PathFrom(luaPath));
              })
      .Method("UpdataPos", [](H& helper, const engine::Vector3& newPos,
                              const lua::LuaTable&) { helper.UpdataPos(newPos, nullptr); })
      .Method("OutOverMove", &H::OutOverMove)
      .Method("OverMove", &H::OverMove)
      .Method("StartPursuit", &H::StartPursuit)
      .Method("OverPursuit", &H::OverPursuit)
      .Method("GetNextRealPosition", &H::GetNextRealPosition)
      .Method("GetNextClientPosition", &H::GetNextClientPosition)
      .Method("GetMoveState", &H::GetMoveState)
      .Property("RealPos", &H::RealPos)
      .Property("ClinetPos", &H::ClinetPos)
      // Three Vector3 tables test in the ground plane (x, z), three Vector2 tables in (x, y).
      .Method("JudgePointOnLineSegment",
              [](const H& helper, const SegmentPoint& p1, const SegmentPoint& p2,
                 const SegmentPoint& pf, float range) {
                // This test has to come before the next one, which would also be true for three
                // Vector3 tables.
                if (p1.hasZ && p2.hasZ && pf.hasZ) {
                  return helper.JudgePointOnLineSegment(p1.point, p2.point, pf.point, range);
                }
                // Only a mixture gets here with a z: two Vector3 tables and one Vector2, for
                // example, throw, while three Vector2 tables go on below.
                if (p1.hasZ || p2.hasZ || pf.hasZ) {
                  throw std::invalid_argument(
                      "bad argument #3 to 'JudgePointOnLineSegment' (three Vector3 or three "
                      "Vector2 expected)");
                }
                // SegmentPoint keeps its point as a Vector3 in both cases, so z is dropped here:
                // (3, 7, 0) becomes (3, 7).
                const auto flat = [](const engine::Vector3& v) {
                  return engine::Vector2(v.x, v.y);
                };
                // The Vector2 arguments select the other overload.
                return helper.JudgePointOnLineSegment(flat(p1.point), flat(p2.point),
                                                      flat(pf.point), range);
              })
      .Method("test", &H::test);
}

}  // namespace orvessa
