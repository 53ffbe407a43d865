/*
 * Lets Lua create the interface text's language component, set its key and refresh it.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/TextLanguage.h"

namespace orvessa {

void RegisterTextLanguage(lua::LuaState& state) {
  lua::ClassBinder<TextLanguage> binder(state, "TextLanguage");
  binder.Static("New", lua::ComponentConstructor<TextLanguage>());
  // A new key shows only after SetText is called, or at waking.
  BindField(binder, "LanguageId", &TextLanguage::LanguageId);
  binder.Method("SetText", &TextLanguage::SetText);
}

}  // namespace orvessa
