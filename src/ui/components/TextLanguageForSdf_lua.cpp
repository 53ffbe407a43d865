/*
 * Lets Lua create the distance-field language component, set its key and refresh its text.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/TextLanguageForSdf.h"

namespace orvessa {

void RegisterTextLanguageForSdf(lua::LuaState& state) {
  lua::ClassBinder<TextLanguageForSdf> binder(state, "TextLanguageForSdf");
  binder.Static("New", lua::ComponentConstructor<TextLanguageForSdf>());
  // Assigning the key alone does not change the label; SetText has to follow.
  BindField(binder, "LanguageId", &TextLanguageForSdf::LanguageId);
  binder.Method("SetText", &TextLanguageForSdf::SetText);
}

}  // namespace orvessa
