#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/lua/ClassBinder.h"

namespace lua {

// An enumeration as a table of its values: `BindEnum(state,
// "KResourceModule.GetResourceFullPathType", {{"Invalid", T::Invalid}, ...})` makes
// `KResourceModule.GetResourceFullPathType.InApp` a read-only integer. An enumeration of its
// own is a global (`ConnectState.Connected`); one declared in a class sits in the class table
// under its name. Parameters of the enumeration's type take those integers.
namespace detail {

template <class E, class Values>
void BindEnumValues(LuaState& state, const std::string& path, const Values& values) {
  ClassBinder<> binder(state, path);
  for (const auto& [name, value] : values) {
    const E constant = value;
    binder.StaticField(name, [constant] { return constant; });
  }
}

}  // namespace detail

template <class E>
void BindEnum(LuaState& state, const std::string& path,
              std::initializer_list<std::pair<const char*, E>> values) {
  detail::BindEnumValues<E>(state, path, values);
}

// The same from a table of names and values the binding also uses for its own lookups.
template <class E, std::size_t N>
void BindEnum(LuaState& state, const std::string& path,
              const std::pair<const char*, E> (&values)[N]) {
  detail::BindEnumValues<E>(state, path, values);
}

}  // namespace lua
