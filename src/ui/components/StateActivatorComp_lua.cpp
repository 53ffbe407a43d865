#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/SelfActivatorEntriesTables.h"
#include "ui/components/StateActivatorComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateActivatorComp(lua::LuaState& state) {
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<StateActivatorComp> binder(state, "StateActivatorComp");
  BindField(binder, "state", &StateActivatorComp::state);
  binder
      .Static("New", lua::ComponentConstructor<StateActivatorComp>())
      // An array of entry-list tables, state 0 first; a copy at each read. Assigning an array
      // replaces the lists (a malformed entry is an error and the lists stay).
      .Property(
          "stateDefines",
          [owner](const StateActivatorComp& comp) {
            std::vector<lua::Value> lists;
            for (const SelfActivatorComp::Entries& list : comp.stateDefines) {
              lists.emplace_back(activation_tables::TableFromEntries(*owner, list));
            }
            return lists;
          },
          [](StateActivatorComp& comp, const lua::LuaTable& lists) {
            std::vector<SelfActivatorComp::Entries> defines;
            const int64_t count = lists.IsEmpty() ? 0 : lists.Length();
            for (int64_t i = 1; i <= count; ++i) {
              const lua::Value list = lists.Get(i);
              const std::string where =
                  "StateActivatorComp.stateDefines[" + std::to_string(i) + "]";
              if (list.IsNil()) {
                defines.emplace_back();
                continue;
              }
              if (list.GetKind() != lua::Value::Kind::Table) {
                throw std::invalid_argument(where + ": " + list.TypeName() + ", not a table");
              }
              defines.push_back(activation_tables::EntriesFromTable(list.AsTable(), where));
            }
            comp.stateDefines = std::move(defines);
          })
      .Method("UpdateState", &StateActivatorComp::UpdateState);
}

}  // namespace orvessa
