/*
 * Carries activation entries between C++ records and Lua tables, and registers the component and
 * its Action enum with a Lua state. The list converters build on the single-entry ones, and the
 * bindings at the end use both. Each crossing builds new tables or records, so neither side holds
 * a view into the other's data. The `where` text passed down through the readers becomes the start
 * of their error messages.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/RecordTableFields.h"
#include "ui/components/SelfActivatorComp.h"
#include "ui/components/SelfActivatorEntriesTables.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace activation_tables {

using lua::LuaTable;
using lua::Value;
using Entries = SelfActivatorComp::Entries;
using Entry = SelfActivatorComp::Entry;

LuaTable TableFromEntry(lua::LuaState& state, const Entry& entry) {
  LuaTable table = LuaTable::New(state);
  table.Set("target", Value(entry.target));
  table.Set("action", Value(static_cast<int64_t>(entry.action)));
  table.Set("delay", Value(static_cast<double>(entry.delay)));
  return table;
}

Entry EntryFromTable(const LuaTable& table, const std::string& where) {
  Entry entry;
  entry.target = record_tables::ObjectField<engine::SceneObject>(table, "target", where);
  // The number is not checked against the enum: 42 is stored as it is, and PlayEnrtyAction later
  // does nothing for it.
  entry.action = static_cast<SelfActivatorComp::Action>(table.TryGet<int64_t>("action", 0));
  entry.delay = table.TryGet<float>("delay", 0.0f);
  return entry;
}

LuaTable TableFromEntries(lua::LuaState& state, const Entries& entries) {
  LuaTable list = LuaTable::New(state);
  // Lua arrays start at 1, so two entries land at indices 1 and 2.
  int64_t index = 1;
  for (const Entry& entry : entries.entries) list.Set(index++, Value(TableFromEntry(state, entry)));
  LuaTable table = LuaTable::New(state);
  table.Set("entries", Value(list));
  return table;
}

Entries EntriesFromTable(const LuaTable& table, const std::string& where) {
  Entries entries;
  if (table.IsEmpty()) return entries;
  const Value list = table.Get("entries");
  // A table without the "entries" member counts as an empty list, so a bare array of entries
  // passed without that wrapper runs nothing and raises no error.
  if (list.IsNil()) return entries;
  if (list.GetKind() != Value::Kind::Table) {
    // The message extends the caller's path: a number assigned to the property's inner list is
    // reported as "SelfActivatorComp.entries.entries: ", then its type name and ", not a table".
    throw std::invalid_argument(where + ".entries: " + list.TypeName() + ", not a table");
  }
  entries.entries =
      record_tables::RecordsOf<Entry>(list.AsTable(), where + ".entries", EntryFromTable);
  return entries;
}

}  // namespace activation_tables

void RegisterSelfActivatorComp(lua::LuaState& state) {
  using Self = SelfActivatorComp;
  using A = Self::Action;
  // The names give scripts the same values that TableFromEntry writes as integers, so a new Action
  // has to be added here as well as to the enum.
  lua::BindEnum<A>(state, "SelfActivatorComp.Action",
                   {{"Activate", A::Activate},
                    {"Deactivate", A::Deactivate},
                    {"PlayAnimIn", A::PlayAnimIn},
                    {"PlayAnimOut", A::PlayAnimOut},
                    {"ResetAnimInToStart", A::ResetAnimInToStart},
                    {"ResetAnimInToEnd", A::ResetAnimInToEnd},
                    {"ResetAnimOutToStart", A::ResetAnimOutToStart},
                    {"ResetAnimOutToEnd", A::ResetAnimOutToEnd}});
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Self> binder(state, "SelfActivatorComp");
  BindField(binder, "inited", &Self::inited);
  binder
      .Static("New", lua::ComponentConstructor<Self>())
      // The entry list as a table, a copy at each read; assigning a table replaces it.
      .Property(
          "entries",
          [owner](const Self& self) {
            // Changing a member of the returned table leaves the component as it was until the
            // table is assigned back.
            return activation_tables::TableFromEntries(*owner, self.entries);
          },
          [](Self& self, const lua::LuaTable& table) {
            // The conversion finishes before the assignment, so a table that raises an error
            // leaves the previous list in place.
            self.entries = activation_tables::EntriesFromTable(table, "SelfActivatorComp.entries");
          })
      .Static("ActiveEntries",
              [](const lua::LuaTable& entries, engine::Behaviour* behaviour) {
                // The converted list is a temporary; that is enough, since ActiveEntries copies it
                // and each delayed routine holds its own entry.
                Self::ActiveEntries(
                    activation_tables::EntriesFromTable(entries, "ActiveEntries: entries"),
                    behaviour);
              })
      .Static("PlayEnrtyAction", [](const lua::LuaTable& entry) {
        Self::PlayEnrtyAction(activation_tables::EntryFromTable(entry, "PlayEnrtyAction: entry"));
      });
}

}  // namespace orvessa
