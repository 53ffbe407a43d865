#include <stdexcept>
#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/layers/UISortOrderHelper.h"

namespace orvessa {

namespace {

using lua::LuaTable;
using lua::Value;

// An entry crosses as the table {_useCanvas = , _target = , _offsetOrder = }, as the template
// writes it; missing members are false, no target and 0.
LuaTable TableFromReorderDefine(lua::LuaState& state, const ReorderDefine& entry) {
  LuaTable table = LuaTable::New(state);
  table.Set("_useCanvas", Value(entry._useCanvas));
  table.Set("_target", Value(entry._target));
  table.Set("_offsetOrder", Value(static_cast<int64_t>(entry._offsetOrder)));
  return table;
}

ReorderDefine ReorderDefineFromTable(const LuaTable& table, int64_t index) {
  ReorderDefine entry;
  entry._useCanvas = table.TryGet<bool>("_useCanvas", false);
  entry._offsetOrder = static_cast<int32_t>(table.TryGet<int64_t>("_offsetOrder", 0));
  const Value target = table.Get("_target");
  if (!target.IsNil()) {
    auto* object = dynamic_cast<engine::SceneObject*>(target.AsObject().Get());
    if (!object) {
      throw std::invalid_argument("_targets: entry " + std::to_string(index) +
                                  " has a _target that is not a SceneObject");
    }
    entry._target = object;
  }
  return entry;
}

}  // namespace

void RegisterUISortOrderHelper(lua::LuaState& state) {
  using Helper = UISortOrderHelper;
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Helper>(state, "UISortOrderHelper")
      .Static("New", lua::ComponentConstructor<Helper>())
      .Method("Refresh", &Helper::Refresh)
      .Method("SetTargetOrder", &Helper::SetTargetOrder)
      .Method("SetEachChildOrder", &Helper::SetEachChildOrder)
      .Method("SetChildrenLayer", &Helper::SetChildrenLayer)
      // An array of entry tables in list order. Reading gives copies; assigning an array
      // replaces the list (an entry that is not a table, or whose target is no scene object,
      // is an error and the list stays).
      .Property(
          "_targets",
          [owner](const Helper& helper) {
            std::vector<Value> entries;
            for (const ReorderDefine& entry : helper._targets) {
              entries.emplace_back(TableFromReorderDefine(*owner, entry));
            }
            return entries;
          },
          [](Helper& helper, const LuaTable& entries) {
            std::vector<ReorderDefine> list;
            for (int64_t i = 1, count = entries.IsEmpty() ? 0 : entries.Length(); i <= count; ++i) {
              const Value entry = entries.Get(i);
              if (entry.GetKind() != Value::Kind::Table) {
                throw std::invalid_argument("_targets: entry " + std::to_string(i) + " is a " +
                                            entry.TypeName() + ", not a table");
              }
              list.push_back(ReorderDefineFromTable(entry.AsTable(), i));
            }
            helper._targets = std::move(list);
          });
}

}  // namespace orvessa
