/*
 * Tests the component that ties a Lua table to a scene object: its engine callbacks, calls into
 * the table, error reports, and the clear and reload around an environment reset. A test usually
 * writes a script into the temporary folders, attaches it with Create, steps some frames and then
 * reads globals that the script left in the shared host's Lua state. An owner component stands
 * beside the behaviour to show what happens to cached functions when that state is replaced. The
 * fixture starts each test on an emptied cache and a fresh state, so run counts begin at one with
 * the first load.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "LuaHostFixture.h"
#include "app/Subsystems.h"
#include "core/helper/Debuger.h"
#include "core/lua/ILuaBehaviourOwner.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaModule.h"
#include "core/lua/LuaUINode.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"

using Script = orvessa::LuaBehaviour;
using Host = orvessa::LuaModule;

namespace {

// An owner of a script half as the network component and the input dispatcher are: it binds a
// behaviour, caches the table's "OnTap" and follows the clear and reload contract.
class ScriptOwner : public engine::Behaviour, public orvessa::ILuaBehaviourOwner {
  ENGINE_COMPONENT(ScriptOwner)

 public:
  // The function handle is fetched once and kept. It belongs to the Lua state of this moment, so
  // it has to be fetched again after the state is replaced.
  void Bind(const std::string& path) {
    behaviour_ = Script::Create(GetSceneObject(), path);
    onTap_ = behaviour_->GetFunction("OnTap");
  }
  void ClearLuaBehaviour() override {
    // Counted before the early return, so that a repeated message shows up even when there is
    // nothing left to clear.
    ++clears;
    if (!behaviour_) return;
    // The path is saved before the behaviour is destroyed, since the reload has no other place to
    // get it from.
    path_ = behaviour_->LuaPath;
    engine::DestroyImmediate(behaviour_.Get());
    behaviour_ = nullptr;
    onTap_ = {};
  }
  void ReloadLuaBehaviour() override {
    // Clearing first makes a reload work on a bound owner too. On one already cleared it returns
    // early and leaves the saved path alone.
    ClearLuaBehaviour();
    // An owner that was never bound has no path and therefore nothing to load.
    if (path_.empty()) return;
    Script* behaviour = GetSceneObject()->GetOrAddComponent<Script>();
    // A newly added component has no path of its own yet, so it is set before Reload loads the
    // script.
    behaviour->LuaPath = path_;
    behaviour->Reload();
    behaviour_ = behaviour;
    onTap_ = behaviour->GetFunction("OnTap");
  }

  Script* Bound() const { return behaviour_.Get(); }
  const lua::LuaFunction& OnTap() const { return onTap_; }
  int clears = 0;

 private:
  engine::Ref<Script> behaviour_;
  lua::LuaFunction onTap_;
  std::string path_;
};

const engine::TypeInfo& ScriptOwner::StaticType() {
  // The function-local static is built once, and the owner messages are added inside the
  // initialiser, so nobody can get hold of the type before it has them.
  static engine::TypeInfo type = [] {
    engine::TypeInfo info("ScriptOwner", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ScriptOwner>(); });
    orvessa::AddLuaBehaviourOwnerMessages<ScriptOwner>(info);
    return info;
  }();
  return type;
}

// Scripts note their calls in the global list "calls"; "runs" counts how often a script ran.
constexpr const char* kJournal = R"(
runs = (runs or 0) + 1
calls = calls or {}
local t = { run = runs }
local function note(text) calls[#calls + 1] = text end
function t.Awake(self, component)
  note('Awake:' .. tostring(self == t) .. ':' .. tostring(component ~= nil))
end
function t.Start(self) note('Start:' .. tostring(self == t)) end
function t.Update(self) note('Update') end
function t.LateUpdate(self) note('LateUpdate') end
function t.OnDestroy(self, component) note('OnDestroy:' .. tostring(component ~= nil)) end
function t.OnTap(self, x) return self.run, x end
function t.Run(self) return self and self.run end
return t
)";

class LuaBehaviourFixture : public lua_host_testing::LuaHostFixture {
 protected:
  LuaBehaviourFixture() {
    // Each test starts on a fresh shared state.
    Host::Instance()->ClearAllCache();
    // Follows the clearing of the cache, because cached results are values of the state that is
    // being replaced here.
    LuaStateOf(*Host::Instance()).Reset();
    WriteScript("Behaviour/Journal", kJournal);
  }

  static Host& Shared() { return *Host::Instance(); }
  // Joins the list inside Lua. The fallback to an empty table gives an empty text when no script
  // has made the list in the current state, for example right after a reset.
  static std::string Calls() {
    lua::Value joined;
    Shared().ExecuteCode("return table.concat(calls or {}, ',')", "=calls", joined);
    return joined.AsString();
  }
  static int Runs() { return Shared().TryGetGloabl<int>("runs", 0); }
};

}  // namespace

// The suite carries the component's name.
using LuaBehaviour = LuaBehaviourFixture;

// The dotted name finds the script written with a slash. "Awake" runs inside Create, "Start" waits
// for the first frame and comes before its "Update", and destroying the object calls "OnDestroy"
// at once, without another frame.
TEST_F(LuaBehaviour, ScriptFunctionsFollowTheEngineCallbacks) {
  engine::SceneObject* object = engine::SceneObject::Create("Mover");
  Script* behaviour = Script::Create(object, "Behaviour.Journal");
  ASSERT_NE(behaviour, nullptr);
  EXPECT_EQ(Calls(), "Awake:true:true");
  StepFrames(2);
  engine::DestroyImmediate(object);
  EXPECT_EQ(Calls(),
            "Awake:true:true,Start:true,Update,LateUpdate,Update,LateUpdate,OnDestroy:true");
  EXPECT_TRUE(reports_.empty());
}

// The second Create finds the behaviour by its path and does not run the script again, so the run
// count stays at 1. A different path puts a second behaviour on the same object.
TEST_F(LuaBehaviour, CreateWithTheSamePathGivesTheSameBehaviour) {
  engine::SceneObject* object = engine::SceneObject::Create("Owner");
  ScriptOwner* owner = object->AddComponent<ScriptOwner>();
  owner->Bind("Behaviour/Journal");
  EXPECT_EQ(Script::Create(object, "Behaviour/Journal"), owner->Bound());
  EXPECT_EQ(Runs(), 1);
  // Another path is another behaviour.
  WriteScript("Behaviour/Other", "return {}");
  EXPECT_NE(Script::Create(object, "Behaviour/Other"), owner->Bound());
  // Pooled three times: each message arrives three times; the later clears find nothing.
  Script::ClearAll();
  EXPECT_EQ(owner->clears, 3);
  EXPECT_EQ(owner->Bound(), nullptr);
}

// Create still returns a component for an inactive object, but the script is neither run nor given
// a table. Activation does both at once, without waiting for a frame.
TEST_F(LuaBehaviour, InactiveObjectLoadsItsScriptWhenActivated) {
  engine::SceneObject* object = engine::SceneObject::Create("Later");
  object->SetActive(false);
  Script* behaviour = Script::Create(object, "Behaviour/Journal");
  Step();
  EXPECT_EQ(Runs(), 0);
  EXPECT_TRUE(behaviour->GetLuaTable().IsEmpty());
  object->SetActive(true);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Calls(), "Awake:true:true");
}

TEST_F(LuaBehaviour, ScriptThatReturnsNoTableLeavesNoTable) {
  WriteScript("Behaviour/NoTable", "return 42");
  engine::SceneObject* object = engine::SceneObject::Create("Bad");
  EXPECT_THROW(Script::Create(object, "Behaviour/NoTable"), orvessa::AssertFailedException);
  EXPECT_TRUE(log_.Contains("Behaviour/NoTable Script Must Return Lua Table with functions!"));
  // Create threw only after the component had been attached, so it is still found on the object,
  // with an empty table.
  Script* behaviour = object->GetComponent<Script>();
  ASSERT_NE(behaviour, nullptr);
  EXPECT_TRUE(behaviour->GetLuaTable().IsEmpty());
  // Caught by hand because the message is checked as well as the type; the added failure covers
  // the case where nothing is thrown.
  try {
    behaviour->CallLuaFunction("Anything");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Behaviour/NoTable: cannot get table!");
  }
  EXPECT_THROW(behaviour->GetFunction("Anything"), std::runtime_error);
  // The ticks need no table.
  log_.Clear();
  StepFrames(2);
  EXPECT_TRUE(log_.Errors().empty());
}

// The global set by "Start" proves that the frames reached this behaviour. Without it, an empty
// log could also mean that nothing had ticked at all.
TEST_F(LuaBehaviour, TableWithoutTickFunctionsTicksQuietly) {
  WriteScript("Behaviour/Idle", "local t = {}\nfunction t.Start() started = true end\nreturn t");
  engine::SceneObject* object = engine::SceneObject::Create("Idle");
  Script::Create(object, "Behaviour/Idle");
  log_.Clear();
  StepFrames(3);
  EXPECT_TRUE(Shared().GetGloabl<bool>("started"));
  EXPECT_EQ(log_.Count(), 0u);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(LuaBehaviour, CallsReturnResultsOrNothing) {
  engine::SceneObject* object = engine::SceneObject::Create("Calls");
  Script* behaviour = Script::Create(object, "Behaviour/Journal");
  // The table goes in front as self, so "OnTap" returns its own run number, 1 on a fresh state,
  // followed by the argument 5.
  const Script::Results self = behaviour->CallSelfFunction("OnTap", {lua::Value(5)});
  ASSERT_TRUE(self.has_value());
  ASSERT_EQ(self->size(), 2u);
  EXPECT_EQ((*self)[0].AsInteger(), 1);
  EXPECT_EQ((*self)[1].AsInteger(), 5);
  // Without the table in front, the first argument takes its place.
  const Script::Results plain = behaviour->CallLuaFunction("Run");
  ASSERT_TRUE(plain.has_value());
  ASSERT_EQ(plain->size(), 1u);
  EXPECT_TRUE((*plain)[0].IsNil());
  // A missing function gives no result list at all. That differs from "Run" above, which was
  // called and returned a list holding one nil.
  EXPECT_FALSE(behaviour->CallLuaFunction("Missing").has_value());
  EXPECT_TRUE(behaviour->GetFunction("Missing").IsEmpty());
  EXPECT_TRUE(reports_.empty());
}

TEST_F(LuaBehaviour, DevelopmentModeReloadsBeforeEveryCall) {
  engine::SceneObject* object = engine::SceneObject::Create("Dev");
  Script* behaviour = Script::Create(object, "Behaviour/Journal");
  ASSERT_EQ(Runs(), 1);
  // Switched off only after Create, so the bound table is the one of run 1 and each later call
  // adds exactly one run.
  Host::CacheMode = false;
  // The table passed as self was put together before the reload: the one of run 1.
  const Script::Results who = behaviour->CallSelfFunction("Run");
  EXPECT_EQ(Runs(), 2);
  ASSERT_TRUE(who.has_value());
  EXPECT_EQ((*who)[0].AsInteger(), 1);
  behaviour->CallLuaFunction("Run");
  EXPECT_EQ(Runs(), 3);
  EXPECT_EQ(behaviour->GetLuaTable().Get("run").AsInteger(), 3);
}

// An error raised 30 calls deep inside "Update" arrives at the reporter with its message and
// the Lua traceback; the behaviour keeps its table and the next frame calls it again.
TEST_F(LuaBehaviour, DeepErrorInUpdateIsReportedWithItsTraceback) {
  WriteScript("Behaviour/Deep", R"(local t = {}
local function dive(depth)
  if depth == 0 then error('bottom reached') end
  local result = dive(depth - 1)
  return result
end
function t.Update(self) dive(30) end
return t)");
  engine::SceneObject* object = engine::SceneObject::Create("Deep");
  Script* behaviour = Script::Create(object, "Behaviour/Deep");
  Step();
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].message.find("Behaviour/Deep.lua.bytes:3: bottom reached"),
            std::string::npos)
      << reports_[0].message;
  const std::string& traceback = reports_[0].traceback;
  EXPECT_EQ(traceback.rfind("stack traceback:", 0), 0u) << traceback;
  EXPECT_NE(traceback.find("Behaviour/Deep.lua.bytes:4: in "), std::string::npos) << traceback;
  EXPECT_NE(traceback.find("Behaviour/Deep.lua.bytes:7: in "), std::string::npos) << traceback;
  EXPECT_NE(traceback.find("..."), std::string::npos) << "levels beyond the shown ones are cut";
  EXPECT_FALSE(behaviour->GetLuaTable().IsEmpty());
  Step();
  // One more frame adds one more report: the error neither switches the behaviour off nor is
  // reported only once.
  EXPECT_EQ(reports_.size(), 2u);
}

TEST_F(LuaBehaviour, ResetClearsAndRebindsTheOwners) {
  // An empty entry script is enough: Init fails when there is none.
  WriteScript("Init", "");
  ASSERT_TRUE(Shared().Init().RunToEnd(10));
  engine::SceneObject* object = engine::SceneObject::Create("Network");
  ScriptOwner* owner = object->AddComponent<ScriptOwner>();
  owner->Bind("Behaviour/Journal");
  // The handle and its generation are taken before the clear, because the owner then drops its own
  // handle. The copy is what shows later that a function of the old state can no longer be called.
  const lua::LuaFunction oldTap = owner->OnTap();
  const uint64_t oldGeneration = owner->OnTap().Generation();
  // A pooled object destroyed before the reset is skipped.
  engine::SceneObject* gone = engine::SceneObject::Create("Gone");
  Script::Create(gone, "Behaviour/Journal");
  engine::DestroyImmediate(gone);
  Step();
  // Both objects wake inside Create, and the second is destroyed before the first frame, so just
  // one "Start" and one pair of ticks follow.
  ASSERT_EQ(Calls(), "Awake:true:true,Awake:true:true,OnDestroy:true,Start:true,Update,LateUpdate");

  // The environment reset: clear while the old state lives, new state, re-bind.
  Script::ClearAll();
  // The added "OnDestroy" can only be noted while the old state is alive, which is why the clear
  // comes before the reset.
  EXPECT_EQ(Calls(),
            "Awake:true:true,Awake:true:true,OnDestroy:true,Start:true,Update,LateUpdate,"
            "OnDestroy:true");
  Shared().ClearAllCache();
  // Without this flag a host that is already initialised would keep its state, and Init would not
  // run the entry script again.
  Shared().SetIsResetOnInit(true);
  ASSERT_TRUE(Shared().Init().RunToEnd(10));
  Script::ReloadAll();

  ASSERT_NE(owner->Bound(), nullptr);
  EXPECT_NE(owner->OnTap().Generation(), oldGeneration);
  EXPECT_FALSE(oldTap.Call().has_value()) << "a handle of the old state is refused";
  // The new state ran the script once; no wake, so no "Awake" and no "Start".
  EXPECT_EQ(Runs(), 1);
  // The cached handle is the bare function, so the table has to be passed as self. It returns the
  // new table's run number, 1, and the 9.
  const std::optional<std::vector<lua::Value>> tap =
      owner->OnTap().Call({lua::Value(owner->Bound()->GetLuaTable()), 9});
  ASSERT_TRUE(tap.has_value());
  ASSERT_EQ(tap->size(), 2u);
  EXPECT_EQ((*tap)[0].AsInteger(), 1);
  EXPECT_EQ((*tap)[1].AsInteger(), 9);
  StepFrames(1);
  // The list of calls was a global of the old state, so it starts anew here and holds just the
  // ticks of this one frame.
  EXPECT_EQ(Calls(), "Update,LateUpdate");
}

TEST_F(LuaBehaviour, TablesAreFoundOnTheirObjects) {
  engine::SceneObject* object = engine::SceneObject::Create("Node");
  EXPECT_TRUE(Script::FindTable(object).IsEmpty());
  EXPECT_TRUE(Script::FindTable(nullptr).IsEmpty());
  Script* behaviour = orvessa::LuaBehaivourExtensions::AddLuaComponent(object, "Behaviour/Journal");
  // Both handles are wrapped as values so that the comparison is about the Lua table they refer
  // to.
  EXPECT_TRUE(lua::Value(Script::FindTable(object)) == lua::Value(behaviour->GetLuaTable()));

  const lua::LuaTable table = LuaStateOf(Shared()).NewTable();
  EXPECT_TRUE(orvessa::LuaUINode::GetTable(object).IsEmpty());
  // The object has no node component before this call, so the first SetTable also attaches one;
  // the lookup further down depends on that.
  EXPECT_TRUE(orvessa::LuaUINode::SetTable(object, table));
  EXPECT_TRUE(lua::Value(orvessa::LuaUINode::GetTable(object)) == lua::Value(table));
  EXPECT_FALSE(orvessa::LuaUINode::SetTable(nullptr, table));
  EXPECT_TRUE(orvessa::LuaUINode::GetTable(nullptr).IsEmpty());
  // Back in the pool, the node lets go of its table.
  object->GetComponent<orvessa::LuaUINode>()->OnUnSpawn();
  EXPECT_TRUE(orvessa::LuaUINode::GetTable(object).IsEmpty());
}

TEST_F(LuaBehaviour, ScriptsAttachBehavioursAndCallTheirTables) {
  orvessa::app::RegisterSubsystems();
  // The script below runs in the shared host's state, so the bindings have to be installed there
  // before it can name any engine class.
  orvessa::ScriptBindingList::Shared().InstallInto(LuaStateOf(Shared()));
  lua::Value result;
  // Call results arrive in the script as a table, hence tap[1] and tap[2]. The nil and the
  // comparisons go through tostring because table.concat accepts only strings and numbers.
  ASSERT_TRUE(Shared().ExecuteCode(R"(
    local object = SceneObject.New('FromScript')
    local behaviour = LuaBehaivourExtensions.AddLuaComponent(object, 'Behaviour/Journal')
    local tap = behaviour:CallSelfFunction('OnTap', 7)
    return table.concat({ behaviour.LuaPath, tap[1], tap[2],
      tostring(behaviour:CallLuaFunction('Missing')),
      tostring(behaviour:GetLuaTable() == KEGUITools.GetLuaBehaviour(object)),
      tostring(LuaBehaviour.Create(object, 'Behaviour/Journal') == behaviour) }, ' ')
  )",
                                   "=attach", result));
  EXPECT_EQ(result.AsString(), "Behaviour/Journal 1 7 nil true true");
  // A single "Awake" confirms that the script's last Create returned the existing behaviour and
  // loaded nothing.
  EXPECT_EQ(Calls(), "Awake:true:true");
  EXPECT_TRUE(reports_.empty());
}
