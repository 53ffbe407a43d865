#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/lua/SharedObject.h"
#include "world/ForestObjItem.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralTile.h"
#include "world/objects/ProceduralBase.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralDict.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralGroup.h"
#include "world/objects/ProceduralLua.h"
#include "world/objects/ProceduralScriptFamily.h"

// Cities, ground tiles, the streamed objects and their containers cross to the scripts as
// shared objects: the bindings that hand them out and the ones that take them back all see
// these declarations. The classes of the streamed-object tree cross as their dynamic class and
// are taken back as any class of the tree they derive from (ProceduralScriptFamily.h); a
// class added to the tree declares both specialisations here, as the city does.
template <>
struct lua::SharedClass<orvessa::World> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::ProceduralTile> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::ForestObjItem> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::ProceduralGroup> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::ProceduralDict> : std::true_type {};

template <>
struct lua::SharedClass<orvessa::ProceduralBase> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::ProceduralBase>>
    : orvessa::ProceduralFamilyStack<orvessa::ProceduralBase> {};

template <>
struct lua::SharedClass<orvessa::ProceduralLua> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::ProceduralLua>>
    : orvessa::ProceduralFamilyStack<orvessa::ProceduralLua> {};
template <>
struct lua::Stack<std::vector<std::shared_ptr<orvessa::ProceduralLua>>>
    : orvessa::ProceduralFamilyListStack<orvessa::ProceduralLua> {};

template <>
struct lua::SharedClass<orvessa::ProceduralCity> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::ProceduralCity>>
    : orvessa::ProceduralFamilyStack<orvessa::ProceduralCity> {};

template <>
struct lua::SharedClass<orvessa::ProceduralElememt> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::ProceduralElememt>>
    : orvessa::ProceduralFamilyStack<orvessa::ProceduralElememt> {};

template <>
struct lua::SharedClass<orvessa::ProceduralCreature> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::ProceduralCreature>>
    : orvessa::ProceduralFamilyStack<orvessa::ProceduralCreature> {};

// The base of the moving map creatures (marches, scouts, monsters); its binding lives with the
// creatures (marches/MapBiology_lua.cpp).
namespace orvessa {
class MapBiology;
}  // namespace orvessa
template <>
struct lua::SharedClass<orvessa::MapBiology> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::MapBiology>>
    : orvessa::ProceduralFamilyStack<orvessa::MapBiology> {};
