#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/i18n/KEI18NHelper.h"

namespace orvessa {

void RegisterKEI18NHelper(lua::LuaState& state) {
  lua::ClassBinder<KEI18NHelper>(state, "KEI18NHelper")
      .Static("New", lua::ComponentConstructor<KEI18NHelper>())
      .Static("GetTextByLangId", &KEI18NHelper::GetTextByLangId);
}

}  // namespace orvessa
