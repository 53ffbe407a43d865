#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "platform/lua/ArgumentError.h"
#include "platform/lua/BoundFunction.h"
#include "platform/lua/ClassBinder.h"
#include "platform/lua/ProxyClass.h"
#include "platform/lua/Stack.h"
#include "platform/lua/Value.h"

namespace lua {

// Plain C++ objects (not engine objects) that scripts hold and call: a SeedRandom, a config
// table, a list. Such an object crosses as a full userdata owning a std::shared_ptr to it, so
// it lives while either side holds it. Each class has one metatable per state with a methods,
// a property-getters and a property-setters table (no bases): `obj:Method(...)` and
// `obj.Property` work as on engine object proxies, `==` compares the objects, tostring gives
// "<Class>: <address>" (or the text of the class's bound ToString method, when it binds one
// that answers a string). A class opts in by specialising SharedClass:
//
//   template <> struct lua::SharedClass<orvessa::SeedRandom> : std::true_type {};
//
// in the binding file; then std::shared_ptr<T> crosses (nil as null) and a bound function may
// take T& or const T& (the object is required: nil or another class is an argument error).
template <class T>
struct SharedClass : std::false_type {};

template <class T>
inline constexpr bool kIsSharedClass = SharedClass<std::remove_cv_t<T>>::value;

namespace detail {

// The block of a shared-object userdata. `type` tells the classes apart.
struct SharedBox {
  std::shared_ptr<void> object;
  const void* type;
};

// One address per class: the identity of its boxes and the key of its metatable.
template <class T>
struct SharedType {
  static inline char key;
  static inline std::string name;
};

// Pushes the metatable of the class with identity `type`, made (named `name`) when missing.
void PushSharedMetatable(lua_State* L, const void* type, const std::string& name);
// Pushes a new userdata holding `object` with the class's metatable.
void PushSharedBox(lua_State* L, std::shared_ptr<void> object, const void* type,
                   const std::string& name);
// The block at `index` when it is a shared object of the class `type`, else null.
SharedBox* ToSharedBox(lua_State* L, int index, const void* type);

}  // namespace detail

// Pushes one member table of a shared class registered under `className` (nil when no class
// of that name was registered in this state).
void PushSharedMemberTable(lua_State* L, const std::string& className, MemberTable which);

// Surface check: how scripts reach `name` on the objects of the shared class registered under
// `className` (a method, or a property's value); nothing when no such class was registered.
MemberReach FindSharedMember(LuaState& state, const std::string& className,
                             const std::string& name);

template <class T>
void PushShared(lua_State* L, const std::shared_ptr<T>& object) {
  using Bare = std::remove_cv_t<T>;
  if (!object) {
    lua_pushnil(L);
    return;
  }
  detail::PushSharedBox(L, std::const_pointer_cast<Bare>(object), &detail::SharedType<Bare>::key,
                        detail::SharedType<Bare>::name);
}

// The object at `index` when it is a T, else null.
template <class T>
std::shared_ptr<T> ToShared(lua_State* L, int index) {
  detail::SharedBox* box = detail::ToSharedBox(L, index, &detail::SharedType<T>::key);
  return box ? std::static_pointer_cast<T>(box->object) : nullptr;
}

// The object a value read from Lua holds when it is a T (a value kept by the C++ side, such
// as an element of a table or a trailing argument), else null.
template <class T>
std::shared_ptr<T> ToShared(const Value& value) {
  const std::shared_ptr<Reference> reference = value.GetReference();
  if (value.GetKind() != Value::Kind::Userdata || !reference || !reference->IsLive()) {
    return nullptr;
  }
  lua_State* L = reference->Core().L();
  luaL_checkstack(L, 1, "shared object");
  reference->PushChecked(L);
  std::shared_ptr<T> object = ToShared<T>(L, -1);
  lua_pop(L, 1);
  return object;
}

template <class T>
const char* SharedClassName() {
  const std::string& name = detail::SharedType<T>::name;
  return name.empty() ? "object" : name.c_str();
}

// nil is null; a shared object of another class does not fit.
template <class T>
struct Stack<std::shared_ptr<T>, std::enable_if_t<kIsSharedClass<T>>> {
  using Bare = std::remove_cv_t<T>;
  static bool Accepts(lua_State* L, int i) {
    return detail::IsNoneOrNil(L, i) ||
           detail::ToSharedBox(L, i, &detail::SharedType<Bare>::key) != nullptr;
  }
  static bool TryRead(lua_State* L, int i, std::shared_ptr<T>& out) {
    if (detail::IsNoneOrNil(L, i)) {
      out = nullptr;
      return true;
    }
    out = ToShared<Bare>(L, i);
    return out != nullptr;
  }
  static std::shared_ptr<T> Read(lua_State* L, int i, const char* function) {
    std::shared_ptr<T> value;
    if (!TryRead(L, i, value)) RaiseTypeError(L, i, SharedClassName<Bare>(), function);
    return value;
  }
  static void Push(lua_State* L, const std::shared_ptr<T>& value) { PushShared(L, value); }
};

// A list of shared objects returned to Lua arrives as an array (1-based).
template <class T>
struct Stack<std::vector<std::shared_ptr<T>>, std::enable_if_t<kIsSharedClass<T>>> {
  static void Push(lua_State* L, const std::vector<std::shared_ptr<T>>& objects) {
    luaL_checkstack(L, 2, "shared objects");
    lua_createtable(L, static_cast<int>(objects.size()), 0);
    lua_Integer position = 0;
    for (const std::shared_ptr<T>& object : objects) {
      PushShared(L, object);
      lua_rawseti(L, -2, ++position);
    }
  }
};

// Names a shared class that crosses without members of its own (a handle the scripts only
// hold and pass back); classes bound through SharedClassBinder are named by it.
template <class T>
void NameSharedClass(const std::string& name) {
  detail::SharedType<std::remove_cv_t<T>>::name = name;
}

namespace detail {

template <class A>
inline constexpr bool kIsSharedReference =
    std::is_lvalue_reference_v<A>&& kIsSharedClass<std::remove_reference_t<A>>;

// A shared object a bound function needs (self of a method, or T& parameters). The holder
// keeps it alive for the call.
template <class A>
struct Param<A, false, std::enable_if_t<kIsSharedReference<A>>> {
  using T = std::remove_cv_t<std::remove_reference_t<A>>;
  using Holder = std::shared_ptr<T>;
  static bool Accepts(lua_State* L, int index) {
    return ToSharedBox(L, index, &SharedType<T>::key) != nullptr;
  }
  static Holder Read(lua_State* L, int index, const char* name) {
    Holder object = ToShared<T>(L, index);
    if (!object) RaiseTypeError(L, index, SharedClassName<T>(), name);
    return object;
  }
  static A Pass(Holder& holder) { return *holder; }
};

}  // namespace detail

// The registration of a shared class that does not depend on T.
class SharedClassRegistration : public ClassRegistration {
 protected:
  SharedClassRegistration(LuaState& state, std::string path, const void* type,
                          const std::string& className);
  void AddSharedMember(MemberTable table, const std::string& name, detail::OverloadList overloads);

