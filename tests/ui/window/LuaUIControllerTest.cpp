/*
 * Loads packed windows through the window manager and checks what the Lua controller makes of
 * template and script: the script path, the script's table, the bound outlets, the atlas component
 * and the callbacks. A test packs the template and writes the script before it loads the window,
 * because the load relies on both. Results are read from the controller, the window stack, the log
 * and the script calls recorded since the last ClearCalls. A test that loads the same window name
 * in several rounds destroys the previous round's windows first.
 */
#include "ui/window/LuaUIController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "sprites/PrefabAtlasRecoderMulti.h"
#include "sprites/SpriteAtlasContainer.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowFixture.h"

namespace {

using orvessa::LuaUIController;
using orvessa::UILoadState;
using Strings = std::vector<std::string>;

class LuaUIControllerTest : public window_test::WindowFixture {
 protected:
  // Opens the window and waits until it is initialised; its controller.
  LuaUIController* OpenAndWait(const std::string& name, bool open = true) {
    // With `open` false the window is loaded but stays closed, so a test can look at it before
    // "OnOpen" has run.
    if (open) {
      Windows().OpenWindow(name, UILoadState::Args{});
    } else {
      Windows().LoadWindow(name, false, std::nullopt);
    }
    // A failed load ends the wait as well, so it does not go on for a window that will never be
    // initialised. Tests that go on to use the controller therefore assert that it is not null.
    const bool inited = StepUntilDone([&] {
      for (const auto& [key, record] : Windows().UIWindows()) {
        if (key == name) return record->IsInited || record->IsLoadFailed;
      }
      // No record under this name yet counts as not done, and stepping goes on.
      return false;
    });
    EXPECT_TRUE(inited) << name;
    return dynamic_cast<LuaUIController*>(Windows().GetUIBase(name));
  }
};

TEST_F(LuaUIControllerTest, TheScriptPathFollowsTheFolderAndTheNoLuaFlag) {
  struct Case {
    const char* name;
    const char* assetFields;
    const char* path;
  };
  for (const Case& item : {
           // "ScriptFolder" replaces only the folder part: "Shop" in "Common" gives
           // UI/Common/Shop. Without it the window's name serves as folder and file, so "Bag"
           // gives UI/Bag/Bag. "NoLua" is found among other words of the argument and leaves the
           // path empty.
           Case{"Shop", R"("ScriptFolder": "Common")", "UI/Common/Shop"},
           Case{"Bag", "", "UI/Bag/Bag"},
           Case{"Tip", R"("StringArgument": "Float NoLua")", ""},
       }) {
    SCOPED_TRACE(item.name);
    PackWindows(
        {{std::string("ui/") + item.name + ".prefab", WindowJson(item.name, item.assetFields)}});
    WriteWindowScript("Common", "Shop", RecordingScript("Common/Shop"));
    WriteWindowScript("Bag", "Bag", RecordingScript("Bag/Bag"));
    // Cleared in each round, so after the loop the record covers the last window, "Tip", alone.
    ClearCalls();
    LuaUIController* controller = OpenAndWait(item.name);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->UILuaPath(), item.path);
    // The first character tells an empty path from a filled one: a table is expected exactly when
    // there is a path.
    EXPECT_EQ(controller->GetLua().IsValid(), *item.path != '\0');
  }
  EXPECT_EQ(Calls(), Strings{});  // the last window has no script
  // A window without script still goes on the window stack and runs its window callbacks.
  auto* asset =
      Windows().GetUIBase("Tip")->GetSceneObject()->GetComponent<orvessa::UIWindowAsset>();
  int opened = 0;
  int closed = 0;
  // The callbacks are attached after the first opening, so the close and the reopening below count
  // once each.
  asset->OnEventOpen([&] { ++opened; });
  asset->OnEventClose([&] { ++closed; });
  Windows().CloseWindow("Tip");
  Windows().OpenWindow("Tip", UILoadState::Args{});
  // "Shop" and "Bag" are still open from the loop, and "Tip" left the stack and came back: three
  // windows, with "Tip" last at depth 2.
  EXPECT_EQ(OpenCount(), 3);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(LuaUIController::GetWinDepth(asset), 2);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(LuaUIControllerTest, NewGivesEachCloneItsOwnTableElseTheyShareTheScriptsTable) {
  for (const bool withNew : {true, false}) {
    SCOPED_TRACE(withNew ? "with New" : "without New");
    // Both rounds use the same window name and script path with different script text, so the
    // first round's windows and cached script have to go before the second one loads.
    Windows().DestroyAllWindows();
    Step();
    Host().ClearAllCache();
    PackWindows({{"ui/shop.prefab", WindowJson("Shop")}});
    WriteWindowScript("Shop", "Shop", RecordingScript("Shop", withNew));
    // Two clones of one template, told apart by the names they are registered under.
    Windows().OpenDynamicWindow("Shop", "Shop#1", std::nullopt);
    Windows().OpenDynamicWindow("Shop", "Shop#2", std::nullopt);
    ASSERT_TRUE(StepUntilDone(
        [&] { return Windows().GetUIBase("Shop#1") && Windows().GetUIBase("Shop#2"); }));
    const auto* one = dynamic_cast<LuaUIController*>(Windows().GetUIBase("Shop#1"));
    const auto* two = dynamic_cast<LuaUIController*>(Windows().GetUIBase("Shop#2"));
    // Equal values mean one shared table, which is expected only for the script without New.
    EXPECT_EQ(lua::Value(one->GetLua()) == lua::Value(two->GetLua()), !withNew);
  }
}

TEST_F(LuaUIControllerTest, OutletsBindComponentsObjectsAndRefuseSprites) {
  // The text starts with a comma because it continues the window's component list. The entries
  // cover a component reference whose type disagrees, a sprite asset, a plain object, a component
  // "Body" lacks and a type name that is no component.
  const std::string outlets = R"(, {"type": "UILuaOutlet", "fields": {"OutletInfos": [
      {"Name": "btn", "ComponentType": "Transform",
       "Object": {"ref": "Body/Button", "component": "Button"}},
      {"Name": "icon", "Object": {"asset": "ui/star.sprite.json"}},
      {"Name": "body", "ComponentType": "Transform", "Object": {"ref": "Body"}},
      {"Name": "missing", "ComponentType": "Slider", "Object": {"ref": "Body"}},
      {"Name": "unknown", "ComponentType": "System.IO.File", "Object": {"ref": "Body"}}]}})";
  // The sprite lies in the window's own bundle, which the index names.
  PackWindows({}, {{"prefabs/ui/shop.prefab", WindowJson("Shop", "", outlets)},
                   {"ui/star.sprite.json", R"({"texture": "ui/star.texture.json"})"},
                   {"ui/star.texture.json", R"({"width": 4, "height": 4})"}});
  WriteWindowScript("Shop", "Shop", RecordingScript("Shop"));
  LuaUIController* controller = OpenAndWait("Shop");
  ASSERT_NE(controller, nullptr);
  const lua::LuaTable table = controller->GetLua();

  // A component given as the object is stored itself, whatever the type says.
  EXPECT_NE(dynamic_cast<engine::ui::Button*>(table.Get("btn").AsObject().Get()), nullptr);
  // A refused sprite leaves its name unset in the table, and the log tells why.
  EXPECT_TRUE(table.Get("icon").IsNil());
  EXPECT_TRUE(log_.Contains("Found Sprite or Atlas in outlet list!"));
  // Stops here on nil, since the next line goes through the object.
  ASSERT_FALSE(table.Get("body").IsNil());
  EXPECT_EQ(table.Get("body").AsObject()->TypeName(), std::string("Transform"));
  EXPECT_TRUE(table.Get("missing").IsNil());
  EXPECT_TRUE(table.Get("unknown").IsNil());
  EXPECT_TRUE(log_.Contains("Get null by GetComponet, type:Slider name:missing"));
  EXPECT_TRUE(log_.Contains("Get null by GetComponet, type:System.IO.File name:unknown"));
  // The controller also stores itself in the table, under "Controller". The cast gives both sides
  // the same base pointer type to compare.
  EXPECT_TRUE(lua::Value(table.Get("Controller").AsObject()) ==
              lua::Value(static_cast<engine::Object*>(controller)));
}

