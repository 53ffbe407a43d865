#pragma once

#include <type_traits>

#include "battle/EffectAttrParams.h"
#include "battle/ISkill.h"
#include "battle/ISkillObj.h"
#include "platform/lua/SharedObject.h"

// The skill classes that cross to the scripts as shared objects, declared once for every
// binding file that passes them (the sources may be compiled merged).
template <>
struct lua::SharedClass<orvessa::EffectAttrParams> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::ISkill> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::ISkillObj> : std::true_type {};