 private:
  LuaState& state_;
  const void* type_;
  std::string className_;
};

// Registers a shared class in one state: the class table `path` with its statics (as
// ClassBinder<> does), and the methods and properties of its objects.
//
//   template <> struct lua::SharedClass<SeedRandom> : std::true_type {};
//   lua::SharedClassBinder<SeedRandom>(state, "SeedRandom")
//       .Static("New", [](int64_t seed) { return std::make_shared<SeedRandom>(seed); })
//       .Method("Reset", &SeedRandom::Reset)
//       .Property("m_z", getter, setter);
//
// A method's first parameter is self (T& or const T&); member function pointers take self
// implicitly. The class's name in messages is the last part of `path`.
template <class T>
class SharedClassBinder : public SharedClassRegistration {
  static_assert(kIsSharedClass<T>, "declare lua::SharedClass<T> before binding T");

 public:
  SharedClassBinder(LuaState& state, const std::string& path)
      : SharedClassRegistration(state, path, &detail::SharedType<T>::key, LastPart(path)) {
    detail::SharedType<T>::name = LastPart(path);
  }

  template <class... F>
  SharedClassBinder& Static(const std::string& name, F&&... overloads) {
    AddStatic(name, detail::MakeOverloads(std::forward<F>(overloads)...));
    return *this;
  }
  template <class Getter>
  SharedClassBinder& StaticField(const std::string& name, Getter&& getter) {
    AddStaticField(name, detail::MakeOverloads(std::forward<Getter>(getter)), {});
    return *this;
  }
  template <class Getter, class Setter>
  SharedClassBinder& StaticField(const std::string& name, Getter&& getter, Setter&& setter) {
    AddStaticField(name, detail::MakeOverloads(std::forward<Getter>(getter)),
                   detail::MakeOverloads(std::forward<Setter>(setter)));
    return *this;
  }
  template <class... F>
  SharedClassBinder& Method(const std::string& name, F&&... overloads) {
    AddSharedMember(MemberTable::Methods, name,
                    detail::MakeOverloads(std::forward<F>(overloads)...));
    return *this;
  }
  template <class Getter>
  SharedClassBinder& Property(const std::string& name, Getter&& getter) {
    AddSharedMember(MemberTable::Getters, name,
                    detail::MakeOverloads(std::forward<Getter>(getter)));
    return *this;
  }
  template <class Getter, class Setter>
  SharedClassBinder& Property(const std::string& name, Getter&& getter, Setter&& setter) {
    Property(name, std::forward<Getter>(getter));
    AddSharedMember(MemberTable::Setters, name,
                    detail::MakeOverloads(std::forward<Setter>(setter)));
    return *this;
  }

 private:
  static std::string LastPart(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
  }
};

}  // namespace lua
