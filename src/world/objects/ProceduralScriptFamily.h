#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <lua.hpp>

#include "core/Internal.h"
#include "platform/lua/ArgumentError.h"
#include "platform/lua/SharedObject.h"
#include "platform/lua/Stack.h"
#include "world/objects/ProceduralBase.h"

// The streamed objects cross to the scripts as shared objects of their own class, whatever
// static type the C++ side hands them out as: a city returned as a ProceduralBase arrives as
// a ProceduralCity, with the city's members. Going back, a parameter typed as any class of the
// tree takes an object of that class or of any class below it. Each bound class of the tree
// joins the family in its binding (JoinProceduralFamily<T>) and routes its shared pointers
// through ProceduralFamilyStack<T> (see world/ProceduralScriptClasses.h).
namespace orvessa::procedural_family {

// One bound class of the tree: how to push an object whose dynamic class is (or derives from)
// it, and how to read one of its objects from the stack as a base pointer.
struct ORVESSA_INTERNAL Member {
  const std::type_info* type = nullptr;
  // Pushes `object` as this class when it is one; false otherwise.
  bool (*push)(lua_State* L, const std::shared_ptr<ProceduralBase>& object) = nullptr;
  // The object at `index` when it is a shared object of exactly this class; null otherwise.
  std::shared_ptr<ProceduralBase> (*read)(lua_State* L, int index) = nullptr;
};

// Adds a class once (later joins of the same class are ignored).
void Join(const Member& member);
// Pushes `object` as the most derived bound class it is (nil for null); false when no bound
// class fits.
bool PushAsBoundClass(lua_State* L, const std::shared_ptr<ProceduralBase>& object);
// The streamed object at `index`, of whatever bound class; null for anything else.
std::shared_ptr<ProceduralBase> ReadAny(lua_State* L, int index);

template <class T>
void JoinProceduralFamily() {
  static_assert(std::is_base_of_v<ProceduralBase, T>);
  Join({&typeid(T),
        [](lua_State* L, const std::shared_ptr<ProceduralBase>& object) {
          std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object);
          if (!typed) return false;
          lua::PushShared(L, typed);
          return true;
        },
        [](lua_State* L, int index) -> std::shared_ptr<ProceduralBase> {
          return lua::ToShared<T>(L, index);
        }});
}

}  // namespace orvessa::procedural_family

namespace orvessa {

// How std::shared_ptr<T> of a class T of the tree crosses: pushed as its dynamic class; read
// from an object of T or below (nil is null; anything else is an argument error).
template <class T>
struct ProceduralFamilyStack {
  static std::shared_ptr<T> Cast(lua_State* L, int i) {
    return std::dynamic_pointer_cast<T>(procedural_family::ReadAny(L, i));
  }
  static bool Accepts(lua_State* L, int i) { return lua_isnoneornil(L, i) || Cast(L, i); }
  static bool TryRead(lua_State* L, int i, std::shared_ptr<T>& out) {
    if (lua_isnoneornil(L, i)) {
      out = nullptr;
      return true;
    }
    out = Cast(L, i);
    return out != nullptr;
  }
  static std::shared_ptr<T> Read(lua_State* L, int i, const char* function) {
    std::shared_ptr<T> value;
    if (!TryRead(L, i, value)) lua::RaiseTypeError(L, i, lua::SharedClassName<T>(), function);
    return value;
  }
  static void Push(lua_State* L, const std::shared_ptr<T>& value) {
    if (!value) {
      lua_pushnil(L);
      return;
    }
    if (!procedural_family::PushAsBoundClass(L, value)) lua::PushShared(L, value);
  }
};

// A list of them arrives as an array (1-based), each as its dynamic class.
template <class T>
struct ProceduralFamilyListStack {
  static void Push(lua_State* L, const std::vector<std::shared_ptr<T>>& objects) {
    luaL_checkstack(L, 2, "streamed objects");
    lua_createtable(L, static_cast<int>(objects.size()), 0);
    lua_Integer position = 0;
    for (const std::shared_ptr<T>& object : objects) {
      ProceduralFamilyStack<T>::Push(L, object);
      lua_rawseti(L, -2, ++position);
    }
  }
};

}  // namespace orvessa
