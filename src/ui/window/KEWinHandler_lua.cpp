/*
 * Makes the window's close and destroy calls and its run environment available to Lua under the
 * name KEWinHandler, with the statics callable without a window at hand.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/KEWinHandler.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

void RegisterKEWinHandler(lua::LuaState& state) {
  using H = KEWinHandler;
  lua::ClassBinder<H>(state, "KEWinHandler")
      .Static("New", lua::ComponentConstructor<H>())
      // The cached window stack, read as a value.
      .StaticField("WindowHelper", &H::WindowHelper)
      .Method("CloseInMgr", &H::CloseInMgr)
      .Method("DestroyInMgr", &H::DestroyInMgr)
      .Static("CloseUI", &H::CloseUI)
      .Method("CloseByLua", &H::CloseByLua)
      .Static("GetRunEnv", &H::GetRunEnv);
  // Values come from the C++ enum itself, so renumbering carries over, but a new enumerator needs
  // its own row here.
  lua::BindEnum<H::RunEnv>(state, "KEWinHandler.RunEnv",
                           {{"InUIScene", H::RunEnv::InUIScene},
                            {"NoLua", H::RunEnv::NoLua},
                            {"InGame", H::RunEnv::InGame}});
}

}  // namespace orvessa
