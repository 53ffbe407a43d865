/*
 * Tests the KEGUITools calls that connect scene objects with Lua tables. GetLuaBehaviour finds the
 * table of a LuaBehaviour, while GetNodeLuaTab and SetNodeLuaTab keep a table in a LuaUINode
 * component on the object. Scripts do the lookups in the state of the shared LuaModule, and C++
 * then inspects the components and the collected log. That state outlives a single test, so the
 * fixture rebuilds it each time.
 */
#include <gtest/gtest.h>

#include <string>

#include "LuaHostFixture.h"
#include "app/Subsystems.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaModule.h"
#include "core/lua/LuaUINode.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using Host = orvessa::LuaModule;

// Scripts run in the shared host's state, where the toolkit is bound; "printd" collects what
// reaches the scripts' log.
class KEGUIToolsLookup : public lua_host_testing::LuaHostFixture {
 protected:
  // The order matters: the caches and the state are emptied first, and the bindings are installed
  // into the fresh state afterwards. The log function comes last, as a reset would remove it.
  KEGUIToolsLookup() {
    Host::Instance()->ClearAllCache();
    LuaStateOf(*Host::Instance()).Reset();
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(LuaStateOf(*Host::Instance()));
    WriteScript("Behaviour/Tagged", "return { tag = 'tagged' }");
    Run("printed = {} function printd(text) printed[#printed + 1] = text end");
  }

  // A chunk that returns nothing leaves the result at its default. The "=" at the start of the
  // chunk name makes Lua show "lookup" as it stands in messages.
  static lua::Value Run(const std::string& code) {
    lua::Value result;
    Host::Instance()->ExecuteCode(code, "=lookup", result);
    return result;
  }
  static std::string Printed() { return Run("return table.concat(printed, ',')").AsString(); }
};

TEST_F(KEGUIToolsLookup, BehaviourTableIsFoundFromTheObjectOrAnyOfItsComponents) {
  engine::SceneObject* object = engine::SceneObject::Create("Tagged");
  orvessa::LuaBehaviour* behaviour = orvessa::LuaBehaviour::Create(object, "Behaviour/Tagged");
  ASSERT_NE(behaviour, nullptr);
  engine::SceneObject::Create("Plain");
  // The table is found from the object and from its transform, and rawequal shows that both give
  // the same table. The object without a behaviour, its transform and nil each give nil.
  EXPECT_EQ(Run(R"(
    local tagged = SceneObject.Find('Tagged')
    local byObject = KEGUITools.GetLuaBehaviour(tagged)
    local byComponent = KEGUITools.GetLuaBehaviour(tagged.Transform)
    return table.concat({ byObject.tag, tostring(rawequal(byObject, byComponent)),
      tostring(KEGUITools.GetLuaBehaviour(SceneObject.Find('Plain'))),
      tostring(KEGUITools.GetLuaBehaviour(SceneObject.Find('Plain').Transform)),
      tostring(KEGUITools.GetLuaBehaviour(nil)) }, ',')
  )")
                .AsString(),
            "tagged,true,nil,nil,nil");
  // The script got the behaviour's own table, not a copy.
  EXPECT_EQ(behaviour->GetLuaTable().Get("tag").AsString(), "tagged");
  // A failed lookup of a behaviour is silent, even for nil, whereas the node table calls complain
  // when they get no object.
  EXPECT_EQ(Printed(), "");
  EXPECT_TRUE(reports_.empty());
}

TEST_F(KEGUIToolsLookup, NodeTableIsKeptOnTheNodeAndAddsItWhenMissing) {
  engine::SceneObject* object = engine::SceneObject::Create("Node");
  EXPECT_EQ(Run(R"(
    local node = SceneObject.Find('Node')
    local before = tostring(KEGUITools.GetNodeLuaTab(node))
    local t = { name = 'first' }
    KEGUITools.SetNodeLuaTab(node, t)
    local same = rawequal(KEGUITools.GetNodeLuaTab(node), t)
    KEGUITools.SetNodeLuaTab(node, { name = 'second' })
    return before .. ',' .. tostring(same) .. ',' .. KEGUITools.GetNodeLuaTab(node).name
  )")
                .AsString(),
            "nil,true,second");
  orvessa::LuaUINode* node = object->GetComponent<orvessa::LuaUINode>();
  // The object was created without this component. The first SetNodeLuaTab added it, while the
  // read before that returned nil.
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->luaTable.Get("name").AsString(), "second");
  // Taken back into its pool the node returns clean, and the scripts see that.
  node->OnUnSpawn();
  EXPECT_TRUE(Run("return KEGUITools.GetNodeLuaTab(SceneObject.Find('Node')) == nil").AsBool());
  // Storing nil empties the slot.
  Run("local n = SceneObject.Find('Node') KEGUITools.SetNodeLuaTab(n, {}) "
      "KEGUITools.SetNodeLuaTab(n, nil)");
  // Only the table is dropped. The component stays on the object and can take another table.
  EXPECT_TRUE(node->luaTable.IsEmpty());
  EXPECT_EQ(Printed(), "");
}

TEST_F(KEGUIToolsLookup, NodeTableCallsWithoutAnObjectComplainToTheScriptsLog) {
  struct Case {
    const char* call;
    const char* printed;
  };
  // None of the calls raises an error: they print the complaint and the script goes on. The
  // destroyed object is passed to two calls and so produces the message twice.
  const Case cases[] = {
      {"return KEGUITools.GetNodeLuaTab(nil) == nil", "Not found param 1#"},
      {"KEGUITools.SetNodeLuaTab(nil, {}) return true", "Not found param 1#"},
      // A destroyed object reads as none.
      {"local o = SceneObject.New('Gone') Object.DestroyImmediate(o) "
       "KEGUITools.SetNodeLuaTab(o, {}) return KEGUITools.GetNodeLuaTab(o) == nil",
       "Not found param 1#,Not found param 1#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // printd looks up the global `printed` when it is called, so a new table is enough to start
    // the log afresh for the next case.
    Run("printed = {}");
    EXPECT_TRUE(Run(c.call).AsBool());
    EXPECT_EQ(Printed(), c.printed);
  }
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
