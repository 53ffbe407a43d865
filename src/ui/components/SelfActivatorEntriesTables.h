#pragma once

#include <string>

#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "ui/components/SelfActivatorComp.h"

// The script forms of activation entries, shared by the bindings of SelfActivatorComp and
// StateActivatorComp (defined in SelfActivatorComp_lua.cpp). An entry list crosses as the table
// {entries = {{target = , action = , delay = }, ...}}, as the template writes it; missing members
// are no target, Activate (0) and 0.
namespace orvessa::activation_tables {

lua::LuaTable TableFromEntries(lua::LuaState& state, const SelfActivatorComp::Entries& entries);
// Nil gives an empty list. An entry that is not a table, or whose target is no scene object,
// is an error naming `where`.
SelfActivatorComp::Entries EntriesFromTable(const lua::LuaTable& table, const std::string& where);
lua::LuaTable TableFromEntry(lua::LuaState& state, const SelfActivatorComp::Entry& entry);
SelfActivatorComp::Entry EntryFromTable(const lua::LuaTable& table, const std::string& where);

}  // namespace orvessa::activation_tables
