#include "overlays/OverlaysSubsystem.h"
#include "overlays/SpinTreeHelper.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSpinTreeHelper(lua::LuaState& state) {
  using Spin = SpinTreeHelper;
  lua::ClassBinder<Spin>(state, "SpinTreeHelper")
      .Static("New", lua::ComponentConstructor<Spin>())
      .Property(
          "spinAngle", [](const Spin& spin) { return spin.spinAngle; },
          [](Spin& spin, float angle) { spin.spinAngle = angle; })
      .Method("SetTileSpinAngle", &Spin::SetTileSpinAngle)
      .Method("UpdateRotationByProp", &Spin::UpdateRotationByProp);
}

}  // namespace orvessa
