#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/TypeRegistry.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/UILuaOutlet.h"

namespace orvessa {

namespace {

using lua::LuaTable;
using lua::Value;

// An entry crosses as the table {Name = , ComponentType = , Object = } (missing members are
// empty texts and no object), as the template writes it.
LuaTable TableFromOutletInfo(lua::LuaState& state, const OutletInfo& info) {
  LuaTable table = LuaTable::New(state);
  table.Set("Name", Value(info.Name));
  table.Set("ComponentType", Value(info.ComponentType));
  table.Set("Object", Value(info.Object));
  return table;
}

OutletInfo OutletInfoFromTable(const LuaTable& table) {
  OutletInfo info;
  info.Name = table.TryGet<std::string>("Name", "");
  info.ComponentType = table.TryGet<std::string>("ComponentType", "");
  info.Object = table.Get("Object").AsObject();
  return info;
}

}  // namespace

void RegisterUILuaOutlet(lua::LuaState& state) {
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  // Scripts name the component's kind by its type name, as in GetComponent; a name the
  // registry does not know finds nothing.
  lua::ClassBinder<UILuaOutlet>(state, "UILuaOutlet")
      .Static("New", lua::ComponentConstructor<UILuaOutlet>())
      .Method("GetBindComponent",
              [](const UILuaOutlet& outlet, const std::string& name,
                 const std::string& typeName) -> engine::Component* {
                const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
                return type ? outlet.GetBindComponent(name, *type) : nullptr;
              })
      // An array of entry tables in the template's order. Reading gives copies; assigning an
      // array replaces the list.
      .Property(
          "OutletInfos",
          [owner](const UILuaOutlet& outlet) {
            std::vector<Value> infos;
            for (const OutletInfo& info : outlet.OutletInfos) {
              infos.emplace_back(TableFromOutletInfo(*owner, info));
            }
            return infos;
          },
          [](UILuaOutlet& outlet, const LuaTable& infos) {
            std::vector<OutletInfo> list;
            for (int64_t i = 1, count = infos.IsEmpty() ? 0 : infos.Length(); i <= count; ++i) {
              const Value info = infos.Get(i);
              if (info.GetKind() != Value::Kind::Table) {
                throw std::invalid_argument("OutletInfos: entry " + std::to_string(i) + " is a " +
                                            info.TypeName() + ", not a table");
              }
              list.push_back(OutletInfoFromTable(info.AsTable()));
            }
            outlet.OutletInfos = std::move(list);
          });
  lua::ClassBinder<>(state, "OutletInfo")
      .Static("New", [owner](const std::string& name, const std::string& componentType,
                             engine::Object* object) {
        return TableFromOutletInfo(
            *owner, OutletInfo{name, componentType, engine::Ref<engine::Object>(object)});
      });
}

}  // namespace orvessa
