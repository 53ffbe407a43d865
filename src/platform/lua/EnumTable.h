#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/lua/ClassBinder.h"

namespace lua {

// An enumeration as a table of its values: `BindEnum(state,
// "KResourceModule.GetResourceFullPathType",
// {{"Invalid", T::Invalid}, ...})` makes `KResourceModule.GetResourceFullPathType.InApp` a
// read-only integer. Parameters of the enumeration's type take those integers.
template <class E>
void BindEnum(LuaState& state, const std::string& path,
              std::initializer_list<std::pair<const char*, E>> values) {
  ClassBinder<> binder(state, path);
  for (const auto& [name, value] : values) {
    const E constant = value;
    binder.StaticField(name, [constant] { return constant; });
  }
}

}  // namespace lua
