#pragma once

#include <memory>
#include <type_traits>

#include "platform/lua/SharedObject.h"
#include "world/BuildNpc.h"
#include "world/NpcLine.h"
#include "world/ProceduralScriptClasses.h"

// The city NPCs cross to the scripts as streamed objects of their own class (see
// ProceduralScriptClasses.h), the caravan's lines as shared plain objects.
template <>
struct lua::SharedClass<orvessa::BuildNpc> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::BuildNpc>>
    : orvessa::ProceduralFamilyStack<orvessa::BuildNpc> {};

template <>
struct lua::SharedClass<orvessa::NpcLine> : std::true_type {};

namespace orvessa::npc_bindings {

// An array of Vector3 tables.
lua::LuaTable PointsTable(lua::LuaState& state, const std::vector<engine::Vector3>& points);
// The whole numbers of an array table, in order; nothing for nil.
std::vector<int32_t> IntegersOf(const lua::LuaTable& table);

}  // namespace orvessa::npc_bindings
