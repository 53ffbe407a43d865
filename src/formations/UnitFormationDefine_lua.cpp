#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/lua/bindings/ScriptLists.h"
#include "formations/FormationsSubsystem.h"
#include "formations/UnitFollowPointGroup_lua.h"
#include "formations/UnitFormationDefine.h"
#include "marches/TroopsUnitData_lua.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace unit_formation_define_binding {

using Define = UnitFormationDefine;
using PointList = Define::PointList;

// The entries of an array, each of which must be an object of class T; an entry that is not is
// an error naming `what` and the entry.
template <class T>
std::vector<std::shared_ptr<T>> SharedArrayOf(const lua::LuaTable& array, const std::string& what) {
  std::vector<std::shared_ptr<T>> read;
  const int64_t length = array.IsEmpty() ? 0 : array.Length();
  for (int64_t i = 1; i <= length; ++i) {
    std::shared_ptr<T> entry = lua::ToShared<T>(array.Get(i));
    if (!entry) {
      throw std::invalid_argument(what + ": entry " + std::to_string(i) + " is not a " +
                                  lua::SharedClassName<T>());
    }
    read.push_back(std::move(entry));
  }
  return read;
}

// The stored lists as a table key -> array of records (the records themselves).
std::map<std::string, PointList> StoredLists() {
  std::map<std::string, PointList> lists;
  for (const auto& [key, list] : Define::pointListDict) lists[key] = list ? *list : PointList{};
  return lists;
}

// A table of string keys to arrays of records replaces the stored lists; anything else in it
// is an error and the stored lists stay.
void ReplaceStoredLists(const lua::LuaTable& table) {
  std::unordered_map<std::string, std::shared_ptr<PointList>> lists;
  if (!table.IsEmpty()) {
    table.ForEach([&lists](const lua::Value& key, const lua::Value& value) {
      if (key.GetKind() != lua::Value::Kind::String || value.GetKind() != lua::Value::Kind::Table) {
        throw std::invalid_argument(
            "UnitFormationDefine.pointListDict: every entry is a layout key with an array of "
            "TroopsUnitData");
      }
      const std::string& name = key.AsString();
      lists[name] = std::make_shared<PointList>(SharedArrayOf<TroopsUnitData>(
          value.AsTable(), "UnitFormationDefine.pointListDict['" + name + "']"));
    });
  }
  Define::pointListDict = std::move(lists);
}

}  // namespace unit_formation_define_binding

// The point lists cross as new arrays of the stored records: two calls for one key give the
// same records.
void RegisterUnitFormationDefine(lua::LuaState& state) {
  using namespace unit_formation_define_binding;
  lua::ClassBinder<Define>(state, "UnitFormationDefine")
      .Static("New", lua::ComponentConstructor<Define>())
      .StaticField(
          "pointListDict", [] { return StoredLists(); },
          [](const lua::LuaTable& table) { ReplaceStoredLists(table); })
      .Property(
          "clustering", [](const Define& define) { return define.clustering; },
          [](Define& define, const lua::LuaTable& groups) {
            define.clustering =
                SharedArrayOf<UnitFollowPointGroup>(groups, "UnitFormationDefine.clustering");
          })
      .Property(
          "lodShow",
          [&state](const Define& define) { return Vector3sTable(state, define.lodShow); },
          [](Define& define, const lua::LuaTable& offsets) {
            define.lodShow = Vector3sOf(offsets, 1, "UnitFormationDefine.lodShow");
          })
      .Method("GetPointList",
              [](const Define& define, const std::string& defname, int32_t formatSize) {
                return *define.GetPointList(defname, formatSize);
              })
      .Method("CreatePoint", &Define::CreatePoint);
}

}  // namespace orvessa
