#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/lua/BoundFunction.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/ProxyClass.h"

namespace lua {

// Names a registration that adds members to a class table which other registrations fill too:
// the static toolkit's families, each bound by the subsystem it serves. A member belongs to the
// registration that defined it; another registration defining the same name is an error.
struct Registrant {
  std::string name;
};

// The parts of class registration that do not depend on the C++ class.
class ClassRegistration {
 protected:
  // `path` names the class table ("World", "a.b.C": missing tables on the way are made).
  // `proxyClass` is the proxy class of an engine object type (empty for a static class);
  // `type` gives a component class's base.
  ClassRegistration(LuaState& state, std::string path, std::string proxyClass,
                    const engine::TypeInfo* type, std::string registrant);

  void AddStatic(const std::string& name, detail::OverloadList overloads);
  void AddStaticField(const std::string& name, detail::OverloadList getter,
                      detail::OverloadList setter);
  void AddMember(MemberTable table, const std::string& name, detail::OverloadList overloads);
  void SetBase(const std::string& baseName);

  const std::string& ProxyClassName() const { return proxyClass_; }

 private:
  template <class Body>
  void Run(Body&& body);

  // Adds `overloads` to table[name] (the table on top of the stack), refusing a name another
  // registrant defined there.
  void AddFunctions(lua_State* L, const std::string& name, detail::OverloadList& overloads);
  // Throws when `name` holds a function another registrant defined in the table on top, or
  // a static field of another registrant.
  void RefuseForeignStatic(lua_State* L, const std::string& name);

  LuaState& state_;
  std::string path_;
  std::string proxyClass_;
  std::string registrant_;
};

// Registers a script-facing class in one state:
//
//   lua::ClassBinder<>(state, "DownLoadHelper")
//       .Static("GetMD5", [](std::string_view bytes, int offset) { ... },
//                         [](const std::string& path) { ... })        // overloads
//       .StaticField("IsDownloading", [] { return downloading; },
//                                     [](bool value) { downloading = value; });
//
//   lua::ClassBinder<engine::Component>(state, "Component")
//       .Method("CompareTag", &engine::Component::CompareTag)
//       .Property("name", [](engine::Component& c) { return c.GetName(); },
//                         [](engine::Component& c, const std::string& n) { c.SetName(n); });
//
// Statics live in the class table; a static field is read and written through its getter
// and setter (`DownLoadHelper.IsDownloading = true` calls the setter; a field without a
// setter raises "field '...' of ... is read-only"). Methods and properties of an engine
// object class are found on its proxies and on the proxies of derived classes (through the
// component type's base, or Base()). Registering a name again adds overloads to it.
// A registration that names a Registrant extends a class table that others fill as well; a
// name is defined by one registrant only (see Registrant), and the same registrant registering
// again adds overloads as above.
// Registration errors (a path through a non-table, a name another registrant defined) throw
// LuaException.
template <class T = void>
class ClassBinder : public ClassRegistration {
  static constexpr bool kObjectClass = std::is_base_of_v<engine::Object, T>;
  static_assert(std::is_void_v<T> || kObjectClass,
                "instance members are bound for engine object classes only");

 public:
  // `typeName` is the proxy class (the objects' TypeName()); by default the component
  // type's name, else the last part of `path`.
  ClassBinder(LuaState& state, const std::string& path, std::string typeName = {})
      : ClassRegistration(state, path, ProxyClassFor(path, std::move(typeName)), StaticTypeOf(),
                          {}) {
    if constexpr (kObjectClass) detail::ClassName<T>::bound = ProxyClassName();
  }
  // A registration of `registrant` on a class table that other registrations fill too.
  ClassBinder(LuaState& state, const std::string& path, Registrant registrant,
              std::string typeName = {})
      : ClassRegistration(state, path, ProxyClassFor(path, std::move(typeName)), StaticTypeOf(),
                          std::move(registrant.name)) {
    if constexpr (kObjectClass) detail::ClassName<T>::bound = ProxyClassName();
  }

  template <class... F>
  ClassBinder& Static(const std::string& name, F&&... overloads) {
    AddStatic(name, detail::MakeOverloads(std::forward<F>(overloads)...));
    return *this;
  }

  template <class Getter>
  ClassBinder& StaticField(const std::string& name, Getter&& getter) {
    AddStaticField(name, detail::MakeOverloads(std::forward<Getter>(getter)), {});
    return *this;
  }
  template <class Getter, class Setter>
  ClassBinder& StaticField(const std::string& name, Getter&& getter, Setter&& setter) {
    AddStaticField(name, detail::MakeOverloads(std::forward<Getter>(getter)),
                   detail::MakeOverloads(std::forward<Setter>(setter)));
    return *this;
  }

  // A method's first parameter is self (T& or a base class reference); member function
  // pointers take self implicitly.
  template <class... F>
  ClassBinder& Method(const std::string& name, F&&... overloads) {
    static_assert(kObjectClass, "methods are bound for engine object classes only");
    AddMember(MemberTable::Methods, name, detail::MakeOverloads(std::forward<F>(overloads)...));
    return *this;
  }

  template <class Getter>
  ClassBinder& Property(const std::string& name, Getter&& getter) {
    static_assert(kObjectClass, "properties are bound for engine object classes only");
    AddMember(MemberTable::Getters, name, detail::MakeOverloads(std::forward<Getter>(getter)));
    return *this;
  }
  template <class Getter, class Setter>
  ClassBinder& Property(const std::string& name, Getter&& getter, Setter&& setter) {
    Property(name, std::forward<Getter>(getter));
    AddMember(MemberTable::Setters, name, detail::MakeOverloads(std::forward<Setter>(setter)));
    return *this;
  }

  // Makes `baseName` the proxy class whose members this class inherits.
  ClassBinder& Base(const std::string& baseName) {
    static_assert(kObjectClass, "bases are set for engine object classes only");
    SetBase(baseName);
    return *this;
  }

 private:
  static const engine::TypeInfo* StaticTypeOf() {
    if constexpr (kObjectClass && detail::HasStaticType<T>::value) {
      return &T::StaticType();
    } else {
      return nullptr;
    }
  }

  static std::string ProxyClassFor(const std::string& path, std::string typeName) {
    if constexpr (!kObjectClass) {
      return {};
    } else {
      if (!typeName.empty()) return typeName;
      if (const engine::TypeInfo* type = StaticTypeOf()) return type->Name();
      const size_t dot = path.rfind('.');
      return dot == std::string::npos ? path : path.substr(dot + 1);
    }
  }
};

// Surface checks: how scripts reach `name` on the class table at `path` ("a.b.C"; a function
// in the table, or a value: another value in the table or a static field) and on the proxies of
// `proxyClass` (a method, or a property's value; bases included). Nothing is made, and no getter
// runs.
MemberReach FindStaticMember(LuaState& state, const std::string& path, const std::string& name);
MemberReach FindProxyMember(LuaState& state, const std::string& proxyClass,
                            const std::string& name);

}  // namespace lua
