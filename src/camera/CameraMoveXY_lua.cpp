/*
 * Exposes the camera mover to Lua: the binder maps script names onto its static fields, properties
 * and methods, and two enum tables follow under the class's name. Script calls go straight through
 * to the bound C++ object, so no state is kept here apart from what the callbacks capture. Control
 * runs the other way through the two event properties: the script assigns a function, the mover
 * stores it as a callable, and a camera move then calls back into Lua with the phase as an integer
 * and both vectors as tables.
 */
#include <functional>
#include <optional>
#include <utility>

#include "camera/CameraMoveXY.h"
#include "camera/CameraSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// A vector as the table {x, y, z}, for a callback's arguments.
lua::Value VectorTable(lua::LuaState& state, const engine::Vector3& v) {
  // Built anew on each call from copied floats, so a script may keep or change the table without
  // touching the mover's vectors.
  lua::LuaTable table = lua::LuaTable::New(state);
  table.Set("x", lua::Value(v.x));
  table.Set("y", lua::Value(v.y));
  table.Set("z", lua::Value(v.z));
  return lua::Value(table);
}

}  // namespace

void RegisterCameraMoveXY(lua::LuaState& state) {
  using Mover = CameraMoveXY;
  using Phase = Mover::CameraMovePhase;
  using engine::Vector3;
  // The static fields are shared by every mover, so a script that writes one changes it for all of
  // them. Properties given a getter alone, such as lookAt, have no setter here. IdealPos and
  // SetIdealPos differ in one point: assignment uses the one-argument overload, while the method
  // passes the script's smooth flag on.
  lua::ClassBinder<Mover>(state, "CameraMoveXY")
      .Static("New", lua::ComponentConstructor<Mover>())
      .StaticField(
          "DefalutMoveArea", [] { return Mover::DefalutMoveArea; },
          [](const engine::Rect& rect) { Mover::DefalutMoveArea = rect; })
      .StaticField(
          "TweenCameraZoomThreshold", [] { return Mover::TweenCameraZoomThreshold; },
          [](float threshold) { Mover::TweenCameraZoomThreshold = threshold; })
      .StaticField(
          "TweenCameraMoveThreshold", [] { return Mover::TweenCameraMoveThreshold; },
          [](float threshold) { Mover::TweenCameraMoveThreshold = threshold; })
      .Property("IdealPos", &Mover::IdealPos,
                [](Mover& mover, const Vector3& position) { mover.SetIdealPos(position); })
      .Method("SetIdealPos", [](Mover& mover, const Vector3& position,
                                bool smooth) { mover.SetIdealPos(position, smooth); })
      .Property("ZoomDistance", &Mover::ZoomDistance,
                [](Mover& mover, float distance) { mover.SetZoomDistance(distance); })
      .Method("UpdateMovement", &Mover::UpdateMovement)
      .Method("UpdateSlide", &Mover::UpdateSlide)
      .Method("StopSlide", &Mover::StopSlide)
      .Method("ClearSlide", &Mover::ClearSlide)
      .Method("IsSliding", &Mover::IsSliding)
      .Method("IsMoving", &Mover::IsMoving)
      .Method("ForceMovement", &Mover::ForceMovement)
      .Method("ConstrainToMoveArea", &Mover::ConstrainToMoveArea)
      .Method("SetMoveArea", &Mover::SetMoveArea)
      .Property("SlideScaleRate", &Mover::SlideScaleRate, &Mover::SetSlideScaleRate)
      .Property("SlideDamp", &Mover::SlideDamp, &Mover::SetSlideDamp)
      .Property("lookAt", &Mover::lookAt)
      // A Lua function (phase, slide vector, target); nil clears it.
      .Property(
          "OnCameraMoveEvent", [](const Mover&) { return lua::Value(); },
          [&state](Mover& mover, std::optional<lua::LuaFunction> callback) {
            // An empty optional stands for nil and must be handled before the dereference below.
            if (!callback) {
              mover.OnCameraMoveEvent = nullptr;
              return;
            }
            // The function is captured by value but the Lua state by reference, so the state has
            // to outlive every call of this callback.
            mover.OnCameraMoveEvent = [&state, fn = *callback](Phase phase, Vector3 slide,
                                                               Vector3 target) {
              fn.Call(
                  {static_cast<int>(phase), VectorTable(state, slide), VectorTable(state, target)});
            };
          })
      .Property(
          "OnSlidingStoped", [](const Mover&) { return lua::Value(); },
          [](Mover& mover, std::function<void()> callback) {
            mover.OnSlidingStoped = std::move(callback);
          });
  lua::BindEnum<Phase>(state, "CameraMoveXY.CameraMovePhase",
                       {{"Start", Phase::Start},
                        {"Move", Phase::Move},
                        {"FingerOutMove", Phase::FingerOutMove},
                        {"End", Phase::End}});
  using Axis = Mover::CameraSlideFrozenAxis;
  lua::BindEnum<Axis>(state, "CameraMoveXY.CameraSlideFrozenAxis",
                      {{"X", Axis::X}, {"Y", Axis::Y}, {"Z", Axis::Z}});
}

}  // namespace orvessa
