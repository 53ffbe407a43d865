#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/DynmaicParamHandler.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

// An item crosses as the table {target = , operation = , key = }, as the template writes it.
lua::LuaTable TableFromParamData(lua::LuaState& state,
                                 const DynmaicParamHandler::DynmaicParamData& item) {
  lua::LuaTable table = lua::LuaTable::New(state);
  table.Set("target", lua::Value(item.target));
  table.Set("operation", lua::Value(static_cast<int64_t>(item.operation)));
  table.Set("key", lua::Value(item.key));
  return table;
}

// Missing members are no target, None and an empty key; a target that is not a scene object or
// an operation outside the enumeration is an error naming the entry.
DynmaicParamHandler::DynmaicParamData ParamDataFromTable(const lua::LuaTable& table,
                                                         int64_t index) {
  using Operation = DynmaicParamHandler::DynmaicOperation;
  const std::string where = "DynmaicParamHandler.items: entry " + std::to_string(index);
  DynmaicParamHandler::DynmaicParamData item;
  const lua::Value target = table.Get("target");
  if (!target.IsNil()) {
    auto* object = dynamic_cast<engine::SceneObject*>(target.AsObject().Get());
    if (!object) throw std::invalid_argument(where + " has a target that is not a scene object");
    item.target = object;
  }
  const int64_t operation = table.TryGet<int64_t>("operation", 0);
  if (operation < static_cast<int64_t>(Operation::None) ||
      operation > static_cast<int64_t>(Operation::StateChangeGroup)) {
    throw std::invalid_argument(where + " has no operation " + std::to_string(operation));
  }
  item.operation = static_cast<Operation>(operation);
  item.key = table.TryGet<std::string>("key", "");
  return item;
}

}  // namespace

void RegisterDynmaicParamHandler(lua::LuaState& state) {
  using Handler = DynmaicParamHandler;
  using Operation = Handler::DynmaicOperation;
  using Data = Handler::DynmaicParamData;
  lua::BindEnum<Operation>(state, "DynmaicParamHandler.DynmaicOperation",
                           {{"None", Operation::None},
                            {"EffectPrefabLoad", Operation::EffectPrefabLoad},
                            {"StateChange", Operation::StateChange},
                            {"StateChangeGroup", Operation::StateChangeGroup}});
  lua::ClassBinder<Handler> binder(state, "DynmaicParamHandler");
  BindField(binder, "initOnEnabled", &Handler::initOnEnabled);
  BindField(binder, "isStarted", &Handler::isStarted);
  BindField(binder, "enableRevert", &Handler::enableRevert);
  binder
      .Static("New", lua::ComponentConstructor<Handler>())
      // An array of item tables in the template's order. Reading gives copies; assigning an
      // array replaces the list.
      .Property(
          "items",
          [&state](const Handler& h) {
            std::vector<lua::Value> list;
            for (const Data& item : h.items) list.emplace_back(TableFromParamData(state, item));
            return list;
          },
          [](Handler& h, const lua::LuaTable& list) {
            std::vector<Data> read;
            for (int64_t i = 1, count = list.IsEmpty() ? 0 : list.Length(); i <= count; ++i) {
              const lua::Value entry = list.Get(i);
              if (entry.GetKind() != lua::Value::Kind::Table) {
                throw std::invalid_argument("DynmaicParamHandler.items: entry " +
                                            std::to_string(i) + " is a " + entry.TypeName() +
                                            ", not a table");
              }
              read.push_back(ParamDataFromTable(entry.AsTable(), i));
            }
            h.items = std::move(read);
          })
      // A table of string keys and values, both ways; other pairs are skipped with a warning.
      .Property(
          "cacheParamsDict",
          [&state](const Handler& h) { return StringDictTable(state, h.cacheParamsDict); },
          [](Handler& h, const lua::LuaTable& dict) {
            h.cacheParamsDict = StringDictOf(dict, "DynmaicParamHandler.cacheParamsDict");
          })
      .Method("Init", [](Handler& h, const lua::LuaTable& paramdict) {
        h.Init(StringDictOf(paramdict, "DynmaicParamHandler.Init"));
      });
}

}  // namespace orvessa
