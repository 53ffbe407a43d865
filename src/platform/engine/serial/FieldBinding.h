#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/FieldCodecs.h"

// Turns a member of a component class into the FieldInfo its type description lists, so a
// description reads as one short chain:
//
//   TypeInfo info("Mover", &Behaviour::StaticType(), [] { return std::make_unique<Mover>(); });
//   info.AddField(MakeField("speed", &Mover::speed))
//       .AddField(MakeField("target", &Mover::target))
//       .AddField(MakeProperty("colour", &Mover::GetColour, &Mover::SetColour));
//
// The value kinds are those of FieldCodec (FieldCodecs.h). A value of the wrong kind records
// an error in the context, naming the field, and the load fails.
namespace engine {

template <class C, class M>
FieldInfo MakeField(std::string name, M C::*member) {
  static_assert(std::is_base_of_v<Component, C>, "fields belong to component classes");
  FieldInfo info;
  info.name = std::move(name);
  info.read = [member](Component& component, const nlohmann::json& value,
                       SerializationContext& context) {
    FieldCodec<M>::Read(value, static_cast<C&>(component).*member, context);
  };
  info.write = [member](const Component& component, SerializationContext& context) {
    return FieldCodec<M>::Write(static_cast<const C&>(component).*member, context);
  };
  return info;
}

// A field read and written through a getter and a setter, for values whose change has to go
// through the class. The setter of a value holding references runs once they are resolved.
template <class C, class G, class S>
FieldInfo MakeProperty(std::string name, G (C::*getter)() const, void (C::*setter)(S)) {
  static_assert(std::is_base_of_v<Component, C>, "fields belong to component classes");
  using M = std::decay_t<G>;
  static_assert(std::is_same_v<M, std::decay_t<S>>, "getter and setter must agree on the type");
  FieldInfo info;
  info.name = std::move(name);
  info.read = [getter, setter](Component& component, const nlohmann::json& value,
                               SerializationContext& context) {
    C& self = static_cast<C&>(component);
    if constexpr (FieldCodec<M>::kDeferred) {
      auto staged = std::make_shared<M>((self.*getter)());
      if (!FieldCodec<M>::Read(value, *staged, context)) return;
      // Deferred in order: the staged value's own fixups run before this one.
      context.Defer([&self, setter, staged] { (self.*setter)(*staged); });
    } else {
      M staged = (self.*getter)();
      if (FieldCodec<M>::Read(value, staged, context)) (self.*setter)(std::move(staged));
    }
  };
  info.write = [getter](const Component& component, SerializationContext& context) {
    return FieldCodec<M>::Write((static_cast<const C&>(component).*getter)(), context);
  };
  return info;
}

}  // namespace engine
