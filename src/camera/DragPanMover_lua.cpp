#include "camera/CameraSubsystem.h"
#include "camera/DragPanMover.h"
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
  binder.Static("New", lua::ComponentConstructor<M>())
      .Property("IdealPos", &M::IdealPos)
      .Property("HeldGesture", &M::HeldGesture)
      // f(sender, x, y, z) after every moving frame of a drag; the id for RemoveOnMoveXY.
      .Method("AddOnMoveXY",
              [](M& mover, const lua::LuaFunction& f) {
                if (f.IsEmpty()) return 0;
                return mover.AddOnMoveXY([f](M* sender, float x, float y, float z) {
                  f.Call({lua::Value(static_cast<engine::Object*>(sender)), lua::Value(x),
                          lua::Value(y), lua::Value(z)});
                });
              })
      .Method("RemoveOnMoveXY", &M::RemoveOnMoveXY)
      .Method("ConstrainToPanningPlane", &M::ConstrainToPanningPlane)
      .Method("ConstrainToMoveArea", &M::ConstrainToMoveArea)
      .Method("TeleportTo", &M::TeleportTo)
      .Method("FlyTo", &M::FlyTo)
      .Method("OnDragGesture", &M::OnDragGesture);
}

}  // namespace orvessa
