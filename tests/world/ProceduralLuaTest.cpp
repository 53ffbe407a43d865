/*
 * Drives the scripted object on its own, without a scene or stepped frames. A derived class writes
 * the protected fields directly and reads them back, so each test sets up just the state it needs.
 * The Lua chunks run in the fixture's state and leave traces in globals such as `calls` and `got`,
 * which the tests read afterwards to see what was called and with which arguments. Failures are
 * checked through the log and the script error capture.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "support/LogCapture.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/objects/ProceduralLua.h"

// The scripted streamed object: its template choice by zoom level, the calls into its script
// table (a real Lua table running real functions), its flags and what Release drops.

namespace {

using orvessa::ElementFlag;
using orvessa::ProceduralLua;

// What the world registry fills from the parameter table, set by the test instead.
class ScriptedObject : public ProceduralLua {
 public:
  // Writes the fields alone and requests nothing, so a generation request seen later comes from
  // CheckUpdatePrefabByLod.
  void SetTemplates(const std::string& model, const std::string& icon, int32_t iconHoldLod) {
    _modelPrefab = model;
    _iconPrefab = icon;
    _iconHoldLod = iconHoldLod;
  }
  void SetShown(const std::string& prefab) { _prefab = prefab; }
  const std::string& Shown() const { return _prefab; }
  void SetScript(const lua::LuaTable& table) { _scriptLua = table; }
  bool HasScript() const { return _scriptLua.IsValid(); }
  void SetDynParam(const std::string& key, const std::string& value) { _dynParams[key] = value; }
  bool HasDynParams() const { return !_dynParams.empty(); }
};

class ProceduralLuaTest : public testing::Test {
 protected:
  // The script table `chunk` returns.
  lua::LuaTable Script(const std::string& chunk) {
    // A chunk that returns nothing gives a default table instead of an access past the end of an
    // empty vector.
    const std::vector<lua::Value> got = testing_support::RunChunk(lua_, chunk);
    return got.empty() ? lua::LuaTable() : got[0].AsTable();
  }
  lua::Value Global(const std::string& name) { return lua_.GetGlobal(name); }

  // Declared before `object_`: members are destroyed in reverse order, so the object drops its
  // script table while the Lua state still exists.
  lua::LuaState lua_;
  testing_support::LogCapture log_;
  std::shared_ptr<ScriptedObject> object_ = std::make_shared<ScriptedObject>();
};

TEST_F(ProceduralLuaTest, TheTemplateFollowsTheZoomLevel) {
  struct Case {
    const char* name;
    int32_t iconHoldLod;
    std::string shownBefore;
    int32_t level;
    std::string shownAfter;
    // True in exactly those rows where the shown template changes, including a change to nothing.
    bool asksForGeneration;
  };
  // Levels 0 and 1 show the model. From level 2 the icon shows while the level is not above
  // `iconHoldLod`: level 2 with a hold of 2 gives the icon, level 2 with a hold of 1 gives an
  // empty name.
  const Case cases[] = {
      {"near: the model", 2, "", 0, "model", true},
      {"level 1 still the model", 2, "model", 1, "model", false},
      {"level 2, icon held to 2: the icon", 2, "model", 2, "icon", true},
      {"level 2, icon held to 1: nothing", 1, "icon", 2, "", true},
      {"beyond the icon, nothing shown already", 2, "", 3, "", false},
      {"icon held to 5", 5, "", 5, "icon", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each row, since a request left over from the row before would hide a
    // missing or unwanted one.
    ScriptedObject object;
    object.SetTemplates("model", "icon", c.iconHoldLod);
    object.SetShown(c.shownBefore);
    object.CheckUpdatePrefabByLod(c.level);
    EXPECT_EQ(object.Shown(), c.shownAfter);
    EXPECT_EQ(object.IsNeedUpate(), c.asksForGeneration);
  }

  // The same level twice asks once.
  object_->SetTemplates("model", "icon", 2);
  object_->CheckUpdatePrefabByLod(2);
  EXPECT_TRUE(object_->IsNeedUpate());
  // Cleared by hand, so that the second call would have to raise the request again to be noticed.
  object_->SetIsNeedUpate(false);
  object_->CheckUpdatePrefabByLod(2);
  EXPECT_FALSE(object_->IsNeedUpate());
}

TEST_F(ProceduralLuaTest, CallScriptFuncCallsTheNamedFunctionWithTheTableFirst) {
  // `calls` is a global so that the test can read it. Sum returns `self.name`, which is 'castle'
  // only if the table itself arrives as the first argument.
  object_->SetScript(Script(R"(
    calls = 0
    local t = {name = 'castle'}
    function t.Sum(self, a, b) calls = calls + 1; return self.name, a + b end
    function t.Fail(self) error('broken') end
    return t)"));
  // The optional tells whether the call succeeded; the vector inside holds what the function
  // returned, here the name and 2 + 3 = 5.
  const std::optional<std::vector<lua::Value>> results =
      object_->CallScriptFunc("Sum", {lua::Value(2), lua::Value(3)});
  ASSERT_TRUE(results.has_value());
  ASSERT_EQ(results->size(), 2U);
  EXPECT_EQ((*results)[0].AsString(), "castle");
  EXPECT_EQ((*results)[1].AsInteger(), 5);
  // Again: the reused argument list holds only this call's arguments.
  EXPECT_EQ((*object_->CallScriptFunc("Sum", {lua::Value(1), lua::Value(1)}))[1].AsInteger(), 2);
  EXPECT_EQ(Global("calls").AsInteger(), 2);

  // A table without the function: nothing is called.
  EXPECT_FALSE(object_->CallScriptFunc("Missing", {lua::Value(1)}).has_value());
  EXPECT_EQ(Global("calls").AsInteger(), 2);
  // A script error is reported and gives none.
  std::vector<testing_support::ScriptErrorReport> reports;
  {
    testing_support::ScriptErrorCapture capture(reports);
    EXPECT_FALSE(object_->CallScriptFunc("Fail", {}).has_value());
  }
  ASSERT_EQ(reports.size(), 1U);
  // Lua's `error` puts the chunk position before a string message, so the text is searched for and
  // not compared whole.
  EXPECT_NE(reports[0].message.find("broken"), std::string::npos);
  // No table at all.
  EXPECT_FALSE(std::make_shared<ScriptedObject>()->CallScriptFunc("Sum", {}).has_value());
}

TEST_F(ProceduralLuaTest, CallScriptFuncSimpleAndOnTapPassTheTableAlone) {
  // `got` collects the calls in order, and `self == t` compares identity, not contents.
  // `got.extra` lies outside the list part, so it doesn't show up in the concatenation.
  object_->SetScript(Script(R"(
    got = {}
    local t = {}
    function t.OnTap(self, extra) got[#got + 1] = (self == t) and 'tap' or 'other'; got.extra = extra end
    function t.Refresh(self) got[#got + 1] = 'refresh' end
    return t)"));
  object_->OnTap();
  object_->CallScriptFuncSimple("Refresh");
  object_->CallScriptFuncSimple("Missing");
  EXPECT_EQ(testing_support::RunChunk(lua_, "return table.concat(got, ',')")[0].AsString(),
            "tap,refresh");
  EXPECT_TRUE(testing_support::RunChunk(lua_, "return got.extra == nil")[0].AsBool());
  // The call to "Missing" above is covered too: a function absent from a valid table is no error.
  EXPECT_TRUE(log_.Errors().empty());

  // Without a script table: an error line, nothing called.
  std::make_shared<ScriptedObject>()->OnTap();
  EXPECT_EQ(log_.Errors().size(), 1U);
}

TEST_F(ProceduralLuaTest, GetConfigReadsTwoLevelsOfTables) {
  object_->SetScript(
      Script("return {data = {tip = {r = 1}, plain = 4}, flat = 3, cfg = {tip = {}}}"));
  // Both levels must be tables; otherwise the result is an invalid table, as the lookups below
  // show for a number or nil at either level.
  const lua::LuaTable found = object_->GetConfig("data", "tip");
  ASSERT_TRUE(found.IsValid());
  EXPECT_EQ(found.Get("r").AsInteger(), 1);
  EXPECT_FALSE(object_->GetConfig("data", "plain").IsValid()) << "not a table";
  EXPECT_FALSE(object_->GetConfig("data", "none").IsValid());
  EXPECT_FALSE(object_->GetConfig("flat", "tip").IsValid());
  EXPECT_FALSE(object_->GetConfig("none", "tip").IsValid());
  EXPECT_FALSE(std::make_shared<ScriptedObject>()->GetConfig("data", "tip").IsValid());
  // Failed lookups stay silent, even without a script table, where OnTap logs an error.
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(ProceduralLuaTest, FlagsAndWhatReleaseDrops) {
  object_->AddFlag(ElementFlag::NoMovingTip);
  object_->AddFlag(ElementFlag::Monster2 | ElementFlag::Monster3);
  EXPECT_TRUE(object_->HaveFlag(ElementFlag::NoMovingTip));
  EXPECT_TRUE(object_->HaveFlag(ElementFlag::Monster2));
  EXPECT_FALSE(object_->HaveFlag(ElementFlag::Monster1));
  // Monster2 and Monster3 were added in one call, yet each can be removed alone.
  object_->RemoveFlag(ElementFlag::Monster2);
  EXPECT_FALSE(object_->HaveFlag(ElementFlag::Monster2));
  EXPECT_TRUE(object_->HaveFlag(ElementFlag::Monster3));
  // Asking for None answers false even while other flags are set.
  EXPECT_FALSE(object_->HaveFlag(ElementFlag::None));

  object_->SetScript(Script("return {}"));
  object_->SetDynParam("level", "3");
  object_->Release();
  EXPECT_TRUE(object_->IsReleased());
  EXPECT_FALSE(object_->HaveFlag(ElementFlag::NoMovingTip | ElementFlag::Monster3));
  EXPECT_FALSE(object_->HasScript());
  EXPECT_FALSE(object_->HasDynParams());
  EXPECT_EQ(object_->GetMainObject(), nullptr);
}

}  // namespace
