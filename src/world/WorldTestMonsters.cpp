// The monster ids the monster classes treat as test monsters, and the one-line description of
// a streamed object that the logs use.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/helper/TextFormat.h"
#include "world/World.h"
#include "world/objects/ProceduralBase.h"

namespace orvessa {

namespace element_info {

// The class name of `object` without its namespaces: "ProceduralCity".
std::string ClassNameOf(const ProceduralBase& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace element_info

void World::SetTestMonster(const lua::LuaTable& ids) {
  TestMonsters.clear();
  const int64_t count = ids.IsValid() ? ids.Length() : 0;
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value id = ids.Get(i);
    if (id.IsNumber()) TestMonsters.insert(id.AsInteger());
  }
}

std::string World::GetElementInfo(const ProceduralBase& object) {
  return Format("{0} [{1}, {2}] type:{3}", object._id, object._x, object._z,
                element_info::ClassNameOf(object));
}

}  // namespace orvessa
