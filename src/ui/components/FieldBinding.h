#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

// The script forms of the engine's math values, so that a field of any of them binds.
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/FieldCodecs.h"
#include "platform/engine/serial/SerializationContext.h"
#include "platform/lua/Lua.h"
#include "platform/ui/EnumCheck.h"

namespace orvessa {

// Binds a public data member of a component as a read and write Lua property of that name.
template <class Class, class Owner, class T>
void BindField(lua::ClassBinder<Class>& binder, const std::string& name, T Owner::*member) {
  binder.Property(
      name, [member](const Class& object) { return object.*member; },
      [member](Class& object, T value) { object.*member = value; });
}

// A template field holding an enumeration whose values run from 0 to `last`. A number outside
// them is refused with the line "<Type>: there is no <what> <number> (on '<object>')" and the
// field keeps the value it had; the rest of the template loads as usual.
template <class C, class E>
engine::FieldInfo MakeEnumField(std::string name, E C::*member, E last, const char* what) {
  engine::FieldInfo info = engine::MakeField(std::move(name), member);
  info.read = [member, last, what](engine::Component& component, const nlohmann::json& value,
                                   engine::SerializationContext& context) {
    E read{};
    if (!engine::FieldCodec<E>::Read(value, read, context)) return;
    if (engine::ui::IsKnownValue(read, last, component.TypeName(), what, component.GetName())) {
      static_cast<C&>(component).*member = read;
    }
  };
  return info;
}

}  // namespace orvessa
