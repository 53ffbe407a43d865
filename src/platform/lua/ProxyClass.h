#pragma once

#include <string>

#include <lua.hpp>

namespace engine {
class TypeInfo;
}

namespace lua {

// Each class of proxies (named as the object's TypeName(): "Transform", "SceneObject") has
// one metatable per state with three member tables: methods, property getters and property
// setters. A member table falls back to its base class's table, so a method registered on
// Component is found on a Transform proxy. Classes are made on first use; the base is the
// component type's base in the type description, else "Object" (which has no base) until a
// binding says otherwise.
enum class MemberTable { Methods, Getters, Setters };

// Pushes the metatable of `className`, making it (and its bases) when missing. `type` gives
// the base of a component class; null looks the name up in the type registry.
void PushProxyMetatable(lua_State* L, const std::string& className,
                        const engine::TypeInfo* type = nullptr);

// Pushes one member table of `className` (making the class when missing).
void PushMemberTable(lua_State* L, const std::string& className, MemberTable which);

// Makes `baseName` the base of `className` (both made when missing).
void SetProxyBase(lua_State* L, const std::string& className, const std::string& baseName);

// Whether the table at `index` is a proxy metatable.
bool IsProxyMetatable(lua_State* L, int index);

// How scripts reach one name of a bound class, for the surface check: as a function to call (a
// method, a function in the class table) or as a value to read (a property's or static field's
// getter, a plain value in the class table such as a constant or a nested table), and whether an
// assignment reaches a setter. Looking a name up never runs a getter.
enum class MemberForm { Absent, Function, Value };

struct MemberReach {
  MemberForm form = MemberForm::Absent;
  bool writable = false;

  bool Readable() const { return form != MemberForm::Absent; }
};

// `name` on the proxies of `className` (bases included); nothing when the class was never
// made, and the lookup makes none.
MemberReach FindProxyMember(lua_State* L, const std::string& className, const std::string& name);

}  // namespace lua
