/*
 * Registers the target ring with Lua: its constructor, the showing and zoom methods, the two
 * colour conversions and its fields.
 */
#include <memory>

#include "core/lua/bindings/CurveTypes.h"
#include "overlays/MapMarkTarget.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterMapMarkTarget(lua::LuaState& state) {
  using M = MapMarkTarget;
  using Curve = std::shared_ptr<engine::AnimationCurve>;
  lua::ClassBinder<M> binder(state, "MapMarkTarget");
  binder.Static("New", lua::ComponentConstructor<M>())
      .Method("ShowSubObjectActive", &M::ShowSubObjectActive)
      .Method("UpdateLod", &M::UpdateLod)
      .Method("HexToColor", &M::HexToColor)
      .Method("ColorToHex", &M::ColorToHex)
      .Property(
          "m_curve", [](const M& mark) { return mark.m_curve; },
          [](M& mark, const Curve& curve) { mark.m_curve = curve; });
  BindField(binder, "sr1", &M::sr1);
  BindField(binder, "sr2", &M::sr2);
  // Raising the count above 3 adds no colours, while lowering it makes the higher indices keep the
  // present ones.
  BindField(binder, "subCount", &M::subCount);
  // A written size takes effect at the next UpdateLod and lasts until ShowSubObjectActive sets its
  // own.
  BindField(binder, "scaleParma", &M::scaleParma);
  BindField(binder, "scaleOffest", &M::scaleOffest);
  BindField(binder, "anim1", &M::anim1);
  BindField(binder, "anim2", &M::anim2);
  BindField(binder, "anim3", &M::anim3);
}

}  // namespace orvessa
