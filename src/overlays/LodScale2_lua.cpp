#include <memory>

#include "core/lua/bindings/CurveTypes.h"
#include "overlays/LodScale2.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLodScale2(lua::LuaState& state) {
  using Curve = std::shared_ptr<engine::AnimationCurve>;
  lua::ClassBinder<LodScale2>(state, "LodScale2")
      .Static("New", lua::ComponentConstructor<LodScale2>())
      .Method("UpdateLod", &LodScale2::UpdateLod)
      // The curve itself crosses: a script changing its keys changes the component's curve.
      .Property(
          "_curve", [](const LodScale2& lod) { return lod._curve; },
          [](LodScale2& lod, const Curve& curve) { lod._curve = curve; });
}

}  // namespace orvessa
