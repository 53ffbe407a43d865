#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/serial/JsonValues.h"
#include "platform/engine/serial/ListenerFormat.h"
#include "platform/engine/serial/ReferenceFormat.h"
#include "platform/engine/serial/SerializationContext.h"

namespace engine {

// How one kind of field value is read from and written to JSON. Read returns false after
// recording what is wrong in the context and leaves the value as it was. Kinds whose value
// is complete only once the tree's references are resolved say so with kDeferred.
//
// Supported: bool, int, float, double, std::string, enums (as their number), Vector2/3/4,
// Vector2Int,
// Quaternion, Color, Rect, Ref<T>, Event<...>, std::vector of any of these but events, and
// std::optional of a kind without references (null for none).
// There is no general template: a field of another kind does not compile.
template <class T, class Enable = void>
struct FieldCodec;

// NOLINTBEGIN(bugprone-macro-parentheses): Type names a type, which takes no parentheses.
#define ENGINE_PLAIN_FIELD_CODEC(Type)                                                       \
  template <>                                                                                \
  struct FieldCodec<Type> {                                                                  \
    static constexpr bool kDeferred = false;                                                 \
    static bool Read(const nlohmann::json& value, Type& out, SerializationContext& context); \
    static nlohmann::json Write(const Type& value, SerializationContext& context);           \
  };
// NOLINTEND(bugprone-macro-parentheses)

ENGINE_PLAIN_FIELD_CODEC(bool)
ENGINE_PLAIN_FIELD_CODEC(int)
ENGINE_PLAIN_FIELD_CODEC(float)
ENGINE_PLAIN_FIELD_CODEC(double)
ENGINE_PLAIN_FIELD_CODEC(std::string)
// [x, y]
ENGINE_PLAIN_FIELD_CODEC(Vector2)
// [x, y], whole numbers
ENGINE_PLAIN_FIELD_CODEC(Vector2Int)
// [x, y, z]
ENGINE_PLAIN_FIELD_CODEC(Vector3)
// [x, y, z, w]
ENGINE_PLAIN_FIELD_CODEC(Vector4)
// [x, y, z, w] or {"euler": [x, y, z]} in degrees; written as [x, y, z, w].
ENGINE_PLAIN_FIELD_CODEC(Quaternion)
// [r, g, b, a] (a may be left out: 1), or "#RRGGBB" / "#RRGGBBAA"; written as four floats.
ENGINE_PLAIN_FIELD_CODEC(Color)
// [x, y, width, height]
ENGINE_PLAIN_FIELD_CODEC(Rect)
// {"center": [x, y, z], "extents": [x, y, z]} (extents are half the size)
ENGINE_PLAIN_FIELD_CODEC(Bounds)

#undef ENGINE_PLAIN_FIELD_CODEC

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static constexpr bool kDeferred = false;
  static bool Read(const nlohmann::json& value, T& out, SerializationContext& context) {
    int number = 0;
    if (!FieldCodec<int>::Read(value, number, context)) return false;
    out = static_cast<T>(number);
    return true;
  }
  static nlohmann::json Write(const T& value, SerializationContext& context) {
    return FieldCodec<int>::Write(static_cast<int>(value), context);
  }
};

namespace field_codec {

// The object itself when it is a T; for a scene object and a component type T, its first
// component that is a T. Records an error (and returns nullptr) for anything else.
template <class T>
T* Cast(Object* object, SerializationContext& context) {
  if (!object) return nullptr;
  if (T* typed = dynamic_cast<T*>(object)) return typed;
  if constexpr (std::is_base_of_v<Component, T>) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
      for (Component* component : sceneObject->Components()) {
        if (T* typed = dynamic_cast<T*>(component)) return typed;
      }
    }
  }
  context.Error(std::string("the reference leads to a '") + object->TypeName() +
                "', which this field cannot hold");
  return nullptr;
}

// The location's field name with an element index ("speeds[2]"), for messages.
std::string ElementName(const SerializationContext& context, size_t index);

}  // namespace field_codec

template <class T>
struct FieldCodec<Ref<T>> {
  static constexpr bool kDeferred = true;
  static bool Read(const nlohmann::json& value, Ref<T>& out, SerializationContext& context) {
    ReferenceSpec spec;
    if (!reference_format::Parse(value, spec, context)) return false;
    if (spec.kind == ReferenceSpec::Kind::None) {
      out = nullptr;
      return true;
    }
    Ref<T>* target = &out;
    SerializationContext* shared = &context;
    context.Defer([target, spec, shared] {
      Object* object = nullptr;
      if (!reference_format::Resolve(spec, *shared, object)) return;
      T* typed = field_codec::Cast<T>(object, *shared);
      if (object && !typed) return;
      *target = Ref<T>(typed);
    });
    return true;
  }
  static nlohmann::json Write(const Ref<T>& value, SerializationContext& context) {
    return reference_format::Write(value.Get(), context);
  }
};

template <class... Args>
struct FieldCodec<Event<Args...>> {
  static constexpr bool kDeferred = true;
  static bool Read(const nlohmann::json& value, Event<Args...>& out,
                   SerializationContext& context) {
    return listener_format::Read(value, out, Event<Args...>::kDynamicListeners, context);
  }
  static nlohmann::json Write(const Event<Args...>& value, SerializationContext& context) {
    return listener_format::Write(value, context);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static constexpr bool kDeferred = FieldCodec<T>::kDeferred;
  static bool Read(const nlohmann::json& value, std::vector<T>& out,
                   SerializationContext& context) {
    if (!value.is_array()) {
      context.Error("expected a list, got " + json_values::KindName(value));
      return false;
    }
    if constexpr (kDeferred) {
      // Deferred elements are filled in place after the tree is built; the list keeps its
      // size from here on.
      out.assign(value.size(), T{});
      bool ok = true;
      for (size_t i = 0; i < value.size(); ++i) {
        auto at = context.AtField(field_codec::ElementName(context, i));
        ok = FieldCodec<T>::Read(value[i], out[i], context) && ok;
      }
      return ok;
    } else {
      std::vector<T> items;
      items.reserve(value.size());
      for (size_t i = 0; i < value.size(); ++i) {
        auto at = context.AtField(field_codec::ElementName(context, i));
        T item{};
        if (!FieldCodec<T>::Read(value[i], item, context)) return false;
        items.push_back(std::move(item));
      }
      out = std::move(items);
      return true;
    }
  }
  static nlohmann::json Write(const std::vector<T>& value, SerializationContext& context) {
    nlohmann::json list = nlohmann::json::array();
    for (const T& item : value) list.push_back(FieldCodec<T>::Write(item, context));
    return list;
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static_assert(!FieldCodec<T>::kDeferred, "an optional value cannot hold references");
  static constexpr bool kDeferred = false;
  static bool Read(const nlohmann::json& value, std::optional<T>& out,
                   SerializationContext& context) {
    if (value.is_null()) {
      out.reset();
      return true;
    }
    T read{};
    if (!FieldCodec<T>::Read(value, read, context)) return false;
    out = std::move(read);
    return true;
  }
  static nlohmann::json Write(const std::optional<T>& value, SerializationContext& context) {
    return value ? FieldCodec<T>::Write(*value, context) : nlohmann::json();
  }
};

}  // namespace engine
