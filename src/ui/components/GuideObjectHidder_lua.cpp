#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/GuideObjectHidder.h"

namespace orvessa {

void RegisterGuideObjectHidder(lua::LuaState& state) {
  lua::ClassBinder<GuideObjectHidder>(state, "GuideObjectHidder")
      .Static("New", lua::ComponentConstructor<GuideObjectHidder>())
      .Method("Hide", &GuideObjectHidder::Hide)
      .Method("Recover", &GuideObjectHidder::Recover);
}

}  // namespace orvessa
