#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/HeroMasteryLoopPage.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterHeroMasteryLoopPage(lua::LuaState& state) {
  lua::ClassBinder<HeroMasteryLoopPage>(state, "HeroMasteryLoopPage")
      .Static("New", lua::ComponentConstructor<HeroMasteryLoopPage>())
      .Method("JumpToPage", &HeroMasteryLoopPage::JumpToPage);
}

}  // namespace orvessa
