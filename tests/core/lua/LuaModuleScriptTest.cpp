/*
 * Runs short scripts in the fixture's own Lua state and checks how the host class looks from
 * there: statics on the class table, members on host objects. Up to three kinds of state are in
 * play, namely the one running the script, the process host's, and that of each host the script
 * makes, and several checks show that a global in one is not seen in another. Tests may change or
 * replace the process host, so whatever outlives a test is put back by the test or the fixture.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

using orvessa::LuaModule;
using ::testing::HasSubstr;

// The host's members as the scripts reach them. A host the script makes has its own state, so
// the process's host and the toolkit's script state are put back afterwards.
class LuaModuleScript : public ScriptFixture {
 protected:
  // Points the toolkit at the state in which the scripts of these tests run.
  LuaModuleScript() { orvessa::SetToolkitLuaState(&state_); }
  ~LuaModuleScript() override {
    LuaModule::SetInstance(processHost_);
    orvessa::SetToolkitLuaState(&state_);
  }

  // Taken while the fixture is built, before any script runs. The shared pointer also keeps the
  // original host alive while another one stands in its place.
  std::shared_ptr<LuaModule> processHost_ = LuaModule::Instance();
  testing_support::ScopedValue<std::string> entryPoint_{LuaModule::InitEntryPoint};
};

TEST_F(LuaModuleScript, ConstantsStaticsAndTheEntryPointField) {
  // A function dumped by the running Lua supplies a real precompiled chunk, so the signature is
  // compared with what this Lua writes, and plain source of 8 characters serves as the
  // counterexample. The module name loses its ".lua" ending before the remaining dot becomes a
  // slash.
  const auto results = Run(R"(
    LuaModule.InitEntryPoint = 'Boot'
    local chunk = string.dump(function() end)
    return LuaModule.SignatureLength, LuaModule.LuaCompileSignature == chunk:sub(1, 6),
           LuaModule.Matches(chunk, #chunk), LuaModule.Matches('return 1', 8),
           LuaModule.FormatLuaModuleName('UI.Login.lua')
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsInteger(), 6);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_FALSE(results[3].AsBool());
  EXPECT_EQ(results[4].AsString(), "UI/Login");
  // The script's assignment reaches the C++ static itself and not merely a field of the class
  // table.
  EXPECT_EQ(LuaModule::InitEntryPoint, "Boot");
  EXPECT_THAT(ErrorOf("LuaModule.SignatureLength = 7"), HasSubstr("read-only"));
}

TEST_F(LuaModuleScript, AHostMadeByTheScriptRunsCodeAndKeepsItsOwnGlobals) {
  // ExecuteCode returns a success flag ahead of the chunk's result, so the sum 42 + 1 arrives as
  // the fourth value.
  const auto results = Run(R"(
    local host = LuaModule.New()
    host:SetGloabl('answer', 42)
    local ran, sum = host:ExecuteCode('return answer + 1', 'sum')
    return host:GetGloabl('answer'), host:TryGetGloabl('missing', 'fallback'), ran, sum,
           host:GetMemroy() > 0, answer == nil, host == host, host ~= LuaModule.New()
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].AsInteger(), 42);
  EXPECT_EQ(results[1].AsString(), "fallback");
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsInteger(), 43);
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_TRUE(results[5].AsBool());  // the fixture's state never saw the global
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_TRUE(results[7].AsBool());
}

TEST_F(LuaModuleScript, ResetOnInitIsAPropertyOfTheProcessHostAndOfMadeHosts) {
  // The flag belongs to a host that outlives the test. The script flips it instead of setting a
  // fixed value, so the change shows from either starting state, and the old value is restored at
  // the end.
  const bool before = processHost_->IsResetOnInit();
  const auto results = Run(R"(
    local host = LuaModule.New()
    host.IsResetOnInit = true
    LuaModule.Instance.IsResetOnInit = not LuaModule.Instance.IsResetOnInit
    return host.IsResetOnInit, LuaModule.Instance.IsResetOnInit, LuaModule.IsResetOnInit,
           type(host.IsInited), type(LuaModule.Instance.InitProgress)
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsBool(), !before);
  EXPECT_TRUE(results[2].IsNil()) << "a host's property is on the host, not on the class table";
  // Only the types are compared, because the process host's progress depends on what ran before
  // this test.
  EXPECT_EQ(results[3].AsString(), "boolean");
  EXPECT_EQ(results[4].AsString(), "number");
  EXPECT_EQ(processHost_->IsResetOnInit(), !before);
  processHost_->SetIsResetOnInit(before);
}

// The process's host is an object whose members are called on it; the class table holds only
// the statics.
TEST_F(LuaModuleScript, TheProcessHostIsAnObjectWithItsOwnMembers) {
  // Written from C++ and read back by the script, which shows that both reach the same host and
  // the same state.
  processHost_->SetGloabl("mark", std::string("in the process host"));
  const auto results = Run(R"(
    local host = LuaModule.Instance
    return type(host), host == LuaModule.Instance, host ~= LuaModule, host:GetGloabl('mark'),
           LuaModule.GetGloabl, LuaModule.Import, LuaModule.SetInstance,
           type(LuaModule.FormatLuaModuleName)
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].AsString(), "userdata");
  EXPECT_TRUE(results[1].AsBool()) << "every read is the same host";
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsString(), "in the process host");
  EXPECT_TRUE(results[4].IsNil());
  EXPECT_TRUE(results[5].IsNil());
  EXPECT_TRUE(results[6].IsNil()) << "Instance is assigned, not set through a function";
  EXPECT_EQ(results[7].AsString(), "function");
  // Assigning nil removes the global from the host that later tests share.
  processHost_->SetGloabl("mark", lua::Value());
}

TEST_F(LuaModuleScript, AssigningInstancePutsTheScriptsHostInPlace) {
  const auto results = Run(R"(
    local host = LuaModule.New()
    host:SetGloabl('mark', 'made by the script')
    LuaModule.Instance = host
    return LuaModule.Instance == host, LuaModule.Instance:GetGloabl('mark')
  )");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsString(), "made by the script");
  EXPECT_NE(LuaModule::Instance(), processHost_);

  // The original host is put back first, so that the refused assignment below has a known host to
  // leave in place.
  LuaModule::SetInstance(processHost_);
  log_.Clear();
  Run("LuaModule.Instance = nil");
  EXPECT_EQ(LuaModule::Instance(), processHost_);  // refused with a log line
  // Errors and warnings are added up: exactly one line is required, whichever of the two levels it
  // has.
  EXPECT_EQ(log_.Errors().size() + log_.Warnings().size(), 1u);
  // A value of the wrong type raises an error in the script, whereas nil is merely logged.
  EXPECT_THAT(ErrorOf("LuaModule.Instance = 5"), HasSubstr("LuaModule expected"));
}

}  // namespace
}  // namespace orvessa_testing
