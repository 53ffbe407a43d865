#include "ui/window/LuaUIController.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Subsystems.h"
#include "core/lua/LuaHostFixture.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "ui/window/UILuaOutlet.h"

namespace {

using orvessa::LuaModule;
using orvessa::LuaUIController;

// The shared Lua host on a fresh state with every binding, and one window "WinA" whose
// controller's script is "UI/WinA".
class LuaUIControllerTest : public lua_host_testing::LuaHostFixture {
 protected:
  LuaUIControllerTest() {
    Host().ClearAllCache();
    LuaStateOf(Host()).Reset();
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(LuaStateOf(Host()));
    engine::SceneObject* window = engine::SceneObject::Create("WinA");
    controller_ = window->AddComponent<LuaUIController>();
    controller_->SetWindowScript("WinA", "UI/WinA");
    Host().SetGloabl("CTRL", lua::Value(static_cast<engine::Object*>(controller_)));
  }

  static LuaModule& Host() { return *LuaModule::Instance(); }
  lua::Value Lua(const std::string& code) {
    lua::Value result;
    try {
      Host().ExecuteCode(code, "=test", result);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "Lua failed: " << error.what();
    }
    return result;
  }

  LuaUIController* controller_ = nullptr;
};

TEST_F(LuaUIControllerTest, ReloadLuaMakesTheTableBindsItsOutletsAndOpensWithTheArguments) {
  auto* outlet = controller_->GetSceneObject()->AddComponent<orvessa::UILuaOutlet>();
  outlet->OutletInfos.push_back({"me", "", engine::Ref<engine::Object>(controller_)});
  // "New" gives the window table; "OnOpen" is looked up on that table.
  WriteScript("UI/WinA",
              "local W = {}\n"
              "function W.New(ctrl)\n"
              "  local t = { ctrl = ctrl }\n"
              "  function t.OnOpen(self, ...) opened = { self, ... } end\n"
              "  return t\n"
              "end\n"
              "return W\n");

  Lua("CTRL:ReloadLua({7, 'y'})");

  EXPECT_TRUE(Lua("local t = CTRL:GetLua()\n"
                  "return t ~= nil and t.ctrl == CTRL and t.me == CTRL and opened[1] == t\n"
                  "  and opened[2] == 7 and opened[3] == 'y' and #opened == 3")
                  .AsBool());
  EXPECT_EQ(Lua("local a = CTRL.LastOnOpenArgs return #a .. ':' .. a[1] .. a[2]").AsString(),
            "2:7y");
  EXPECT_TRUE(log_.Contains("LuaUIController ReloadLua WinA, Lua:Lua/UI/WinA.lua.bytes."));
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(LuaUIControllerTest, ReloadLuaWithoutATableOrWithoutOnOpen) {
  struct Case {
    const char* name;
    const char* script;
    bool hasTable;
    bool error;
  };
  for (const Case& item : {
           Case{"NewGivesNothing", "return { New = function(ctrl) end }", false, false},
           Case{"NoNew", "return {}", false, false},
           Case{"NoOnOpen", "return { New = function(ctrl) return {} end }", true, true},
       }) {
    SCOPED_TRACE(item.name);
    log_.Clear();
    Host().ClearAllCache();
    WriteScript(std::string("UI/") + item.name, item.script);
    controller_->SetWindowScript("WinA", std::string("UI/") + item.name);
    controller_->ReloadLua({lua::Value(int64_t{1})});
    EXPECT_EQ(controller_->GetLua().IsValid(), item.hasTable);
    EXPECT_EQ(log_.Contains("Not Exists `OnOpen` in lua: WinA"), item.error);
    EXPECT_EQ(controller_->LastOnOpenArgs().size(), 1U);
  }
}

TEST_F(LuaUIControllerTest, ClearLuaTableCacheForgetsTheTableAndTheImportedScript) {
  // Each run of the script counts itself.
  WriteScript("UI/WinA",
              "loads = (loads or 0) + 1\n"
              "return { New = function(ctrl) return { OnOpen = function() end } end }");
  controller_->ReloadLua({});
  ASSERT_TRUE(controller_->GetLua().IsValid());
  Host().Import("UI/WinA");
  ASSERT_EQ(Lua("return loads").AsInteger(), 1);

  Lua("CTRL:ClearLuaTableCache()");

  EXPECT_TRUE(controller_->GetLua().IsEmpty());
  EXPECT_TRUE(Lua("return CTRL:GetLua() == nil").AsBool());
  Host().Import("UI/WinA");
  EXPECT_EQ(Lua("return loads").AsInteger(), 2);
}

}  // namespace
