/*
 * Exposes the auto-sizing rectangle to Lua, with the inputs of the fit, its last results and the
 * two ways to ask for a refit: flagged for the next tick, or at once.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIRectAutoSize.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIRectAutoSize(lua::LuaState& state) {
  lua::ClassBinder<UIRectAutoSize> binder(state, "UIRectAutoSize");
  BindField(binder, "olSize", &UIRectAutoSize::olSize);
  // A result, not an input: a refit computes it anew from `olSize` and `usedScale`.
  BindField(binder, "size", &UIRectAutoSize::size);
  BindField(binder, "self", &UIRectAutoSize::self);
  BindField(binder, "rootSize", &UIRectAutoSize::rootSize);
  // A value that differs from the canvas's pixel size makes the next playing tick refit.
  BindField(binder, "prevRect", &UIRectAutoSize::prevRect);
  BindField(binder, "root", &UIRectAutoSize::root);
  BindField(binder, "usedScale", &UIRectAutoSize::usedScale);
  BindField(binder, "offsetRefresh", &UIRectAutoSize::offsetRefresh);
  BindField(binder, "needRefrsh", &UIRectAutoSize::needRefrsh);
  binder.Static("New", lua::ComponentConstructor<UIRectAutoSize>())
      .Method("SetRefreshFlag", &UIRectAutoSize::SetRefreshFlag)
      .Method("Refresh", &UIRectAutoSize::Refresh);
}

}  // namespace orvessa
