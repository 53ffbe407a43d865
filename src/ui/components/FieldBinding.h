#pragma once

#include <string>

#include "platform/lua/Lua.h"

namespace orvessa {

// Binds a public data member of a component as a read and write Lua property of that name.
template <class Class, class Owner, class T>
void BindField(lua::ClassBinder<Class>& binder, const std::string& name, T Owner::*member) {
  binder.Property(
      name, [member](const Class& object) { return object.*member; },
      [member](Class& object, T value) { object.*member = value; });
}

}  // namespace orvessa
