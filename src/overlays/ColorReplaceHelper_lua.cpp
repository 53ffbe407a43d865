/*
 * Gives Lua scripts the colour helper with its property name and its colour calls. Setting the
 * name recolours nothing by itself; it has to be set before SetColor, which ignores an empty name.
 */
#include "overlays/ColorReplaceHelper.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterColorReplaceHelper(lua::LuaState& state) {
  lua::ClassBinder<ColorReplaceHelper> binder(state, "ColorReplaceHelper");
  BindField(binder, "colorFieldName", &ColorReplaceHelper::colorFieldName);
  binder.Method("GetColor", &ColorReplaceHelper::GetColor)
      .Method("SetColor", &ColorReplaceHelper::SetColor);
  binder.Static("New", lua::ComponentConstructor<ColorReplaceHelper>());
}

}  // namespace orvessa
