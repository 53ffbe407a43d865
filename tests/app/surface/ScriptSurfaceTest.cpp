#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/lua/ClassBinder.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/SharedObject.h"

namespace surface_testing {
// A plain class the check's own test binds in each wrong form.
struct Probe {};
}  // namespace surface_testing

template <>
struct lua::SharedClass<surface_testing::Probe> : std::true_type {};

namespace {

// One line of the listing tools/script-surface/list-members.py writes from the headers.
struct ListedMember {
  std::string
      classPath;  // the class table: "KEGUITools", "KResourceModule.GetResourceFullPathType"
  std::string name;
  std::string kind;
  bool onInstances = false;  // else on the class table
  bool writable = false;
  std::string header;  // under src/: "ui/window/UIModule.h"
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
    std::getline(fields, member.header, '\t');
    member.onInstances = place == "instance";
    member.writable = access == "read-write";
    members.push_back(member);
  }
  return members;
}

// Functions and constructors are called; every other kind is read (or assigned) as a value.
std::optional<lua::MemberForm> FormOf(const std::string& kind) {
  static const std::map<std::string, lua::MemberForm> forms = {
      {"static function", lua::MemberForm::Function},
      {"constructor", lua::MemberForm::Function},
      {"instance function", lua::MemberForm::Function},
      {"static field", lua::MemberForm::Value},
      {"constant", lua::MemberForm::Value},
      {"enumeration value", lua::MemberForm::Value},
      {"field", lua::MemberForm::Value},
      {"property", lua::MemberForm::Value},
  };
  const auto found = forms.find(kind);
  if (found == forms.end()) return std::nullopt;
  return found->second;
}

// The proxies of a class are named after the class itself, without its namespace tables.
std::string ProxyClassOf(const std::string& classPath) {
  const size_t dot = classPath.rfind('.');
  return dot == std::string::npos ? classPath : classPath.substr(dot + 1);
}

// How scripts reach an instance member: engine objects cross as proxies, every other class as a
// shared object (SharedClassBinder), each with member tables of the class's name.
lua::MemberReach FindInstanceMember(lua::LuaState& state, const ListedMember& member) {
  const std::string className = ProxyClassOf(member.classPath);
  const lua::MemberReach proxy = lua::FindProxyMember(state, className, member.name);
  return proxy.Readable() ? proxy : lua::FindSharedMember(state, className, member.name);
}

// The ways scripts cannot use the member in the form the listing gives it, "; "-separated; ""
// when they can. `alsoStatic` tells that the class has a static member of the same name too
// (overloads of both kinds), which the class table rightly holds.
std::string Gaps(lua::LuaState& state, const ListedMember& member, bool alsoStatic) {
  if (member.kind == "unbound") {
    const bool reached = lua::FindStaticMember(state, member.classPath, member.name).Readable() ||
                         FindInstanceMember(state, member).Readable();
    return reached ? "bound, scripts must not reach it" : "";
  }
  const std::optional<lua::MemberForm> form = FormOf(member.kind);
  if (!form) return "a kind the check does not know";
  const bool called = *form == lua::MemberForm::Function;
  const lua::MemberReach onClass = lua::FindStaticMember(state, member.classPath, member.name);
  const lua::MemberReach reach = member.onInstances ? FindInstanceMember(state, member) : onClass;
  if (!reach.Readable()) {
    if (!member.onInstances) return "not on the class table";
    if (onClass.Readable() && !alsoStatic) {
      return "on the class table only, scripts reach it on its instances";
    }
    return "not on its instances";
  }
  std::vector<std::string> gaps;
  if (called && reach.form == lua::MemberForm::Value) {
    gaps.push_back(member.onInstances ? "a value, scripts call it as a method with ':'"
                                      : "a value, scripts call it as a function");
  }
  if (!called && reach.form == lua::MemberForm::Function) {
    gaps.push_back("a function, scripts read it as a value");
  }
  if (member.writable && !reach.writable) {
    gaps.push_back("read-only, scripts must be able to assign it");
  }
  if (member.onInstances && onClass.Readable() && !alsoStatic) {
    gaps.push_back("on the class table too");
  }
  std::string text;
  for (const std::string& gap : gaps) text += (text.empty() ? "" : "; ") + gap;
  return text;
}

// Whether reading the one-instance class's `Instance` (`_instance`) gives its class table
// instead of the object. Reading runs the getter, so the check does it after every lookup.
bool ReadsAsTheClassTable(lua::LuaState& state, const ListedMember& member) {
  const std::string chunk = "local class = " + member.classPath +
                            "\nlocal ok, value = pcall(function() return class." + member.name +
                            " end)\nreturn ok and rawequal(value, class)";
  try {
    return state.DoString(chunk, "=" + member.classPath + "." + member.name)[0].AsBool();
  } catch (const lua::LuaException&) {
    return false;  // a class path that is no table was reported by the lookups
  }
}

bool IsInstanceReader(const ListedMember& member) {
  return !member.onInstances && member.kind == "static field" &&
         (member.name == "Instance" || member.name == "_instance");
}

// Every public member of every program class is reachable from a Lua state that holds every
// subsystem's bindings, in the form the listing gives: a static on the class table (called, or
// read as a value), an instance member on the objects and not on the class table (a method, or
// a property read as a value), assignable where the listing says read-write; the `Instance` of
// a one-instance class reads as its object; a test hook is not bound. A failure lists one member a
// line with its gaps, by header; the same list goes to ORVESSA_SCRIPT_SURFACE_MISSING in the build
// tree. The state runs over a live player, so that reading an `Instance` can make its object.
class ScriptSurface : public orvessa_testing::ScriptFixture {};

