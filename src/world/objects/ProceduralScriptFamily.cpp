#include "world/objects/ProceduralScriptFamily.h"

#include <algorithm>
#include <typeindex>

namespace orvessa::procedural_family {

namespace {

// In joining order: a class joins after the classes it derives from (its binding is
// registered later), so walking from the back meets the most derived class first.
std::vector<Member>& BoundMembers() {
  static std::vector<Member> members;
  return members;
}

}  // namespace

void Join(const Member& member) {
  std::vector<Member>& members = BoundMembers();
  const bool known = std::any_of(members.begin(), members.end(),
                                 [&member](const Member& m) { return *m.type == *member.type; });
  if (!known) members.push_back(member);
}

bool PushAsBoundClass(lua_State* L, const std::shared_ptr<ProceduralBase>& object) {
  if (!object) {
    lua_pushnil(L);
    return true;
  }
  const std::vector<Member>& members = BoundMembers();
  // The object's own class when it is bound; else the nearest bound class above it.
  const ProceduralBase& target = *object;
  const std::type_index own(typeid(target));
  for (const Member& member : members) {
    if (std::type_index(*member.type) == own) return member.push(L, object);
  }
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    if (it->push(L, object)) return true;
  }
  return false;
}

std::shared_ptr<ProceduralBase> ReadAny(lua_State* L, int index) {
  for (const Member& member : BoundMembers()) {
    if (std::shared_ptr<ProceduralBase> object = member.read(L, index)) return object;
  }
  return nullptr;
}

}  // namespace orvessa::procedural_family
