/*
 * Makes DragPanMover usable from Lua. The tuning fields, getters and movement methods bind
 * straight to the class's members, while the movement event goes through a table whose two
 * functions lead to AddOnMoveXY and RemoveOnMoveXY.
 */
#include <cstdint>

#include "camera/CameraSubsystem.h"
#include "camera/DragPanMover.h"
#include "camera/ScriptEventTable_lua.h"
#include "core/lua/bindings/GestureTypes.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterDragPanMover(lua::LuaState& state) {
  using M = DragPanMover;
  lua::ClassBinder<M> binder(state, "DragPanMover");
  BindField(binder, "sensitivity", &M::sensitivity);
  BindField(binder, "smoothSpeed", &M::smoothSpeed);
  BindField(binder, "moveAreaXMax", &M::moveAreaXMax);
  BindField(binder, "moveAreaXMin", &M::moveAreaXMin);
  BindField(binder, "moveAreaYMax", &M::moveAreaYMax);
  BindField(binder, "moveAreaYMin", &M::moveAreaYMin);
  // IdealPos and HeldGesture get a getter only, so a script cannot assign the wanted position past
  // the move area; it goes through TeleportTo or FlyTo, which constrain the point first.
  binder.Static("New", lua::ComponentConstructor<M>())
      .Property("IdealPos", &M::IdealPos)
      .Property("HeldGesture", &M::HeldGesture)
      .Method("ConstrainToPanningPlane", &M::ConstrainToPanningPlane)
      .Method("ConstrainToMoveArea", &M::ConstrainToMoveArea)
      .Method("TeleportTo", &M::TeleportTo)
      .Method("FlyTo", &M::FlyTo)
      .Method("OnDragGesture", &M::OnDragGesture);
  // The event read as a value: OnMoveXY.Add(f) calls f(sender, x, y, z) after every moving frame
  // of a drag and gives the id that OnMoveXY.Remove(id) takes.
  binder.Property("OnMoveXY", [&state](M& mover) {
    // The getter holds the Lua state by reference, so the state has to outlive this binding.
    return ScriptEventTable(
        state, mover,
        [](M& self, const lua::LuaFunction& f) {
          // The listener keeps its own copy of f, so the function stays callable after Add
          // returns.
          return self.AddOnMoveXY([f](M* sender, float x, float y, float z) {
            f.Call({lua::Value(static_cast<engine::Object*>(sender)), lua::Value(x), lua::Value(y),
                    lua::Value(z)});
          });
        },
        [](M& self, int32_t id) { self.RemoveOnMoveXY(id); });
  });
}

}  // namespace orvessa
