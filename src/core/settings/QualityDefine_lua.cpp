/*
 * Registers QualityDefine with the scripts, giving them its fields as properties along with its
 * marking and state functions. Object lists cross as tables: TableOf builds one for a read and
 * RefsOf turns an assigned one back into references. The setters only store their value, so a
 * script that edits an enabled component calls OnLevelChanged to have it evaluated again.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/ScriptLists.h"
#include "core/settings/QualityDefine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

void RegisterQualityDefine(lua::LuaState& state) {
  using Define = QualityDefine;
  using Object = engine::SceneObject;
  // The list getters capture state by reference, so the LuaState must outlive these bindings.
  lua::ClassBinder<Define>(state, "QualityDefine")
      .Static("New", lua::ComponentConstructor<Define>())
      .Static("MarkAllActiveDirty", &Define::MarkAllActiveDirty)
      .Property(
          "level", [](const Define& define) { return define.level; },
          [](Define& define, int32_t level) { define.level = level; })
      .Property(
          "hides", [&state](const Define& define) { return TableOf(state, define.hides); },
          [](Define& define, const lua::LuaTable& objects) {
            // Replaces the whole list; objects that were only in the old one keep the active state
            // they have.
            define.hides = RefsOf<Object>(objects, "QualityDefine.hides");
          })
      .Property(
          "shows", [&state](const Define& define) { return TableOf(state, define.shows); },
          [](Define& define, const lua::LuaTable& objects) {
            define.shows = RefsOf<Object>(objects, "QualityDefine.shows");
          })
      .Property(
          "updateDirty", [](const Define& define) { return define.updateDirty; },
          [](Define& define, bool dirty) { define.updateDirty = dirty; })
      .Property(
          "isInScene", [](const Define& define) { return define.isInScene; },
          [](Define& define, bool inScene) { define.isInScene = inScene; })
      .Property(
          "stateItems",
          [&state](const Define& define) { return TableOf(state, define.stateItems); },
          [](Define& define, const lua::LuaTable& items) {
            // Leaves useStateMode alone. That flag is derived in OnEnable, so on a component that
            // is already enabled a script sets it as well to change mode.
            define.stateItems = RefsOf<StateChangeBaseComp>(items, "QualityDefine.stateItems");
          })
      .Property(
          "useStateMode", [](const Define& define) { return define.useStateMode; },
          [](Define& define, bool stateMode) { define.useStateMode = stateMode; })
      .Method("OnLevelChanged", &Define::OnLevelChanged)
      .Method("ChangeState", &Define::ChangeState);
}

}  // namespace orvessa
