#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "core/lua/Cookie.h"
#include "core/lua/LuaUINode.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

// Script tables on objects, table reads and the remaining toolkit members as the scripts
// reach them.
class ScriptTablesScript : public ScriptFixture {};

TEST_F(ScriptTablesScript, AnInterfaceNodeKeepsItsTableUntilItGoesBackToItsPool) {
  const auto results = Run(R"(
    local panel = SceneObject.New('Panel')
    local stored = LuaUINode.SetTable(panel, {title = 'Shop'})
    local node = panel:GetComponent('LuaUINode')
    local before = node.luaTable.title
    node:OnUnSpawn()
    local emptied = LuaUINode.GetTable(panel) == nil
    node.luaTable = {title = 'Bag'}
    return stored, before, emptied, LuaUINode.GetTable(panel).title,
           LuaUINode.SetTable(nil, {}), KEGUITools.GetComponentByObj(panel, 'LuaUINode') == node
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsString(), "Shop");
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsString(), "Bag");
  EXPECT_FALSE(results[4].AsBool());
  EXPECT_TRUE(results[5].AsBool());
  Run("Object.DestroyImmediate(SceneObject.Find('Panel'))");  // its node lets go of the table
  EXPECT_THAT(ErrorOf("KEGUITools.GetComponentByObj(SceneObject.New('B'), 'NoSuchType')"),
              HasSubstr("no type NoSuchType"));
}

TEST_F(ScriptTablesScript, TableReadsBehaviourTablesAndTheCookieReset) {
  const auto results = Run(R"(
    Cookie.Set('gold', 5)
    local before = Cookie.Get('gold')
    Cookie.Clear()
    local t = setmetatable({}, {__index = {inherited = 3}})
    t.flag = false
    return LuaTools.GetTablePropty(t, 'inherited'), LuaTools.GetTablePropty(t, 'flag'),
           LuaTools.GetTablePropty(t, 'missing') == nil, before, Cookie.Get('gold') == nil,
           LuaBehaviour.FindTable(SceneObject.New('Plain')) == nil
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_EQ(results[0].AsInteger(), 3);
  EXPECT_EQ(results[1].GetKind(), lua::Value::Kind::Boolean);
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsInteger(), 5);
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_THAT(ErrorOf("LuaTools.GetTablePropty(nil, 'x')"), HasSubstr("no table to read 'x'"));
}

}  // namespace
}  // namespace orvessa_testing
