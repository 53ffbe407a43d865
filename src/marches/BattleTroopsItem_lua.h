#pragma once

#include <memory>
#include <type_traits>

#include "marches/ArenaTroopsItem.h"
#include "marches/DungeonTroopsItem.h"
#include "platform/lua/SharedObject.h"
#include "world/objects/ProceduralScriptFamily.h"

// The arena and dungeon marches cross to the scripts as streamed objects of their own classes
// (with the element's and the creature's members); the bindings that hand one out see these
// declarations.
template <>
struct lua::SharedClass<orvessa::ArenaTroopsItem> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::ArenaTroopsItem>>
    : orvessa::ProceduralFamilyStack<orvessa::ArenaTroopsItem> {};
template <>
struct lua::SharedClass<orvessa::DungeonTroopsItem> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::DungeonTroopsItem>>
    : orvessa::ProceduralFamilyStack<orvessa::DungeonTroopsItem> {};
