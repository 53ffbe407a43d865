/*
 * Gives scripts the ColorReplaceHelper class: its `propertyName` field, SetColor, a New
 * constructor and the default property name, returned as a string, which SetColor uses when the
 * field is empty.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/ColorReplaceHelper.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterColorReplaceHelper(lua::LuaState& state) {
  lua::ClassBinder<ColorReplaceHelper> binder(state, "ColorReplaceHelper");
  BindField(binder, "propertyName", &ColorReplaceHelper::propertyName);
  binder.Method("SetColor", &ColorReplaceHelper::SetColor).StaticField("DefaultColorProperty", [] {
    return std::string(ColorReplaceHelper::DefaultColorProperty);
  });
  binder.Static("New", lua::ComponentConstructor<ColorReplaceHelper>());
}

}  // namespace orvessa
