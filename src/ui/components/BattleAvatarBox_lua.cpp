/*
 * Registers the battle avatar box with Lua, giving scripts its group list and its calls but not
 * its timer state.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/BattleAvatarBox.h"
#include "ui/components/RefListBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterBattleAvatarBox(lua::LuaState& state) {
  using Box = BattleAvatarBox;
  lua::ClassBinder<Box> binder(state, "BattleAvatarBox");
  BindRefList(binder, "boxWidgets", &Box::boxWidgets, "Anim_Widget");
  // DoStep0 called by itself shows the box without arming the timer, so only a timer already
  // running will hide it.
  binder.Static("New", lua::ComponentConstructor<Box>())
      .Method("Begine", &Box::Begine)
      .Method("DoStep0", &Box::DoStep0)
      .Method("DoStep1", &Box::DoStep1)
      .Method("DoStep2", &Box::DoStep2)
      .Method("Hide", &Box::Hide)
      .Method("Over", &Box::Over);
}

}  // namespace orvessa
