#include "core/lua/ObjectArrayValues.h"

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

namespace {

template <class T>
bool TryConvert(const std::any& element, lua::Value& out) {
  const T* held = std::any_cast<T>(&element);
  if (!held) return false;
  out = lua::Value(*held);
  return true;
}

}  // namespace

std::optional<lua::Value> ToLuaValue(const std::any& element) {
  lua::Value value;
  if (!element.has_value() || TryConvert<lua::Value>(element, value) ||
      TryConvert<std::nullptr_t>(element, value) || TryConvert<bool>(element, value) ||
      TryConvert<int>(element, value) || TryConvert<unsigned>(element, value) ||
      TryConvert<int64_t>(element, value) || TryConvert<uint64_t>(element, value) ||
      TryConvert<long long>(element, value) || TryConvert<float>(element, value) ||
      TryConvert<double>(element, value) || TryConvert<std::string>(element, value) ||
      TryConvert<const char*>(element, value) || TryConvert<lua::LuaTable>(element, value) ||
      TryConvert<lua::LuaFunction>(element, value) || TryConvert<engine::Object*>(element, value) ||
      TryConvert<engine::SceneObject*>(element, value) ||
      TryConvert<engine::Component*>(element, value) ||
      TryConvert<engine::Ref<engine::Object>>(element, value)) {
    return value;
  }
  return std::nullopt;
}

ObjectArray ObjectArrayOf(const lua::LuaTable& table) {
  ObjectArray array;
  if (table.IsEmpty()) return array;
  const int64_t length = table.Length();
  array.reserve(static_cast<size_t>(length > 0 ? length : 0));
  for (int64_t i = 1; i <= length; ++i) array.emplace_back(table.Get(i));
  return array;
}

}  // namespace orvessa
