/*
 * Lets Lua create a MarchAnim, hand it the script table and trigger the click itself without a
 * button.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/MarchAnim.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterMarchAnim(lua::LuaState& state) {
  lua::ClassBinder<MarchAnim> binder(state, "MarchAnim");
  binder.Static("New", lua::ComponentConstructor<MarchAnim>())
      .Method("SetLuaTable", &MarchAnim::SetLuaTable)
      .Method("OnClick", &MarchAnim::OnClick);
}

}  // namespace orvessa
