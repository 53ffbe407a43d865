#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/settings/QualityDefine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

namespace {

// A list field as an array of its present objects.
template <class T>
lua::LuaTable TableOf(lua::LuaState& state, const std::vector<engine::Ref<T>>& list) {
  lua::LuaTable table = lua::LuaTable::New(state);
  int64_t index = 1;
  for (const engine::Ref<T>& item : list) {
    if (item) table.Set(index++, lua::Value(item));
  }
  return table;
}

// An array replaces the list: its objects of type T in order; anything else in it is an error
// and changes nothing.
template <class T>
std::vector<engine::Ref<T>> RefsOf(const lua::LuaTable& table, const char* field) {
  std::vector<engine::Ref<T>> list;
  const int64_t length = table.IsEmpty() ? 0 : table.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const engine::Ref<engine::Object> object = table.Get(i).AsObject();
    T* typed = dynamic_cast<T*>(object.Get());
    if (!typed) {
      throw std::invalid_argument(std::string("QualityDefine.") + field + ": entry " +
                                  std::to_string(i) + " is not of the list's type");
    }
    list.emplace_back(typed);
  }
  return list;
}

}  // namespace

void RegisterQualityDefine(lua::LuaState& state) {
  using Define = QualityDefine;
  using Object = engine::SceneObject;
  lua::ClassBinder<Define>(state, "QualityDefine")
      .Static("New", lua::ComponentConstructor<Define>())
      .Static("MarkAllActiveDirty", &Define::MarkAllActiveDirty)
      .Property(
          "level", [](const Define& define) { return define.level; },
          [](Define& define, int32_t level) { define.level = level; })
      .Property(
          "hides", [&state](const Define& define) { return TableOf(state, define.hides); },
          [](Define& define, const lua::LuaTable& objects) {
            define.hides = RefsOf<Object>(objects, "hides");
          })
      .Property(
          "shows", [&state](const Define& define) { return TableOf(state, define.shows); },
          [](Define& define, const lua::LuaTable& objects) {
            define.shows = RefsOf<Object>(objects, "shows");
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
            define.stateItems = RefsOf<StateChangeBaseComp>(items, "stateItems");
          })
      .Property(
          "useStateMode", [](const Define& define) { return define.useStateMode; },
          [](Define& define, bool stateMode) { define.useStateMode = stateMode; })
      .Method("OnLevelChanged", &Define::OnLevelChanged)
      .Method("ChangeState", &Define::ChangeState);
}

}  // namespace orvessa
