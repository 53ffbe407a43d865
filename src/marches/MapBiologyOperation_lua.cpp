/*
 * Exposes the mover to Lua through one class binder, which is filled in turn with fields, walks
 * and queries. Script functions become native handlers and script tables become paths or point
 * lists before the mover is called; point lists go back as tables. Handlers set as properties pass
 * through the mover's own replacement step, while plain fields are written directly with no
 * further effect at that moment. The lambdas that build tables or functions hold the Lua state by
 * reference, so it has to outlive the bindings.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "marches/CreatureScriptTables.h"
#include "marches/MapBiologyMoveHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/MarchesSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/FunctionHandle.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// How the scripts reach the mover: handlers assigned from a script replace the held ones the
// way the mover's own starts do, so a handler that a script replaces while it runs lives on
// until its call returns.
struct MapBiologyOperationBinding {
  using Op = MapBiologyOperation;

  // The slot is a member pointer, so one function serves both point handlers; the overload below
  // does the same for the handler that takes a flag.
  static void SetHandler(Op& op, Op::PointHandler Op::*slot, Op::PointHandler handler) {
    op.ReplaceHandler(op.*slot, std::move(handler));
  }
  static void SetHandler(Op& op, Op::FlagHandler Op::*slot, Op::FlagHandler handler) {
    op.ReplaceHandler(op.*slot, std::move(handler));
  }
};

namespace mover_binding {

using Op = MapBiologyOperation;

// A script handler of a point: f(point) with the point as a Vector3 table.
Op::PointHandler PointHandlerOf(const lua::LuaFunction& function) {
  // An empty function must give an empty handler, not a lambda that calls nothing: StartPath and
  // WalkStep test the handler itself to decide what to keep or report.
  if (function.IsEmpty()) return nullptr;
  // The function handle is captured by copy, since the handler is held long after the binding call
  // has returned.
  return [function](const engine::Vector3& point) {
    // The state is looked up at each call, not captured; while there is none, the event is
    // dropped.
    if (lua::LuaState* host = ToolkitLuaState()) {
      function.Call({script_tables::Vector3Value(*host, point)});
    }
  };
}

Op::FlagHandler FlagHandlerOf(const lua::LuaFunction& function) {
  return lua::ToDelegate<void(bool)>(function);
}

// A held handler read by a script: a function that calls it, or nil.
template <class Handler>
lua::Value HandlerFunction(lua::LuaState& state, const char* name, const Handler& handler) {
  if (!handler) return {};
  return lua::Value(lua::MakeLuaFunction(state, name, handler));
}

// A server path given by a script (an array of {x = , y = }), or none for nil.
std::shared_ptr<MapBiologyData::Path> ServerPathOf(const lua::LuaTable& table) {
  // The mover takes a raw pointer to the path, so a caller has to keep this shared pointer in a
  // local until the mover's call returns.
  return creature_script_tables::PathOf(table);
}

template <class T>
void BindField(lua::ClassBinder<Op>& binder, const char* name, T Op::*field) {
  binder.Property(
      name, [field](const Op& op) { return op.*field; },
      [field](Op& op, T value) { op.*field = value; });
}

// Handler is deduced from both the slot and the converter, so pairing a point slot with the flag
// converter does not compile. The name is kept as a bare pointer and has to outlive the binding,
// as a string literal does.
template <class Handler>
void BindHandler(lua::ClassBinder<Op>& binder, lua::LuaState& state, const char* name,
                 Handler Op::*slot, Handler (*handlerOf)(const lua::LuaFunction&)) {
  binder.Property(
      name, [&state, name, slot](const Op& op) { return HandlerFunction(state, name, op.*slot); },
      [slot, handlerOf](Op& op, const lua::LuaFunction& function) {
        MapBiologyOperationBinding::SetHandler(op, slot, handlerOf(function));
      });
}

void BindFields(lua::ClassBinder<Op>& binder, lua::LuaState& state) {
  binder
      .Property(
          "mapBiologyMoveHelper", [](const Op& op) { return op.mapBiologyMoveHelper.Get(); },
          [](Op& op, MapBiologyMoveHelper* helper) {
            // StartAlternativeMove uses a helper set here as it is, and finds or adds one on the
            // object only when the reference is empty. Its presence also makes the smooth moves
            // pass isSmoothMove as false while UseNewMoveScript is on.
            op.mapBiologyMoveHelper = engine::Ref<MapBiologyMoveHelper>(helper);
          })
      .Property(
          "boxCollider", [](const Op& op) { return op.boxCollider.Get(); },
          [](Op& op, engine::BoxCollider* collider) {
            op.boxCollider = engine::Ref<engine::BoxCollider>(collider);
          })
      // The path as an array of Vector3 tables; nil after Clear.
      .Property(
          "Points",
          [&state](const Op& op) -> lua::Value {
            if (!op.Points) return {};
            return lua::Value(Vector3sTable(state, *op.Points));
          },
          [](Op& op, const lua::LuaTable& points) {
            // An empty argument leaves no path at all, which GetResiduePoints reports as nil and
            // PathLength counts as 0.
            if (points.IsEmpty()) {
              op.Points.reset();
            } else {
              // Only the list changes; currIndex and m_nextPoint stay. With currIndex 2 the walk
              // still heads for the old next point, and on arrival takes element 3 of the new list
              // if there is one.
              op.Points = Vector3sOf(points, 2, "Points");
            }
          });
  BindField(binder, "id", &Op::id);
  BindField(binder, "isBoxCollider", &Op::isBoxCollider);
  BindField(binder, "isCustomCollider", &Op::isCustomCollider);
  BindField(binder, "IsMove", &Op::IsMove);
  BindField(binder, "IsSmoothMove", &Op::IsSmoothMove);
  BindField(binder, "UpdateTime", &Op::UpdateTime);
  BindField(binder, "BattleTarget", &Op::BattleTarget);
  // Written in mid-segment, this changes the arrival distance at once but the walker's pace only
  // when UpdateSegmentSpeed next runs. There a segment of length 10 at speed 5 takes 2 seconds,
  // which gives a pace of 5.
  BindField(binder, "moveSpeed", &Op::moveSpeed);
  // The relays of StartAlternativeMove test this flag at each call, so a script that clears it
  // silences them.
  BindField(binder, "START_FLAG_NEW", &Op::START_FLAG_NEW);
  BindField(binder, "START_FLAG", &Op::START_FLAG);
  BindField(binder, "utype", &Op::utype);
  // Sets the wait between battle facing checks, except during a smooth move, where
  // StepBattleFacing uses its own 0.2.
  BindField(binder, "BattleTargetTimeLimit", &Op::BattleTargetTimeLimit);
  // In the classic walk an empty handler here also changes the end reports: WalkStep then calls
  // the end handler with true at each point it reaches, not only at the last.
  BindHandler(binder, state, "StartMoveToNextEvent", &Op::StartMoveToNextEvent, &PointHandlerOf);
  BindHandler(binder, state, "EndOnPointEvent", &Op::EndOnPointEvent, &FlagHandlerOf);
  BindHandler(binder, state, "MovingActionEvent", &Op::MovingActionEvent, &PointHandlerOf);
}

void BindWalks(lua::ClassBinder<Op>& binder) {
  binder
      .Method("StartPath",
              [](Op& op, const engine::Vector3& currPosition, const lua::LuaTable& luaPath,
                 float speed, int32_t utype, const lua::LuaFunction& startMoveToNextEvent,
                 const lua::LuaFunction& movingEvent, const lua::LuaFunction& endOnPointEvent,
                 bool isSmoothMove, const lua::LuaTable& points,
                 const std::optional<engine::Vector3>& nextPoint) {
                const std::shared_ptr<MapBiologyData::Path> path = ServerPathOf(luaPath);
                // No points and a list of points are kept apart, because StartPath replaces its
                // list only when it gets a pointer.
                const std::optional<std::vector<engine::Vector3>> world =
                    points.IsEmpty() ? std::nullopt
                                     : std::optional(Vector3sOf(points, 10, "StartPath"));
                // Both pointers refer to locals of this lambda, which is enough for the point list
                // because StartPath copies it. False comes back when the object has no transform
                // or, in the classic walk, when there is no second point to walk to.
                return op.StartPath(
                    currPosition, path.get(), speed, utype, PointHandlerOf(startMoveToNextEvent),
                    PointHandlerOf(movingEvent), FlagHandlerOf(endOnPointEvent), isSmoothMove,
                    world ? &*world : nullptr, nextPoint.value_or(engine::Vector3::Zero()));
              })
      .Method("UpdateMovePoints",
              [](Op& op, const lua::LuaTable& luaPath, const lua::LuaTable& newPath,
                 const std::optional<engine::Vector3>& nextPoint) {
                const std::shared_ptr<MapBiologyData::Path> path = ServerPathOf(luaPath);
                // The handlers already held stay in place; in the classic walk the new list starts
                // again from index 0.
                op.UpdateMovePoints(path.get(), Vector3sOf(newPath, 2, "UpdateMovePoints"),
                                    nextPoint.value_or(engine::Vector3::Zero()));
              })
      .Method("SmoothMove",
              [](Op& op, const engine::Vector3& toPoint, float speed,
                 const lua::LuaFunction& actionUpdatePos, const lua::LuaFunction& action) {
                // A target at TroopBattleErrorDist or farther starts no walk, and the action hears
                // false.
                op.SmoothMove(toPoint, speed, PointHandlerOf(actionUpdatePos),
                              FlagHandlerOf(action));
              })
      .Method("SmoothMove2",
              [](Op& op, const lua::LuaTable& luapath, const lua::LuaTable& path, float speed,
                 const lua::LuaFunction& actionUpdatePos, const lua::LuaFunction& action) {
                const std::shared_ptr<MapBiologyData::Path> serverPath = ServerPathOf(luapath);
                // An empty path returns before the action is called, so the script hears nothing;
                // the distance limit is measured to the last point.
                op.SmoothMove2(serverPath.get(), Vector3sOf(path, 2, "SmoothMove2"), speed,
                               PointHandlerOf(actionUpdatePos), FlagHandlerOf(action));
              })
      .Method("Stop", &Op::Stop)
      .Method("Clear", &Op::Clear)
      .Method("Freeze", &Op::Freeze)
      .Method("RelieveFreeze", &Op::RelieveFreeze)
      .Method("Rotation", [](Op& op, bool oc, const engine::Quaternion& targetQuaternion,
                             float speed, const lua::LuaFunction& action,
                             std::optional<bool> exCallback) {
        // Left out, exCallback counts as false. With oc false, either value runs the waiting
        // callback, but true keeps the given target while false resets it to identity. The action
        // passed in is stored only when oc is true and the target is not identity.
        op.Rotation(oc, targetQuaternion, speed, lua::ToAction(action), exCallback.value_or(false));
      });
}

void BindQueries(lua::ClassBinder<Op>& binder, lua::LuaState& state) {
  binder
      .Method("AddBehavior",
              [](Op& op, const std::string& key, float delayInvokeTime,
                 const lua::LuaFunction& callback) {
                op.AddBehavior(key, delayInvokeTime, FlagHandlerOf(callback));
              })
      .Method("RemoveBehavior", &Op::RemoveBehavior)
      .Method("IsExsitBehavior", &Op::IsExsitBehavior)
      .Method("UpdateByPosition", &Op::UpdateByPosition)
      .Method("GetResiduePoints",
              [&state](const Op& op) -> lua::Value {
                // Nil means that the mover has no path; a path that is present but empty still
                // gives a table with the object's position.
                const std::optional<std::vector<engine::Vector3>> points = op.GetResiduePoints();
                if (!points) return {};
                return lua::Value(Vector3sTable(state, *points));
              })
      .Method("GetCurrMovePoints",
              [&state](const Op& op) { return Vector3sTable(state, op.GetCurrMovePoints()); })
      .Method("GetNextMovePoint", &Op::GetNextMovePoint)
      .Method("IsSetCollider", &Op::IsSetCollider);
}

}  // namespace mover_binding

void RegisterMapBiologyOperation(lua::LuaState& state) {
  using Op = MapBiologyOperation;
  // The binder is a named local because the three functions below go on adding to the same class.
  lua::ClassBinder<Op> binder(state, "MapBiologyOperation");
  binder.Static("New", lua::ComponentConstructor<Op>())
      .Static("ChangeBoxColliderSize", &Op::ChangeBoxColliderSize)
      .Static("NewAndCopyProp", &Op::NewAndCopyProp);
  mover_binding::BindFields(binder, state);
  mover_binding::BindWalks(binder);
  mover_binding::BindQueries(binder, state);

  // The scouts' mover: the same members, found through its base.
  lua::ClassBinder<ScoutOperation>(state, "ScoutOperation")
      .Static("New", lua::ComponentConstructor<ScoutOperation>())
      .Method("IsSetCollider", &ScoutOperation::IsSetCollider);
}

}  // namespace orvessa
