/*
 * Exposes WindowLayerCtrl to scripts, with handleChildren as a plain field and defaultLayer behind
 * a check of the layer number.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/FieldBinding.h"
#include "ui/layers/WindowLayerCtrl.h"
#include "ui/layers/WindowLayerGroup.h"

namespace orvessa {

void RegisterWindowLayerCtrl(lua::LuaState& state) {
  using Ctrl = WindowLayerCtrl;
  lua::ClassBinder<Ctrl> binder(state, "WindowLayerCtrl");
  BindField(binder, "handleChildren", &Ctrl::handleChildren);
  binder.Static("New", lua::ComponentConstructor<Ctrl>())
      .Property(
          "defaultLayer", [](const Ctrl& ctrl) { return ctrl.defaultLayer; },
          [](Ctrl& ctrl, EngineLayerDef layer) {
            // A refused number leaves the old value in place. Storing a valid one moves nothing by
            // itself; it counts the next time RefreshLayer runs and finds no group.
            if (IsEngineLayer(layer, "WindowLayerCtrl", ctrl.GetName())) ctrl.defaultLayer = layer;
          })
      .Method("attached", &Ctrl::attached)
      .Method("inited", &Ctrl::inited)
      .Method("trans", &Ctrl::trans)
      .Method("ChangeLayer", &Ctrl::ChangeLayer);
}

}  // namespace orvessa
