#include <cstdint>
#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/DynamicEventEmitor.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/RecordTableFields.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

using lua::LuaTable;
using lua::Value;

// An item crosses as the table {target = , operation = , key = }, as the template writes it;
// missing members are no target, None (0) and "".
LuaTable TableFromParamData(lua::LuaState& state, const DynmaicParamData& item) {
  LuaTable table = LuaTable::New(state);
  table.Set("target", Value(item.target));
  table.Set("operation", Value(static_cast<int64_t>(item.operation)));
  table.Set("key", Value(item.key));
  return table;
}

DynmaicParamData ParamDataFromTable(const LuaTable& table, const std::string& where) {
  DynmaicParamData item;
  item.target = record_tables::ObjectField<engine::SceneObject>(table, "target", where);
  item.operation = static_cast<DynmaicOperation>(table.TryGet<int64_t>("operation", 0));
  item.key = table.TryGet<std::string>("key", "");
  return item;
}

}  // namespace

void RegisterDynamicEventEmitor(lua::LuaState& state) {
  using Mask = DynmaicModuleMask;
  using Op = DynmaicOperation;
  using Emitter = DynamicEventEmitor;
  lua::BindEnum<Mask>(state, "DynmaicModuleMask", {{"None", Mask::None}, {"I18N", Mask::I18N}});
  lua::BindEnum<Op>(state, "DynmaicOperation",
                    {{"None", Op::None},
                     {"EventOnStart", Op::EventOnStart},
                     {"EventOnEnable", Op::EventOnEnable},
                     {"EventOnDisable", Op::EventOnDisable},
                     {"EventOnDestroy", Op::EventOnDestroy}});
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Emitter> binder(state, "DynamicEventEmitor");
  BindField(binder, "moduleMask", &Emitter::moduleMask);
  BindField(binder, "isStarted", &Emitter::isStarted);
  binder
      .Static("New", lua::ComponentConstructor<Emitter>())
      // An array of item tables in list order. Reading gives copies; assigning an array
      // replaces the list (an entry that is not a table, or whose target is no scene object,
      // is an error and the list stays).
      .Property(
          "items",
          [owner](const Emitter& emitter) {
            std::vector<Value> entries;
            for (const DynmaicParamData& item : emitter.items) {
              entries.emplace_back(TableFromParamData(*owner, item));
            }
            return entries;
          },
          [](Emitter& emitter, const LuaTable& entries) {
            emitter.items = record_tables::RecordsOf<DynmaicParamData>(
                entries, "DynamicEventEmitor.items", ParamDataFromTable);
          })
      .Method("Refresh", &Emitter::Refresh)
      .Method("DoManual", &Emitter::DoManual);
}

}  // namespace orvessa
