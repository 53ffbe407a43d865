/*
 * Exposes GuideObjectHidder to Lua: scripts create the component with New, then call Hide and
 * later Recover on it, bound straight to the C++ methods.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/GuideObjectHidder.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterGuideObjectHidder(lua::LuaState& state) {
  lua::ClassBinder<GuideObjectHidder>(state, "GuideObjectHidder")
      .Static("New", lua::ComponentConstructor<GuideObjectHidder>())
      .Method("Hide", &GuideObjectHidder::Hide)
      .Method("Recover", &GuideObjectHidder::Recover);
}

}  // namespace orvessa
