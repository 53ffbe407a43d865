#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/RecordTableFields.h"
#include "ui/components/SelfSortOrder.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

using lua::LuaTable;
using lua::Value;
using Define = SelfSortOrder::ReorderDefine;

// An entry crosses as the table {target = , order = , isOffset = }, as the template writes it;
// missing members are no target, 0 and false.
LuaTable TableFromSortOrderDefine(lua::LuaState& state, const Define& entry) {
  LuaTable table = LuaTable::New(state);
  table.Set("target", Value(entry.target));
  table.Set("order", Value(static_cast<int64_t>(entry.order)));
  table.Set("isOffset", Value(entry.isOffset));
  return table;
}

Define SortOrderDefineFromTable(const LuaTable& table, const std::string& where) {
  Define entry;
  entry.target = record_tables::ObjectField<engine::Renderer>(table, "target", where);
  entry.order = static_cast<int32_t>(table.TryGet<int64_t>("order", 0));
  entry.isOffset = table.TryGet<bool>("isOffset", false);
  return entry;
}

}  // namespace

void RegisterSelfSortOrder(lua::LuaState& state) {
  using Sort = SelfSortOrder;
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Sort> binder(state, "SelfSortOrder");
  BindField(binder, "source", &Sort::source);
  binder
      .Static("New", lua::ComponentConstructor<Sort>())
      // An array of entry tables in list order, a copy at each read; assigning an array
      // replaces the list (an entry that is not a table, or whose target is no renderer, is an
      // error and the list stays).
      .Property(
          "targets",
          [owner](const Sort& sort) {
            LuaTable list = LuaTable::New(*owner);
            int64_t index = 1;
            for (const Define& entry : sort.targets) {
              list.Set(index++, Value(TableFromSortOrderDefine(*owner, entry)));
            }
            return list;
          },
          [](Sort& sort, const LuaTable& list) {
            sort.targets = record_tables::RecordsOf<Define>(list, "SelfSortOrder.targets",
                                                            SortOrderDefineFromTable);
          })
      .Method("Refresh", &Sort::Refresh);
}

}  // namespace orvessa
