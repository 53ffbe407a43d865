/*
 * Publishes the moving-mode mover to Lua as one shared class, so that scripts can drive a drag
 * from opening to closing and read its verdict. Most entries bind a member function directly. The
 * two collider probes go through a small adapter first, because they take a Lua function where the
 * C++ side takes a CheckEndCall.
 */
#include <memory>
#include <string>

#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Lua.h"
#include "world/MapBuildingMover.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

// The one mover is World.MapMover; the scripts reach its operations with ':' and its statics on
// the class table. Probe answers (MovingColliderCheck, DoColliderCheck) are Lua functions given
// the touching scene object or nil.
void RegisterMapBuildingMover(lua::LuaState& state) {
  using Mover = MapBuildingMover;
  // An empty Lua function becomes a null CheckEndCall, not a wrapper that would call nothing.
  // Otherwise the wrapper holds its own copy of the function: the parameter is a reference, and
  // the CheckEndCall can outlive this call.
  const auto answerTo = [](const lua::LuaFunction& call) -> Mover::CheckEndCall {
    if (call.IsEmpty()) return nullptr;
    return [call](engine::SceneObject* touched) { call.Call1(lua::Value(touched)); };
  };
  // The strings are the names scripts use, so changing one breaks scripts even when the C++ member
  // keeps its name. Properties given only a getter have no setter here; the two settings pass a
  // getter and a setter.
  lua::SharedClassBinder<Mover>(state, "MapBuildingMover")
      // A mover of its own belongs to no world facade (World.MapMover is the world's).
      .Static("New", [] { return std::make_shared<Mover>(); })
      .StaticField("InvalidYValue", [] { return Mover::InvalidYValue; })
      .StaticField("MovingBorder", [] { return Mover::MovingBorder; })
      .StaticField("MovingTipKey", [] { return Mover::MovingTipKey; })
      .StaticField("BorderTipKey", [] { return Mover::BorderTipKey; })
      .Static("GetScaleSizeByType", &Mover::GetScaleSizeByType)
      .Static("GetElementSizeType", &Mover::GetElementSizeType)
      .Static("DoColliderCheck",
              [answerTo](engine::SceneObject* gameObj, const lua::LuaFunction& checkEndCall) {
                // The binder keeps this lambda after registration returns, so it captures the
                // local adapter by copy.
                Mover::DoColliderCheck(gameObj, answerTo(checkEndCall));
              })
      .Property(
          "_ignoreMyCity", [](const Mover& mover) { return mover._ignoreMyCity; },
          [](Mover& mover, bool ignore) { mover._ignoreMyCity = ignore; })
      .Property(
          "_borderTipSize", [](const Mover& mover) { return mover._borderTipSize; },
          [](Mover& mover, int32_t size) { mover._borderTipSize = size; })
      .Method("Open", &Mover::Open)
      .Method("Close", &Mover::Close)
      .Method("ActiveObjectDragger", &Mover::ActiveObjectDragger)
      .Method("ShowMovingTipCircle", &Mover::ShowMovingTipCircle)
      .Method("UpdateMovingTip", &Mover::UpdateMovingTip)
      .Method("UpdateElement", &Mover::UpdateElement)
      .Method("SetTipRed", &Mover::SetTipRed)
      .Method("MovingColliderCheck",
              [answerTo](Mover& mover, const lua::LuaFunction& checkEndCall) {
                // Unlike the static probe, which is handed an object by the script, this one
                // starts from the mover's own circle.
                mover.MovingColliderCheck(answerTo(checkEndCall));
              })
      .Method("GetElementCheckResult", &Mover::GetElementCheckResult)
      .Property("MovingElement", &Mover::MovingElement)
      .Property("EnableDragGround", &Mover::EnableDragGround)
      .Property("MovingElementPos", &Mover::MovingElementPos)
      .Method("RemoveElement", &Mover::RemoveElement);
}

}  // namespace orvessa
