#pragma once

#include <memory>
#include <type_traits>

#include "marches/ProceduralMonster.h"
#include "marches/ProceduralMonsterBoss.h"
#include "marches/ProceduralMonsterHolySpring.h"
#include "marches/ProceduralMonsterModel.h"
#include "platform/lua/SharedObject.h"
#include "world/objects/ProceduralScriptFamily.h"

// The world's monsters cross to the scripts as streamed objects of their own classes (with the
// element's and the creature's members); the bindings that hand one out see these
// declarations.
template <>
struct lua::SharedClass<orvessa::ProceduralMonster> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::ProceduralMonster>>
    : orvessa::ProceduralFamilyStack<orvessa::ProceduralMonster> {};
template <>
struct lua::SharedClass<orvessa::ProceduralMonsterHolySpring> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::ProceduralMonsterHolySpring>>
    : orvessa::ProceduralFamilyStack<orvessa::ProceduralMonsterHolySpring> {};
template <>
struct lua::SharedClass<orvessa::ProceduralMonsterBoss> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::ProceduralMonsterBoss>>
    : orvessa::ProceduralFamilyStack<orvessa::ProceduralMonsterBoss> {};
template <>
struct lua::SharedClass<orvessa::ProceduralMonsterModel> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::ProceduralMonsterModel>>
    : orvessa::ProceduralFamilyStack<orvessa::ProceduralMonsterModel> {};
