/*
 * Exposes the tree sway component to Lua scripts. One call fills the class table with a
 * constructor, two plain properties and the component's own methods, and the two C++ overloads of
 * UpdateRotation are folded into a single script method.
 */
#include <optional>

#include "overlays/OverlaysSubsystem.h"
#include "overlays/SpinTreeHelper.h"
#include "platform/engine/render/Material.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSpinTreeHelper(lua::LuaState& state) {
  using Spin = SpinTreeHelper;
  // Assigning spinAngle or useSinCos only stores the value; no material changes until one of the
  // update methods is called.
  lua::ClassBinder<Spin>(state, "SpinTreeHelper")
      .Static("New", lua::ComponentConstructor<Spin>())
      .Property(
          "spinAngle", [](const Spin& spin) { return spin.spinAngle; },
          [](Spin& spin, float angle) { spin.spinAngle = angle; })
      .Method("SetTileSpinAngle", &Spin::SetTileSpinAngle)
      .Property(
          "useSinCos", [](const Spin& spin) { return spin.useSinCos; },
          [](Spin& spin, bool on) { spin.useSinCos = on; })
      .Method("UpdateRotationByProp", &Spin::UpdateRotationByProp)
      .Method("UpdateMaterial", &Spin::UpdateMaterial)
      .Method("CloneMateral", &Spin::CloneMateral)
      // With a yaw it sets and applies it; without, the yaw is read from the object.
      .Method("UpdateRotation",
              [](Spin& spin, std::optional<float> yaw) {
                // The test is for presence, not value, so a yaw of 0 is applied as an angle.
                if (yaw) {
                  spin.UpdateRotation(*yaw);
                } else {
                  spin.UpdateRotation();
                }
              })
      .Static("ResetTreeScale", [] { Spin::ResetTreeScale(); });
}

}  // namespace orvessa
