/*
 * Registers DungeonEditListHelper with the Lua state: a component constructor, the refresh call
 * and three properties that scripts can read and write.
 */
#include <cstdint>

#include "battle/BattleSubsystem.h"
#include "battle/DungeonEditHelper.h"
#include "battle/DungeonEditListHelper.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterDungeonEditListHelper(lua::LuaState& state) {
  using L = DungeonEditListHelper;
  lua::ClassBinder<L>(state, "DungeonEditListHelper")
      .Static("New", lua::ComponentConstructor<L>())
      .Method("RefreshList", &L::RefreshList)
      .Property(
          "chapterID", [](const L& tool) { return tool.chapterID; },
          [](L& tool, int32_t chapter) { tool.chapterID = chapter; })
      .Property(
          "root", [](const L& tool) { return tool.root.Get(); },
          [](L& tool, engine::SceneObject* root) { tool.root = root; })
      .Property(
          "dehList", [&state](const L& tool) { return TableOf(state, tool.dehList); },
          [](L& tool, const lua::LuaTable& list) {
            // The text passed along names the property for the list conversion. Assigning dehList
            // here only replaces the list, and RefreshList is a separate call for the script to
            // make. The getter above holds the Lua state by reference, so the state must outlive
            // this binding.
            tool.dehList = RefsOf<DungeonEditHelper>(list, "DungeonEditListHelper.dehList");
          });
}

}  // namespace orvessa