TEST_F(ScriptSurface, EveryPublicMemberOfTheProgramClassesIsReachableFromLuaInItsForm) {
  const std::vector<ListedMember> members = ReadListing(ORVESSA_SCRIPT_SURFACE_LISTING);
  ASSERT_FALSE(members.empty()) << "no listing at " << ORVESSA_SCRIPT_SURFACE_LISTING;
  lua::LuaState& state = state_;

  std::set<std::pair<std::string, std::string>> statics;
  for (const ListedMember& member : members) {
    if (!member.onInstances && member.kind != "unbound") {
      statics.emplace(member.classPath, member.name);
    }
  }
  std::vector<std::string> lines;
  auto report = [&](const ListedMember& member, const std::string& gaps) {
    lines.push_back(member.header + ": " + member.classPath + "." + member.name + " (" +
                    member.kind + "): " + gaps + "\n");
  };
  std::vector<const ListedMember*> instanceReaders;
  for (const ListedMember& member : members) {
    const bool alsoStatic = member.onInstances && statics.count({member.classPath, member.name});
    const std::string gaps = Gaps(state, member, alsoStatic);
    if (!gaps.empty()) {
      report(member, gaps);
    } else if (IsInstanceReader(member)) {
      instanceReaders.push_back(&member);
    }
  }
  for (const ListedMember* member : instanceReaders) {
    if (ReadsAsTheClassTable(state, *member)) {
      report(*member, "the class table itself, scripts read the object");
    }
  }
  std::sort(lines.begin(), lines.end());
  std::string missing;
  for (const std::string& line : lines) missing += line;
  std::ofstream(ORVESSA_SCRIPT_SURFACE_MISSING) << missing;
  EXPECT_EQ(lines.size(), 0u) << lines.size() << " of " << members.size()
                              << " members are not reachable from Lua in their form (list in "
                              << ORVESSA_SCRIPT_SURFACE_MISSING << "):\n"
                              << missing;
}

// The check names each way a binding can miss its member's form: a bare state binds one class
// in every right and wrong form, and each listed member gets the gaps the table gives.
TEST(ScriptSurfaceGaps, EachWrongFormIsNamed) {
  using surface_testing::Probe;
  lua::LuaState state;
  lua::SharedClassBinder<Probe>(state, "Game.Probe")
      .Static("Make", [] { return std::make_shared<Probe>(); })
      .Static("Both", [] {})
      .Static("Lonely", [] {})
      .Static("Limit", [] { return 3; })
      .StaticField("Called", [] { return 1; })
      .StaticField("Flag", [] { return true; })
      .StaticField("Shown", [] { return true; })
      .StaticField("Instance", [&state] { return state.DoString("return Game.Probe")[0]; })
      .StaticField("_instance", [] { return std::make_shared<Probe>(); })
      .Method("Run", [](Probe&) {})
      .Method("Both", [](Probe&) {})
      .Method("Weight", [](Probe&) { return 2; })
      .Property("Count", [](const Probe&) { return 1; })
      .Property("Speed", [](const Probe&) { return 1; })
      .Property("Shown", [](const Probe&) { return true; });
  auto member = [](const char* name, const char* kind, bool onInstances, bool writable) {
    return ListedMember{"Game.Probe", name, kind, onInstances, writable, "core/Probe.h"};
  };
  struct Case {
    ListedMember member;
    bool alsoStatic;
    const char* gaps;
  } const cases[] = {
      {member("Make", "static function", false, false), false, ""},
      {member("New", "constructor", false, false), false, "not on the class table"},
      {member("Called", "static function", false, false), false,
       "a value, scripts call it as a function"},
      {member("Limit", "constant", false, false), false, "a function, scripts read it as a value"},
      {member("Flag", "static field", false, false), false, ""},
      {member("Flag", "static field", false, true), false,
       "read-only, scripts must be able to assign it"},
      {member("Run", "instance function", true, false), false, ""},
      {member("Lonely", "instance function", true, false), false,
       "on the class table only, scripts reach it on its instances"},
      {member("Both", "instance function", true, false), false, "on the class table too"},
      {member("Both", "instance function", true, false), true, ""},
      {member("Stop", "instance function", true, false), false, "not on its instances"},
      {member("Count", "property", true, false), false, ""},
      {member("Count", "instance function", true, false), false,
       "a value, scripts call it as a method with ':'"},
      {member("Weight", "property", true, false), false, "a function, scripts read it as a value"},
      {member("Speed", "field", true, true), false, "read-only, scripts must be able to assign it"},
      {member("Shown", "property", true, true), false,
       "read-only, scripts must be able to assign it; on the class table too"},
      {member("Run", "method", true, false), false, "a kind the check does not know"},
      {member("Hidden", "unbound", false, false), false, ""},
      {member("Make", "unbound", false, false), false, "bound, scripts must not reach it"},
      {member("Count", "unbound", false, false), false, "bound, scripts must not reach it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member.name + " (" + c.member.kind + ")");
    EXPECT_EQ(Gaps(state, c.member, c.alsoStatic), c.gaps);
  }
  EXPECT_TRUE(ReadsAsTheClassTable(state, member("Instance", "static field", false, false)));
  EXPECT_FALSE(ReadsAsTheClassTable(state, member("_instance", "static field", false, false)));
}

}  // namespace
