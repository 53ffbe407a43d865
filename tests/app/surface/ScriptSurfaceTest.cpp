#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/lua/ClassBinder.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/SharedObject.h"

namespace {

// One line of the listing tools/script-surface/list-members.py writes from the headers.
struct ListedMember {
  std::string
      classPath;  // the class table: "KEGUITools", "KResourceModule.GetResourceFullPathType"
  std::string name;
  std::string kind;
  bool onInstances = false;  // else on the class table
  bool writable = false;
};

std::vector<ListedMember> ReadListing(const std::string& path) {
  std::ifstream in(path);
  std::vector<ListedMember> members;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    ListedMember member;
    std::string place, access;
    std::getline(fields, member.classPath, '\t');
    std::getline(fields, member.name, '\t');
    std::getline(fields, member.kind, '\t');
    std::getline(fields, place, '\t');
    std::getline(fields, access, '\t');
    member.onInstances = place == "instance";
    member.writable = access == "read-write";
    members.push_back(member);
  }
  return members;
}

// The proxies of a class are named after the class itself, without its namespace tables.
std::string ProxyClassOf(const std::string& classPath) {
  const size_t dot = classPath.rfind('.');
  return dot == std::string::npos ? classPath : classPath.substr(dot + 1);
}

// What scripts reach under an instance member: engine objects cross as proxies, every other
// class as a shared object (SharedClassBinder), each with member tables of the class's name.
lua::MemberReach FindInstanceMember(lua::LuaState& state, const ListedMember& member) {
  const std::string className = ProxyClassOf(member.classPath);
  const lua::MemberReach proxy = lua::FindProxyMember(state, className, member.name);
  const lua::MemberReach shared = lua::FindSharedMember(state, className, member.name);
  return {proxy.readable || shared.readable, proxy.writable || shared.writable};
}

// Why scripts cannot use the member as the naming rule places it; "" when they can.
std::string Gap(lua::LuaState& state, const ListedMember& member) {
  const lua::MemberReach reach = member.onInstances
                                     ? FindInstanceMember(state, member)
                                     : lua::FindStaticMember(state, member.classPath, member.name);
  if (!reach.readable)
    return member.onInstances ? "not on its instances" : "not on the class table";
  if (member.writable && !reach.writable) return "read-only, scripts must be able to assign it";
  return "";
}

// Every public member of every program class is reachable from a Lua state that holds every
// subsystem's bindings. A failure lists one missing member a line; the same list goes to
// ORVESSA_SCRIPT_SURFACE_MISSING in the build tree.
TEST(ScriptSurface, EveryPublicMemberOfTheProgramClassesIsReachableFromLua) {
  const std::vector<ListedMember> members = ReadListing(ORVESSA_SCRIPT_SURFACE_LISTING);
  ASSERT_FALSE(members.empty()) << "no listing at " << ORVESSA_SCRIPT_SURFACE_LISTING;

  orvessa::app::RegisterSubsystems();
  lua::LuaState state;
  orvessa::ScriptBindingList::Shared().InstallInto(state);

  std::string missing;
  size_t missingCount = 0;
  for (const ListedMember& member : members) {
    const std::string gap = Gap(state, member);
    if (gap.empty()) continue;
    missing += member.classPath + "." + member.name + " (" + member.kind + "): " + gap + "\n";
    ++missingCount;
  }
  std::ofstream(ORVESSA_SCRIPT_SURFACE_MISSING) << missing;
  EXPECT_EQ(missingCount, 0u) << missingCount << " of " << members.size()
                              << " members are not reachable from Lua (list in "
                              << ORVESSA_SCRIPT_SURFACE_MISSING << "):\n"
                              << missing;
}

}  // namespace
