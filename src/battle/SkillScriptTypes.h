#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <lua.hpp>

#include "battle/EffectCommon.h"
#include "battle/ISkill.h"
#include "battle/ISkillObj.h"
#include "battle/SkillActive.h"
#include "battle/SkillBase.h"
#include "battle/SkillFactory.h"
#include "battle/SkillHalo.h"
#include "battle/SkillPassive.h"
#include "battle/SkillSharedClasses.h"
#include "platform/lua/SharedObject.h"
#include "platform/lua/Stack.h"

// How the instance classes and the factory cross to the scripts: each is a shared object of its
// own class. Instances held through their interface cross as their actual class, so scripts
// call the same members whatever the C++ side holds; where an instance is taken, any of the
// instance classes (or an ISkill) is accepted.

template <>
struct lua::SharedClass<orvessa::SkillBase> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::SkillActive> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::SkillPassive> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::SkillHalo> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::EffectCommon> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::SkillFactory> : std::true_type {};

namespace orvessa::skill_binding_detail {

// An instance of any of the instance classes; nil is none.
struct AnySkill {
  std::shared_ptr<ISkill> skill;
};

// A public field of a shared record, read and written as a value.
template <class Record, class Field>
void BindField(lua::SharedClassBinder<Record>& binder, const std::string& name,
               Field Record::*member) {
  binder.Property(
      name, [member](const Record& record) { return record.*member; },
      [member](Record& record, Field value) { record.*member = std::move(value); });
}

// The instance at `index` as its interface when it is one of the instance classes, else null.
inline std::shared_ptr<ISkill> ToSkill(lua_State* L, int index) {
  if (auto skill = lua::ToShared<SkillActive>(L, index)) return skill;
  if (auto skill = lua::ToShared<SkillPassive>(L, index)) return skill;
  if (auto skill = lua::ToShared<SkillHalo>(L, index)) return skill;
  if (auto skill = lua::ToShared<EffectCommon>(L, index)) return skill;
  if (auto skill = lua::ToShared<SkillBase>(L, index)) return skill;
  return lua::ToShared<ISkill>(L, index);
}

// Pushes the instance as its own class; nil for none (or a class scripts do not know).
inline void PushSkill(lua_State* L, const std::shared_ptr<ISkill>& skill) {
  if (auto active = std::dynamic_pointer_cast<SkillActive>(skill)) {
    lua::PushShared(L, active);
  } else if (auto passive = std::dynamic_pointer_cast<SkillPassive>(skill)) {
    lua::PushShared(L, passive);
  } else if (auto halo = std::dynamic_pointer_cast<SkillHalo>(skill)) {
    lua::PushShared(L, halo);
  } else if (auto common = std::dynamic_pointer_cast<EffectCommon>(skill)) {
    lua::PushShared(L, common);
  } else if (auto base = std::dynamic_pointer_cast<SkillBase>(skill)) {
    lua::PushShared(L, base);
  } else {
    lua_pushnil(L);
  }
}

}  // namespace orvessa::skill_binding_detail

namespace lua {

template <>
struct Stack<orvessa::skill_binding_detail::AnySkill>
    : detail::ReadThroughTry<orvessa::skill_binding_detail::AnySkill> {
  static constexpr const char* kExpected = "skill";
  static bool Accepts(lua_State* L, int i) {
    return detail::IsNoneOrNil(L, i) || orvessa::skill_binding_detail::ToSkill(L, i) != nullptr;
  }
  static bool TryRead(lua_State* L, int i, orvessa::skill_binding_detail::AnySkill& out) {
    out.skill = orvessa::skill_binding_detail::ToSkill(L, i);
    return out.skill != nullptr || detail::IsNoneOrNil(L, i);
  }
  static void Push(lua_State* L, const orvessa::skill_binding_detail::AnySkill& value) {
    orvessa::skill_binding_detail::PushSkill(L, value.skill);
  }
};

}  // namespace lua
