/*
 * Lets Lua create the layout helper and wire its references and scale.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/TextLayoutHelper.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterTextLayoutHelper(lua::LuaState& state) {
  lua::ClassBinder<TextLayoutHelper> binder(state, "TextLayoutHelper");
  // Assigning another fitter changes the rectangle measured from the next tick on, but the watched
  // texts only at the next collection.
  BindField(binder, "fitter", &TextLayoutHelper::fitter);
  BindField(binder, "srender", &TextLayoutHelper::srender);
  BindField(binder, "spaceElem", &TextLayoutHelper::spaceElem);
  BindField(binder, "scaleRate", &TextLayoutHelper::scaleRate);
  binder.Static("New", lua::ComponentConstructor<TextLayoutHelper>());
}

}  // namespace orvessa
