// The battle geometry routines in their script form: statics on the `BattleUtil` class table.
// Only program callbacks are ever called by `doCallback`; a script's value is never one.
#include <any>
#include <string>

#include "battle/BattleSubsystem.h"
#include "battle/BattleUtil.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// Fills the script table from the BattleUtil statics; the binder has no instance type, so there
// are no objects to construct.
void RegisterBattleUtil(lua::LuaState& state) {
  using B = BattleUtil;
  using engine::Transform;
  using engine::Vector3;
  // The axis setters write the program's own variables, so a script's assignment is seen by C++
  // code that reads them afterwards.
  lua::ClassBinder<>(state, "BattleUtil")
      .StaticField(
          "kXAxis", [] { return B::kXAxis; }, [](const Vector3& axis) { B::kXAxis = axis; })
      .StaticField(
          "kZAxis", [] { return B::kZAxis; }, [](const Vector3& axis) { B::kZAxis = axis; })
      .Static(
          "RotateTowards",
          [](Transform* transform, const Vector3& direction) {
            // RotateTowards is overloaded, so its bare address would be ambiguous; one lambda per
            // form picks the overload.
            B::RotateTowards(transform, direction);
          },
          [](Transform* transform, const Vector3& from, const Vector3& to) {
            // This form and the turningSpeed one both take three arguments and differ in the last:
            // a vector here, a number there.
            B::RotateTowards(transform, from, to);
          },
          [](Transform* transform, const Vector3& direction, float turningSpeed) {
            B::RotateTowards(transform, direction, turningSpeed);
          })
      .Static("rotateTowardsForecast", &B::rotateTowardsForecast)
      .Static("FaceTo", &B::FaceTo)
      .Static("GetLayer", &B::GetLayer)
      .Static("SetLayer", &B::SetLayer)
      .Static("doCallback",
              [](const lua::Value& callback, const lua::Value& parameter) {
                // The any holds a lua::Value, so the exact type match in BattleUtil::doCallback
                // fails and the call returns without effect.
                B::doCallback(std::any(callback), std::any(parameter));
              })
      .Static("Intersecting", &B::Intersecting)
      .Static("CheckAABB", &B::CheckAABB);
}

}  // namespace orvessa
