/*
 * Lets Lua scripts create a CityEditHelper and exchange its building map and layout as plain
 * tables. Reading goes through AttrTable for each record and assigning comes back through AttrOf,
 * so the two functions must agree on the key names. Both directions copy: a script that changes a
 * table it has read must assign the whole table again before the helper sees the change.
 */
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/CityEditHelper.h"
#include "world/CityEditorBindings.h"

namespace orvessa {

namespace city_edit_binding {

// The position becomes a nested table with x, y and z; AttrOf reads it back as an engine::Vector3
// under the same key.
lua::LuaTable AttrTable(lua::LuaState& state, const BuildAttr& attr) {
  lua::LuaTable position = lua::LuaTable::New(state);
  position.Set("x", lua::Value(attr.localPos.x));
  position.Set("y", lua::Value(attr.localPos.y));
  position.Set("z", lua::Value(attr.localPos.z));
  lua::LuaTable table = lua::LuaTable::New(state);
  table.Set("index", lua::Value(attr.index));
  table.Set("localPos", lua::Value(position));
  table.Set("typeId", lua::Value(attr.typeId));
  table.Set("prefabName", lua::Value(attr.prefabName));
  return table;
}

// A record from its table; a missing key keeps the record's default, an entry that is no
// table refuses the whole assignment.
BuildAttr AttrOf(const lua::Value& value, const std::string& where) {
  if (value.GetKind() != lua::Value::Kind::Table) {
    // The setters put the property and entry into `where`, so a string at position 3 of the layout
    // reports "CityEditHelper.cityLayout entry 3 is not a BuildAttr table".
    throw std::invalid_argument(where + " is not a BuildAttr table");
  }
  const lua::LuaTable table = value.AsTable();
  BuildAttr attr;
  attr.index = table.TryGet<int32_t>("index", 0);
  attr.localPos = table.TryGet<engine::Vector3>("localPos", engine::Vector3());
  attr.typeId = table.TryGet<int32_t>("typeId", 0);
  attr.prefabName = table.TryGet<std::string>("prefabName", "");
  return attr;
}

}  // namespace city_edit_binding

void RegisterCityEditHelper(lua::LuaState& state) {
  using Helper = CityEditHelper;
  using city_edit_binding::AttrOf;
  using city_edit_binding::AttrTable;
  // The two table getters keep a reference to `state`, so it must outlive their use.
  lua::ClassBinder<Helper>(state, "CityEditHelper")
      .Static("New", lua::ComponentConstructor<Helper>())
      .Property(
          "cityRoot", [](const Helper& h) { return h.cityRoot.Get(); },
          [](Helper& h, engine::SceneObject* root) {
            h.cityRoot = engine::Ref<engine::SceneObject>(root);
          })
      // A table of building type to record, read and assigned whole.
      .Property(
          "configBuildingMap",
          [&state](const Helper& h) {
            lua::LuaTable table = lua::LuaTable::New(state);
            for (const auto& [typeId, attr] : h.configBuildingMap) {
              table.Set(typeId, lua::Value(AttrTable(state, attr)));
            }
            return table;
          },
          [](Helper& h, const lua::LuaTable& table) {
            // Filled apart from the helper: when a key or an entry throws, the final move is not
            // reached and the helper keeps its former map.
            std::map<int32_t, BuildAttr> records;
            table.ForEach([&records](const lua::Value& key, const lua::Value& value) {
              if (!key.IsNumber()) {
                throw std::invalid_argument("CityEditHelper.configBuildingMap: a key is no number");
              }
              // The table key decides the place in the map; the record's own typeId is read from
              // the entry and not compared with it.
              const auto typeId = static_cast<int32_t>(key.AsInteger());
              records[typeId] =
                  AttrOf(value, "CityEditHelper.configBuildingMap entry " + std::to_string(typeId));
            });
            h.configBuildingMap = std::move(records);
          })
      // An array of records, read and assigned whole.
      .Property(
          "cityLayout",
          [&state](const Helper& h) {
            lua::LuaTable table = lua::LuaTable::New(state);
            // Lua arrays count from 1, so vector positions 0 and 1 become keys 1 and 2.
            int64_t index = 1;
            for (const BuildAttr& attr : h.cityLayout) {
              table.Set(index++, lua::Value(AttrTable(state, attr)));
            }
            return table;
          },
          [](Helper& h, const lua::LuaTable& table) {
            std::vector<BuildAttr> layout;
            // An empty table skips the loop and so empties the layout. A nil within the length
            // makes AttrOf throw, which leaves the old layout in place.
            const int64_t length = table.IsEmpty() ? 0 : table.Length();
            for (int64_t i = 1; i <= length; ++i) {
              layout.push_back(
                  AttrOf(table.Get(i), "CityEditHelper.cityLayout entry " + std::to_string(i)));
            }
            h.cityLayout = std::move(layout);
          });
}

}  // namespace orvessa
