#pragma once

#include <string>

#include "platform/lua/SharedObject.h"

namespace orvessa::map_data {

// Binds a public data member of a shared object as a read and write Lua property of that name.
template <class Class, class T>
void BindSharedField(lua::SharedClassBinder<Class>& binder, const std::string& name,
                     T Class::*member) {
  binder.Property(
      name, [member](const Class& object) { return object.*member; },
      [member](Class& object, T value) { object.*member = std::move(value); });
}

}  // namespace orvessa::map_data
