#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "core/lua/KHook.h"
#include "core/lua/ObjectArray.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa_testing {
namespace {

using Hooks = orvessa::KHook;
using orvessa::ObjectArray;

// Lua hooks in a real state. Every test takes its hooks out again, so the fixture's check
// that no counted reference is left also proves that removal lets go of the functions.
class KHookLua : public ScriptFixture {
 protected:
  std::string Text(const std::string& chunk) {
    const std::vector<lua::Value> results = Run(chunk);
    return results.empty() ? std::string("<none>") : results[0].AsString();
  }
};

TEST_F(KHookLua, LuaHooksRunInOrderWithTheArgumentsAsLuaValues) {
  Run(R"(
    seen = {}
    first = function(...)
      local parts = {}
      for i = 1, select('#', ...) do
        local v = select(i, ...)
        parts[i] = type(v) .. ':' .. tostring(type(v) == 'userdata' and v.Name or v)
      end
      seen[#seen + 1] = table.concat(parts, ' ')
      return true
    end
    second = function() seen[#seen + 1] = 'second' return false end
    KHook.AddHook('KHookLua.order', first)
    KHook.AddHook('KHookLua.order', second)
  )");
  engine::SceneObject* hero = engine::SceneObject::Create("Hero");
  struct Opaque {};
  const ObjectArray args{std::any(),         int32_t{7}, int64_t{-9}, 2.5,     true,
                         std::string("two"), "three",    hero,        Opaque{}};
  EXPECT_FALSE(Hooks::DoHook("KHookLua.order", args));
  EXPECT_EQ(Text("return table.concat(seen, '|')"),
            "nil:nil number:7 number:-9 number:2.5 boolean:true string:two string:three "
            "userdata:Hero nil:nil|second");
  // The type scripts cannot take is named in one error line; the call went on.
  EXPECT_EQ(log_.CountContaining("argument 9 of the hook KHookLua.order"), 1);
  Run("KHook.RemoveHook('KHookLua.order', first) KHook.RemoveHook('KHookLua.order', second)");
  EXPECT_FALSE(Hooks::DoHook("KHookLua.order", {}));
  EXPECT_TRUE(reports_.empty());
}

TEST_F(KHookLua, RemovalFindsTheSameLuaFunctionOnly) {
  // `twin` has the same body as `hook` but is another function.
  Run(R"(
    calls = 0
    hook = function() calls = calls + 1 return true end
    twin = function() calls = calls + 1 return true end
    KHook.AddHook('KHookLua.same', hook)
    KHook.AddHook('KHookLua.same', hook)
    KHook.RemoveHook('KHookLua.same', twin)
    KHook.RemoveHook('KHookLua.same', hook)
  )");
  EXPECT_TRUE(Hooks::DoHook("KHookLua.same", {}));
  EXPECT_EQ(Global("calls").AsInteger(), 1);
  Run("KHook.RemoveHook('KHookLua.same', hook) calls = 0");
  EXPECT_FALSE(Hooks::DoHook("KHookLua.same", {}));
  EXPECT_EQ(Global("calls").AsInteger(), 0);
}

TEST_F(KHookLua, ScriptsCallHooksOfBothKindsWithTheirArguments) {
  std::vector<std::string> received;
  const Hooks::HookDelegate native([&received](const ObjectArray& args) {
    for (const std::any& arg : args) received.push_back(std::any_cast<lua::Value>(arg).TypeName());
    return true;
  });
  Hooks::AddHook("KHookLua.mixed", native);
  Run(R"(
    got = ''
    listener = function(a, b, c) got = tostring(a) .. ',' .. tostring(b) .. ',' .. c.k
      return nil end
    KHook.AddHook('KHookLua.mixed', listener)
  )");
  // The Lua hook is last, and its nil reads as false.
  EXPECT_EQ(Text("return tostring(KHook.DoHook('KHookLua.mixed', 1, 'x', { k = 'v' })) .. "
                 "' ' .. tostring(KHook.DoHook('KHookLua.nobody', 1))"),
            "false false");
  EXPECT_EQ(received, (std::vector<std::string>{"number", "string", "table"}));
  EXPECT_EQ(Global("got").AsString(), "1,x,v");
  Run("KHook.RemoveHook('KHookLua.mixed', listener)");
  EXPECT_EQ(Text("return tostring(KHook.DoHook('KHookLua.mixed'))"), "true");
  Hooks::RemoveHook("KHookLua.mixed", native);
}

TEST_F(KHookLua, MistakesAreReportedAndTheOtherHooksStillRun) {
  Run(R"(
    failing = function() error('hook broke') end
    after = function() return 'yes' end
    KHook.AddHook('KHookLua.faults', failing)
    KHook.AddHook('KHookLua.faults', after)
  )");
  EXPECT_TRUE(Hooks::DoHook("KHookLua.faults", {}));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].message.find("hook broke"), std::string::npos);

  // A name never registered is an error for the script; nil is refused with a log line.
  EXPECT_NE(ErrorOf("KHook.RemoveHook('KHookLua.never', after)")
                .find("no hook is registered under the name 'KHookLua.never'"),
            std::string::npos);
  EXPECT_EQ(ErrorOf("KHook.AddHook('KHookLua.faults', nil)"), "");
  EXPECT_TRUE(log_.Contains("an empty function for the hook KHookLua.faults was refused"));

  Run("KHook.RemoveHook('KHookLua.faults', failing) KHook.RemoveHook('KHookLua.faults', after)");
  EXPECT_FALSE(Hooks::DoHook("KHookLua.faults", {}));
}

}  // namespace
}  // namespace orvessa_testing
