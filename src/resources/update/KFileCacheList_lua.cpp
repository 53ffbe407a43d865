#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/KFileCacheList.h"

template <>
struct lua::SharedClass<orvessa::KFileCacheList> : std::true_type {};

namespace orvessa {

// KFileCacheList.New(path [, isMD5]) opens the list with a set of its own;
// KFileCacheList.New(path, t, isMD5) also writes every entry read into the table t (entry →
// true), since a script's set is a table.
void RegisterKFileCacheList(lua::LuaState& state) {
  using List = KFileCacheList;
  lua::SharedClassBinder<List>(state, "KFileCacheList")
      .Static(
          "New", [](const std::string& path) { return std::make_shared<List>(path); },
          [](const std::string& path, bool isMD5) { return std::make_shared<List>(path, isMD5); },
          [](const std::string& path, const lua::LuaTable& set, bool isMD5) {
            const auto entries = std::make_shared<List::Set>();
            auto list = std::make_shared<List>(path, entries, isMD5);
            for (const std::string& entry : *entries) set.Set(entry, lua::Value(true));
            return list;
          })
      .Method("Add", &List::Add)
      .Method("Contains", &List::Contains)
      .Property("Count", [](const List& list) { return list.Count(); })
      .Method("Flush", &List::Flush)
      .Method("Dispose", &List::Dispose);
}

}  // namespace orvessa
