#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// Binds a list of engine objects as a read and write Lua property: it reads as an array (a
// destroyed object as a nil hole) and is set from an array of objects of the list's type, in
// index order, holes closed up. Anything else in the array is an error and changes nothing.
// `itemName` names T in the error.
template <class Class, class T>
void BindRefList(lua::ClassBinder<Class>& binder, const char* name,
                 std::vector<engine::Ref<T>> Class::*member, const char* itemName) {
  const std::string where = std::string(Class::StaticType().Name()) + "." + name;
  binder.Property(
      name,
      [member](const Class& object) {
        const std::vector<engine::Ref<T>>& list = object.*member;
        return std::vector<lua::Value>(list.begin(), list.end());
      },
      [member, where = where + ": an array of " + itemName + " expected"](
          Class& object, const lua::LuaTable& array) {
        std::vector<std::pair<int64_t, T*>> entries;
        if (!array.IsEmpty()) {
          array.ForEach([&entries, &where](const lua::Value& key, const lua::Value& value) {
            auto* entry = key.GetKind() == lua::Value::Kind::Integer && key.AsInteger() >= 1
                              ? dynamic_cast<T*>(value.AsObject().Get())
                              : nullptr;
            if (!entry) throw std::invalid_argument(where);
            entries.emplace_back(key.AsInteger(), entry);
          });
        }
        std::sort(entries.begin(), entries.end());
        std::vector<engine::Ref<T>> list;
        list.reserve(entries.size());
        for (const auto& entry : entries) list.emplace_back(entry.second);
        object.*member = std::move(list);
      });
}

}  // namespace orvessa
