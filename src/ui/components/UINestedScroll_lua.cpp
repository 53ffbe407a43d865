#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UINestedScroll.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

// The scroll view's own members come from its binding; the drag events are the event system's.
void RegisterUINestedScroll(lua::LuaState& state) {
  lua::ClassBinder<UINestedScroll>(state, "UINestedScroll")
      .Static("New", lua::ComponentConstructor<UINestedScroll>());
}

}  // namespace orvessa
