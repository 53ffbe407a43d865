/*
 * Gives scripts the ClickButtonCount class, with a New constructor and SendButtonCount, which
 * passes its key on to the analytics log call.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/ClickButtonCount.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterClickButtonCount(lua::LuaState& state) {
  using Count = ClickButtonCount;
  lua::ClassBinder<Count>(state, "ClickButtonCount")
      .Static("New", lua::ComponentConstructor<Count>())
      .Method("SendButtonCount", &Count::SendButtonCount);
}

}  // namespace orvessa