TEST_F(LuaUIControllerTest, TheAtlasModeChoosesTheWindowsAtlasHook) {
  struct Case {
    int mode;
    bool recorder;
    bool container;
  };
  // Mode 2 adds the recorder, 1 the container and 0 neither. Both components are checked in each
  // round, so a hook added for the wrong mode fails too.
  for (const Case& item : {Case{2, true, false}, Case{1, false, true}, Case{0, false, false}}) {
    SCOPED_TRACE(item.mode);
    orvessa::AppDefine::AtlasMode = item.mode;
    // The window is loaded anew for each mode, so the components found belong to the mode just
    // set.
    Windows().DestroyAllWindows();
    Step();
    PackWindows({{"ui/shop.prefab", WindowJson("Shop")}});
    WriteWindowScript("Shop", "Shop", RecordingScript("Shop"));
    LuaUIController* controller = OpenAndWait("Shop");
    ASSERT_NE(controller, nullptr);
    const engine::SceneObject* window = controller->GetSceneObject();
    EXPECT_EQ(window->GetComponent<orvessa::PrefabAtlasRecoderMulti>() != nullptr, item.recorder);
    EXPECT_EQ(window->GetComponent<orvessa::SpriteAtlasContainer>() != nullptr, item.container);
  }
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(LuaUIControllerTest, WithCachingOffClosingImportsTheScriptAgainBeforeOnClose) {
  PackWindows({{"ui/shop.prefab", WindowJson("Shop")}});
  // `imports` is a global outside the script's table, so it keeps counting when the script runs
  // again.
  WriteWindowScript("Shop", "Shop", "imports = (imports or 0) + 1\n" + RecordingScript("Shop"));
  OpenAndWait("Shop");
  // Switched off only after the window is open: the first import is already counted, and a second
  // can come only from the closing.
  orvessa::LuaModule::CacheMode = false;
  ClearCalls();
  Windows().CloseWindow("Shop");
  // The newly imported table goes through "OnInit" before it receives "OnClose".
  EXPECT_EQ(Calls(), (Strings{"OnInit Shop Shop", "OnClose Shop"}));
  EXPECT_EQ(Lua("return imports").AsInteger(), 2);
}

TEST_F(LuaUIControllerTest, ReloadLuaOpensTheTableDirectly) {
  PackWindows({{"ui/shop.prefab", WindowJson("Shop")}});
  WriteWindowScript("Shop", "Shop", RecordingScript("Shop"));
  LuaUIController* controller = OpenAndWait("Shop", false);
  ASSERT_NE(controller, nullptr);
  ClearCalls();

  // Never opened: "OnOpen" gets the table alone; the stack and the last arguments stay.
  Lua("UIModule.Instance:GetUIBase('Shop'):ReloadLua(nil)");
  // The entry ends with the blank because no argument follows the table.
  EXPECT_EQ(Calls(), Strings{"OnOpen Shop "});
  EXPECT_EQ(OpenCount(), 0);
  EXPECT_FALSE(controller->LastOnOpenArgs().has_value());
  // Lua sees the absent arguments as nil, in line with the empty optional on the C++ side.
  EXPECT_TRUE(Lua("return UIModule.Instance:GetUIBase('Shop').LastOnOpenArgs == nil").AsBool());
  EXPECT_TRUE(log_.Contains("LuaUIController ReloadLua Shop, Lua:UI/Shop/Shop."));
}

TEST_F(LuaUIControllerTest, AMissingOnOpenIsLoggedAndTheWindowStillGoesOnTheStack) {
  PackWindows({{"ui/shop.prefab", WindowJson("Shop")}});
  // A script of its own instead of the recording one, with "OnInit" as its single function.
  WriteWindowScript("Shop", "Shop", "return { OnInit = function() end }");
  OpenAndWait("Shop");
  EXPECT_TRUE(log_.Contains("Not Exists `OnOpen` in lua: Shop"));
  EXPECT_EQ(OpenCount(), 1);
  EXPECT_TRUE(Windows().IsOpen("Shop"));
}

TEST_F(LuaUIControllerTest, GetControlFindsByPathAndKind) {
  PackWindows({{"ui/shop.prefab", WindowJson("Shop")}});
  WriteWindowScript("Shop", "Shop", RecordingScript("Shop"));
  OpenAndWait("Shop");
  // Drops what the load logged, so the check for errors below covers the lookups alone.
  log_.Clear();
  // The lookups in order: an object by path, a component on it, a kind it does not carry, a path
  // relative to a given parent, a missing path with reporting turned off by the final false, and
  // an object by its bare name.
  Lua("local c = UIModule.Instance:GetUIBase('Shop')\n"
      "found = {\n"
      "  c:GetControl('SceneObject', 'Body/Button').Name,\n"
      "  tostring(c:GetControl('Button', 'Body/Button') ~= nil),\n"
      "  tostring(c:GetControl('Slider', 'Body/Button')),\n"
      "  tostring(c:GetControl('Button', 'Button', c:GetControl('Transform', 'Body')) ~= nil),\n"
      "  tostring(c:GetControl('Button', 'Nowhere', nil, false)),\n"
      "  c:FindSceneObject('Button').Name }");
  EXPECT_EQ(Lua("return table.concat(found, ' ')").AsString(), "Button true nil true nil Button");
  EXPECT_TRUE(log_.Errors().empty());
  // The same missing path without the final false is reported, with the window's name and the
  // path.
  Lua("UIModule.Instance:GetUIBase('Shop'):GetControl('Button', 'Nowhere')");
  EXPECT_TRUE(log_.Contains("Get UI<Shop> Control Error: Nowhere"));
}

}  // namespace
