/*
 * Binds a component's vector of scene objects, texts or floats as a script property. Reading
 * copies the vector into script values, so a change to the array reaches the component only when
 * the array is assigned back. Assigning converts the entries into a local vector and moves it into
 * the member after the last one has passed, which is what keeps the old list whole when an entry
 * throws. The three templates share this shape and differ in how they test and convert an entry.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

// Script forms of the map-authoring markers' list fields: each reads as a new array and is
// assigned from an array. Entries of the wrong kind are an error and change nothing.
namespace orvessa::map_editor {

// Owner is a parameter of its own because a pointer to an inherited member names the base class;
// with Class alone, deduction would conflict for such a member.
template <class Class, class Owner>
void BindObjectList(lua::ClassBinder<Class>& binder, const std::string& name,
                    std::vector<engine::Ref<engine::SceneObject>> Owner::*member) {
  binder.Property(
      name,
      [member](const Class& component) {
        std::vector<lua::Value> values;
        for (const auto& object : component.*member) values.emplace_back(object.Get());
        return values;
      },
      [member, name](Class& component, const lua::LuaTable& list) {
        std::vector<engine::Ref<engine::SceneObject>> objects;
        // When the table reports itself empty the length is taken as 0, the loop is skipped and
        // the assignment clears the list.
        const int64_t length = list.IsEmpty() ? 0 : list.Length();
        for (int64_t i = 1; i <= length; ++i) {
          const lua::Value entry = list.Get(i);
          // The cast gives null both for nil and for an engine object of another type. The test
          // below separates them: nil is kept as an empty reference in its place, the other is an
          // error.
          auto* object = dynamic_cast<engine::SceneObject*>(entry.AsObject().Get());
          if (!object && !entry.IsNil()) {
            throw std::invalid_argument(name + ": entry " + std::to_string(i) +
                                        " is not a scene object");
          }
          objects.emplace_back(object);
        }
        // Must stay after the loop: if entry 3 throws, the component still has all its former
        // objects.
        component.*member = std::move(objects);
      });
}

template <class Class, class Owner>
void BindTextList(lua::ClassBinder<Class>& binder, const std::string& name,
                  std::vector<std::string> Owner::*member) {
  binder.Property(
      name,
      [member](const Class& component) {
        return std::vector<lua::Value>(std::begin(component.*member), std::end(component.*member));
      },
      [member, name](Class& component, const lua::LuaTable& list) {
        std::vector<std::string> texts;
        const int64_t length = list.IsEmpty() ? 0 : list.Length();
        for (int64_t i = 1; i <= length; ++i) {
          const lua::Value entry = list.Get(i);
          // The kind must be String itself, so the number 5 is refused and not turned into "5".
          if (entry.GetKind() != lua::Value::Kind::String) {
            throw std::invalid_argument(name + ": entry " + std::to_string(i) + " is not a text");
          }
          texts.push_back(entry.AsString());
        }
        component.*member = std::move(texts);
      });
}

template <class Class, class Owner>
void BindNumberList(lua::ClassBinder<Class>& binder, const std::string& name,
                    std::vector<float> Owner::*member) {
  binder.Property(
      name,
      [member](const Class& component) {
        return std::vector<lua::Value>(std::begin(component.*member), std::end(component.*member));
      },
      [member, name](Class& component, const lua::LuaTable& list) {
        std::vector<float> numbers;
        const int64_t length = list.IsEmpty() ? 0 : list.Length();
        for (int64_t i = 1; i <= length; ++i) {
          const lua::Value entry = list.Get(i);
          if (!entry.IsNumber()) {
            throw std::invalid_argument(name + ": entry " + std::to_string(i) + " is not a number");
          }
          // Stored in single precision, so 0.1 reads back as about 0.1000000015.
          numbers.push_back(static_cast<float>(entry.AsNumber()));
        }
        component.*member = std::move(numbers);
      });
}

}  // namespace orvessa::map_editor
