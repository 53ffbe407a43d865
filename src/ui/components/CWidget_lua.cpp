/*
 * Exposes the widget base to scripts. `creator` is bound directly as a field, while Config and
 * IntConfig go through virtual accessors, so a derived widget can change how they are read or
 * stored.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/CUnit.h"
#include "ui/components/CWidget.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterCWidget(lua::LuaState& state) {
  lua::ClassBinder<CWidget> binder(state, "CWidget");
  BindField(binder, "creator", &CWidget::creator);
  binder.Static("New", lua::ComponentConstructor<CWidget>())
      .Property("Config", &CWidget::Config, &CWidget::SetConfig)
      .Property("IntConfig", &CWidget::IntConfig, &CWidget::SetIntConfig);
}

}  // namespace orvessa
