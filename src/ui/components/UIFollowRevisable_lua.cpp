/*
 * Exposes the two visibility setters and the re-apply step to Lua.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UIFollowRevisable.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIFollowRevisable(lua::LuaState& state) {
  // The two flags are not bound as fields, so scripts change them through the setters, which also
  // update the object.
  lua::ClassBinder<UIFollowRevisable>(state, "UIFollowRevisable")
      .Static("New", lua::ComponentConstructor<UIFollowRevisable>())
      .Method("SetViewActive", &UIFollowRevisable::SetViewActive)
      .Method("SetStateActive", &UIFollowRevisable::SetStateActive)
      .Method("UpdateActive", &UIFollowRevisable::UpdateActive);
}

}  // namespace orvessa
