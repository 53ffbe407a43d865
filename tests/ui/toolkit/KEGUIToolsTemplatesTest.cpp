#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/DungeonsLayOut.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "overlays/LodScaleAndOffset.h"
#include "overlays/LodUIElement.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "resources/loaders/LoaderAgent.h"
#include "support/LogCapture.h"
#include "support/ScopedSettings.h"
#include "ui/components/Create.h"
#include "ui/components/HudContainer.h"
#include "ui/components/InfoObj.h"
#include "ui/components/PrefabContainer.h"
#include "ui/components/PrefabUIContainer.h"
#include "ui/components/UIFollowObject.h"
#include "ui/components/UIPopupLayout.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowFixture.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector3;
using orvessa::PrefabUIContainer;
using ::testing::HasSubstr;

// Window scripts put templates packed by the real packer into placeholders through the
// toolkit, on the host's Lua state; "printd" collects what reaches the scripts' log.
class KEGUIToolsTemplates : public window_test::WindowFixture {
 protected:
  KEGUIToolsTemplates() {
    PackWindows({{"ui/bar.prefab", BarJson("Bar")},
                 {"ui/icon.prefab", BarJson("Icon")},
                 {"ui/dungeon.prefab", DungeonJson()},
                 {"ui/pooled.prefab",
                  R"({"format": 1, "root": {"name": "Pooled", "components": [
                      {"type": "PrefabPoolItem"}]}})"}},
                {},
                // The placeholders' templates are listed by path, which is how the interface
                // container resolves the paths it is given.
                "0|ui/bar.prefab|ui/bar.prefab\n0|ui/icon.prefab|ui/icon.prefab\n"
                "0|ui/pooled.prefab|ui/pooled.prefab\n");
    Lua("printed = {} function printd(text) printed[#printed + 1] = text end\n"
        "warned = {} function warning(text) warned[#warned + 1] = text end\n"
        "got = {}");
    window_ = SceneObject::Create("Win");
    window_->AddComponent<orvessa::UIWindowAsset>();
    slot_ = SceneObject::Create("Slot");
    slot_->GetTransform()->SetParent(window_->GetTransform(), false);
    LuaStateOf(Host()).SetGlobal("slot", slot_);
    LuaStateOf(Host()).SetGlobal("win", window_);
  }

  ~KEGUIToolsTemplates() override { Lua("got = nil printed = nil warned = nil"); }

  static std::string BarJson(const std::string& name) {
    return R"({"format": 1, "root": {"name": ")" + name +
           R"(", "transform": {"position": [4, 5, 0]}, "children": [{"name": "Fill"}]}})";
  }

  // A panel of three plain children with its layout component.
  static std::string DungeonJson() {
    return R"({"format": 1, "root": {"name": "Dungeon", "components": [
        {"type": "DungeonsLayOut"}],
        "children": [{"name": "A", "transform": {"position": [-1, -1, 0]}},
                     {"name": "B", "transform": {"position": [-2, -2, 0]}},
                     {"name": "C", "transform": {"position": [-3, -3, 0]}}]}})";
  }

  std::string Warned() { return Lua("return table.concat(warned, '|')").AsString(); }
  std::string Printed() { return Lua("return table.concat(printed, '|')").AsString(); }
  std::string Got() { return Lua("return table.concat(got, '|')").AsString(); }
  // The error a Lua chunk raises, "" when it runs through.
  std::string ErrorOf(const std::string& code) {
    return Lua("local ok, e = pcall(function() " + code + " end) return ok and '' or tostring(e)")
        .AsString();
  }
  PrefabUIContainer* SlotContainer() { return slot_->GetComponent<PrefabUIContainer>(); }
  std::string ShownName() {
    SceneObject* shown = SlotContainer() ? SlotContainer()->GetPrefabObject() : nullptr;
    return shown ? shown->GetName() : "";
  }

  SceneObject* window_ = nullptr;
  SceneObject* slot_ = nullptr;
};

TEST_F(KEGUIToolsTemplates, SetPrefabUIForThePathShownOrLoadingChangesNothing) {
  Lua("KEGUITools.SetPrefabUI(slot, 'ui/bar.prefab', true, function(go) got[#got + 1] = 'a ' .. "
      "go.Name end)\n"
      "KEGUITools.SetPrefabUI(slot, 'ui/bar.prefab', true, function(go) got[#got + 1] = 'b ' .. "
      "go.Name end)");
  EXPECT_EQ(ShownName(), "");  // still loading
  ASSERT_TRUE(StepUntilDone([this] { return !ShownName().empty(); }));
  EXPECT_EQ(ShownName(), "bar(Clone)");
  EXPECT_EQ(SlotContainer()->GetPrefabObject()->GetTransform()->GetParent(), slot_->GetTransform());
  // A new function for the path already shown: nothing, and the old callback stays.
  Lua("KEGUITools.SetPrefabUI(slot, 'ui/bar.prefab', false, function(go) got[#got + 1] = 'c' end)");
  EXPECT_EQ(Got(), "a bar(Clone)");
  // SetPrefabUI2 keeps that callback, which fires for the new path.
  Lua("KEGUITools.SetPrefabUI2(slot, 'ui/icon.prefab')");
  EXPECT_EQ(ShownName(), "icon(Clone)");
  EXPECT_EQ(Got(), "a bar(Clone)|a icon(Clone)");
}

TEST_F(KEGUIToolsTemplates, ALateResultOfAnOlderPathIsNotShown) {
  Lua("KEGUITools.SetPrefabUI(slot, 'ui/bar.prefab', true, function(go) got[#got + 1] = go.Name "
      "end)\n"
      "KEGUITools.SetPrefabUI(slot, 'ui/icon.prefab', false, nil)");
  EXPECT_EQ(ShownName(), "icon(Clone)");
  StepFrames(10);
  EXPECT_EQ(ShownName(), "icon(Clone)");
  EXPECT_EQ(slot_->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(Got(), "");
}

// SetPrefabSprite's container cleans on disable without loading on start: each disable calls
// the clean function (once per SetPrefabOnCleanCall) and the instance stays, whether the
// container is on again within the frame or not.
TEST_F(KEGUIToolsTemplates, SetPrefabSpriteCallsTheCleanFunctionAtTheDisableAndKeepsTheInstance) {
  struct Case {
    const char* name;
    bool reEnableInTheSameFrame;
    const char* shownAfter;
    const char* got;
  };
  for (const Case& c : std::vector<Case>{
           {"re-enabled in the same frame", true, "icon(Clone)", "init|clean nil"},
           {"left disabled", false, "icon(Clone)", "init|clean nil"},
       }) {
    SCOPED_TRACE(c.name);
    Lua("got = {}\n"
        "KEGUITools.SetPrefabUI(slot, 'ui/bar.prefab', false, function(go) got[#got + 1] = "
        "'init' end)\n"
        "KEGUITools.SetPrefabSprite(slot, 'ui/icon.prefab')\n"
        "KEGUITools.SetPrefabOnCleanCall(slot, function(arg) got[#got + 1] = 'clean ' .. "
        "tostring(arg) end)");
    EXPECT_EQ(ShownName(), "icon(Clone)");
    EXPECT_EQ(Got(), "init");  // the sprite form cleared the callback before loading
    slot_->SetActive(false);
    EXPECT_EQ(Got(), c.got);  // at the disable itself
    if (c.reEnableInTheSameFrame) slot_->SetActive(true);
    StepFrames(3);
    EXPECT_EQ(ShownName(), c.shownAfter);
    EXPECT_EQ(Got(), c.got);
    slot_->SetActive(true);
  }
}

// A container destroyed while it cleans on disable gives its instance back at once.
TEST_F(KEGUIToolsTemplates, ADestroyedCleaningContainerDropsItsInstanceAtOnce) {
  Lua("KEGUITools.SetPrefabSprite(slot, 'ui/pooled.prefab')\n"
      "KEGUITools.SetPrefabOnCleanCall(slot, function() got[#got + 1] = 'clean' end)");
  SceneObject* shown = SlotContainer()->GetPrefabObject();
  ASSERT_NE(shown, nullptr);
  engine::Ref<SceneObject> instance(shown);
  engine::Destroy(window_);
  Step();
  EXPECT_EQ(Got(), "clean");
  // The pooled copy went back to its pool instead of dying with the window.
  ASSERT_TRUE(instance);
  EXPECT_NE(instance->GetTransform()->GetParent(), nullptr);
}

// The HUD container loads at once, so the call returns the instance it placed.
TEST_F(KEGUIToolsTemplates, SetPrefabHudReturnsTheInstanceItPlaced) {
  const lua::Value result =
      Lua("local go = KEGUITools.SetPrefabHud(slot.Transform, 'ui/bar.prefab') return go.Name");
  EXPECT_EQ(result.AsString(), "ui_bar.prefab");
  ASSERT_EQ(slot_->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(slot_->GetTransform()->GetChild(0)->GetSceneObject()->GetName(), "ui_bar.prefab");
  EXPECT_NE(slot_->GetComponent<orvessa::HudContainer>(), nullptr);
  Lua("KEGUITools.SetPrefabHud(nil, 'ui/bar.prefab')\n"
      "KEGUITools.SetHeroModelByPath(slot.Transform, 'ui/bar.prefab')");
  EXPECT_EQ(Printed(),
            "Not found SetPrefabHud in transform!|"
            "Not found HeroShowContainer in transform:Win_Slot ");
}

TEST_F(KEGUIToolsTemplates, SetPrefabContainerReloadsAnExistingContainerOnly) {
  EXPECT_THAT(ErrorOf("KEGUITools.SetPrefabContainer(slot.Transform, 'ui/bar.prefab', nil)"),
              ::testing::IsEmpty());
  EXPECT_EQ(Printed(), "Not found PrefabContainer in transform:Win_Slot ");
  EXPECT_EQ(slot_->GetComponent<orvessa::PrefabContainer>(), nullptr);
  slot_->AddComponent<orvessa::HudContainer>();
  Lua("KEGUITools.SetPrefabContainer(slot.Transform, 'ui/bar.prefab', function(go) got[#got + 1] = "
      "go.Name end)");
  ASSERT_TRUE(StepUntilDone([this] { return !Got().empty(); }));
  EXPECT_EQ(Got(), "ui_bar.prefab");
  Lua("KEGUITools.SetPrefabContainer(slot.Transform, 'ui/icon.prefab', nil)");
  ASSERT_TRUE(StepUntilDone([this] {
    return slot_->GetTransform()->ChildCount() == 1 &&
           slot_->GetTransform()->GetChild(0)->GetSceneObject()->GetName() == "ui_icon.prefab";
  }));
  EXPECT_EQ(Got(), "ui_bar.prefab");  // the earlier callback was dropped
}

TEST_F(KEGUIToolsTemplates, GetOrAddUIPrefabKeepsOneInstanceUnderItsChild) {
  const std::string call =
      "KEGUITools.GetOrAddUIPrefab(win, 'ui/bar.prefab', function(go) got[#got + 1] = go.Name "
      "end)";
  Lua(call);
  Lua(call);  // the first load has not finished: a complaint, no call
  EXPECT_EQ(Printed(), "UIPrefab not found clone object, Win__PrefabUI ");
  ASSERT_TRUE(StepUntilDone([this] { return !Got().empty(); }));
  Lua(call);  // the existing instance at once
  EXPECT_EQ(Got(), "bar(Clone)|bar(Clone)");
  engine::Transform* holder = window_->GetTransform()->Find("_PrefabUI");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->ChildCount(), 1);
}

TEST_F(KEGUIToolsTemplates, LoadUIBundleAndUnloadUIBundle) {
  Lua("plain = KEGUITools.LoadUIBundle('ui/bar.prefab', slot.Transform, false)\n"
      "pooled = KEGUITools.LoadUIBundle('ui/pooled.prefab', slot.Transform, true)\n"
      "missing = KEGUITools.LoadUIBundle('ui/none.prefab', slot.Transform, true)");
  EXPECT_EQ(Lua("return plain.Name .. ' ' .. tostring(plain.ActiveSelf) .. ' ' .. "
                "plain.Transform.LocalPosition.x")
                .AsString(),
            "bar(Clone) true 4.0");
  EXPECT_TRUE(Lua("return missing").IsNil());
  ASSERT_EQ(slot_->GetTransform()->ChildCount(), 2);
  // Plain copies stay; the pooled one goes back to its pool.
  Lua("KEGUITools.UnloadUIBundle(slot.Transform) plain, pooled, missing = nil, nil, nil");
  ASSERT_EQ(slot_->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(slot_->GetTransform()->GetChild(0)->GetSceneObject()->GetName(), "bar(Clone)");
}

// Without interface templates from the cache, the template's own bundle is loaded and the
// instance keeps its loader.
TEST_F(KEGUIToolsTemplates, LoadUIBundleFromItsOwnBundleKeepsTheLoader) {
  testing_support::ScopedValue<bool> fromBundles(orvessa::AppDefine::UseUIRes, false);
  const lua::Value made =
      Lua("return KEGUITools.LoadUIBundle('ui/bar.prefab', slot.Transform, true)");
  auto* instance = dynamic_cast<SceneObject*>(made.AsObject().Get());
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->GetTransform()->GetParent(), slot_->GetTransform());
  auto* agent = instance->GetComponent<orvessa::LoaderAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->loaderNum(), 1);
  EXPECT_TRUE(Lua("return KEGUITools.LoadUIBundle('ui/none.prefab', nil, true)").IsNil());
}

TEST_F(KEGUIToolsTemplates, InstantiateAsyncSlackHandsTheInstanceOverLater) {
  Lua("KEGUITools.ResourceMgrInstantiateAsyncSlack('ui/icon.prefab', function(go) got[#got + 1] = "
      "go.Name end)\n"
      "KEGUITools.ResourceMgrInstantiateAsyncSlack('ui/icon.prefab', nil)");
  EXPECT_EQ(Got(), "");
  ASSERT_TRUE(StepUntilDone([this] { return !Got().empty(); }));
  EXPECT_EQ(Got(), "icon(Clone)");
}

TEST_F(KEGUIToolsTemplates, GetCloneCacheOfAWindowAndOutsideEveryWindow) {
  engine::LayerMask::SetLayerName(20, "Cached No Draw");
  const lua::Value made = Lua("return KEGUITools.GetCloneCache(slot.Transform)");
  auto* cache = dynamic_cast<SceneObject*>(made.AsObject().Get());
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->GetName(), "UICloneCache");
  EXPECT_EQ(cache->GetTransform()->GetParent(), window_->GetTransform());
  engine::Transform* root = cache->GetTransform()->Find("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(root->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(root->GetSceneObject()->GetLayer(), 20);
  EXPECT_EQ(cache->GetLayer(), 20);
  EXPECT_TRUE(Lua("return KEGUITools.GetCloneCache(slot.Transform) == "
                  "KEGUITools.GetCloneCache(win.Transform)")
                  .AsBool());
  // Outside a window: the scene's cache, or nil.
  SceneObject* loose = SceneObject::Create("Loose");
  LuaStateOf(Host()).SetGlobal("loose", loose);
  EXPECT_EQ(Lua("return KEGUITools.GetCloneCache(loose.Transform) == "
                "KEGUITools.GetCloneCache(slot.Transform)")
                .AsBool(),
            true);
  cache->GetTransform()->SetParent(nullptr);
  cache->SetName("Other");
  EXPECT_TRUE(Lua("return KEGUITools.GetCloneCache(loose.Transform)").IsNil());
  engine::LayerMask::Reset();
}

TEST_F(KEGUIToolsTemplates, SetHUDFollowInItsThreeForms) {
  // Without a follower: no effect, no error for the script.
  EXPECT_EQ(ErrorOf("KEGUITools.SetHUDFollow(slot, {x = 1, y = 1, z = 1}) "
                    "KEGUITools.SetHUDFollow(nil, slot)"),
            "");
  auto* follower = slot_->AddComponent<orvessa::UIFollowObject>();
  SceneObject* world = SceneObject::Create("Tower");
  LuaStateOf(Host()).SetGlobal("tower", world);
  Lua("KEGUITools.SetHUDFollow(slot, tower, {x = 1, y = 2, z = 3})");
  EXPECT_EQ(follower->target.Get(), world->GetTransform());
  EXPECT_EQ(follower->Offset(), Vector3(1, 2, 3));
  Lua("KEGUITools.SetHUDFollow(slot, {x = 7, y = 0, z = 0})");  // the target stays
  EXPECT_EQ(follower->target.Get(), world->GetTransform());
  EXPECT_EQ(follower->targetPoint, Vector3(7, 0, 0));
  Lua("KEGUITools.SetHUDFollow(slot, nil, {x = 9, y = 9, z = 9})");  // cleared, offset kept
  EXPECT_FALSE(follower->target);
  EXPECT_EQ(follower->Offset(), Vector3(1, 2, 3));
  Lua("KEGUITools.SetHUDFollow(slot, tower)");
  EXPECT_EQ(follower->target.Get(), world->GetTransform());
  Lua("KEGUITools.SetHUDFollow(slot, {x = 0, y = 0, z = 0})");  // the point (0, 0, 0) clears
  EXPECT_FALSE(follower->target);
  EXPECT_EQ(follower->targetPoint, Vector3(7, 0, 0));
}

TEST_F(KEGUIToolsTemplates, SetPopFollowTruncatesTheOffset) {
  SceneObject* popup = SceneObject::Create("Pop");
  auto* layout = popup->AddComponent<orvessa::UIPopupLayout>();
  layout->_attachUI = popup->AddComponent<engine::ui::RectTransform>();
  auto* follower = slot_->AddComponent<orvessa::UIFollowObject>();
  LuaStateOf(Host()).SetGlobal("pop", popup);
  Lua("KEGUITools.SetPopFollow(pop, win, {x = 1, y = 1})");  // the target has no follower
  EXPECT_FALSE(layout->_followNode);
  Lua("KEGUITools.SetPopFollow(pop, slot, {x = 12.7, y = -3.9})");
  EXPECT_EQ(layout->_offsetX, 12);
  EXPECT_EQ(layout->_offsetY, -3);
  EXPECT_EQ(layout->_followNode.Get(), follower);
  // The popup was refreshed: its follow node is no longer parked off screen.
  EXPECT_FALSE(follower->useOutRangePos);
}

// Template paths that would leave the assets are refused before anything changes; typed
// arguments of the wrong kind are Lua's argument error.
TEST_F(KEGUIToolsTemplates, RefusedPathsAndArguments) {
  for (const char* path : {"../secret.prefab", "/etc/passwd", "ui\\\\bar.prefab"}) {
    SCOPED_TRACE(path);
    const std::string quoted = std::string("'") + path + "'";
    Lua("KEGUITools.SetPrefabUI(slot, " + quoted + ", false, nil)");
    EXPECT_EQ(SlotContainer()->prefab, "");
    EXPECT_TRUE(
        Lua("return KEGUITools.LoadUIBundle(" + quoted + ", slot.Transform, true)").IsNil());
  }
  EXPECT_EQ(slot_->GetTransform()->ChildCount(), 0);
  struct Case {
    const char* code;
    const char* error;
  };
  for (const Case& c : std::vector<Case>{
           {"KEGUITools.GetCloneCache(nil)",
            "bad argument #1 to 'GetCloneCache' (Transform expected, got nil)"},
           {"KEGUITools.UnloadUIBundle(nil)",
            "bad argument #1 to 'UnloadUIBundle' (Transform expected, got nil)"},
           {"KEGUITools.CreatePrefabInstance(nil, slot.Transform, true)",
            "bad argument #1 to 'CreatePrefabInstance' (Transform expected, got nil)"},
           {"KEGUITools.SetPrefabHud(slot:GetComponent('UIWindowAsset') or "
            "win:GetComponent('UIWindowAsset'), 'ui/bar.prefab')",
            "bad argument #1 to 'SetPrefabHud' (Transform expected, got UIWindowAsset)"},
       }) {
    SCOPED_TRACE(c.code);
    EXPECT_THAT(ErrorOf(c.code), HasSubstr(c.error));
  }
}

// The curve hooks: the object's zoom component takes the curve type, index 2 for the offset;
// a missing object or component is a warning to the scripts and changes nothing.
TEST_F(KEGUIToolsTemplates, CurveHooksChangeTheCurveOfTheObjectsZoomComponent) {
  auto* lod = slot_->AddComponent<orvessa::LodScaleAndOffset>();
  auto* element = slot_->AddComponent<orvessa::LodUIElement>();
  SceneObject* bare = SceneObject::Create("Bare");
  LuaStateOf(Host()).SetGlobal("bare", bare);
  struct Case {
    const char* code;
    int scale;
    int offset;
    int element;
    const char* warned;
  };
  for (const Case& c : std::vector<Case>{
           {"KEGUITools.SetHudCurve(slot, 13, 1)", 13, 400, 400, ""},
           {"KEGUITools.SetHudCurve(slot.Transform, 14, 2)", 13, 14, 400, ""},
           {"KEGUITools.SetHudCurve(lod, 12, 0)", 12, 14, 400, ""},
           {"KEGUITools.SetHudCurve(slot, 99, 1)", 12, 14, 400, ""},  // no curve type 99
           {"KEGUITools.SetHudCurve(nil, 13, 1)", 12, 14, 400,
            "SetHudCurve failed. not found object param 1#."},
           {"KEGUITools.SetHudCurve(bare, 13, 1)", 12, 14, 400,
            "SetHudCurve failed. not found compenent param 1#."},
           {"KEGUITools.SetUIElemCurve(slot, ZoomCurveType.CityLabelScale)", 12, 14, 19, ""},
           {"KEGUITools.SetUIElemCurve(bare, 3)", 12, 14, 19,
            "SetUIElemCurve failed. not found param 1#."},
           {"KEGUITools.SetUIElemCurve(nil, 3)", 12, 14, 19,
            "SetUIElemCurve failed. not found param 1#."},
       }) {
    SCOPED_TRACE(c.code);
    Lua("warned = {} lod = slot:GetComponent('LodScaleAndOffset') " + std::string(c.code));
    EXPECT_EQ(static_cast<int>(lod->_curveScale), c.scale);
    EXPECT_EQ(static_cast<int>(lod->_curveOffset), c.offset);
    EXPECT_EQ(static_cast<int>(element->_curveType), c.element);
    EXPECT_EQ(Warned(), c.warned);
  }
  EXPECT_EQ(Lua("return lod._curveOffset").AsInteger(), 14);
  Lua("lod = nil");
}

// The progress loader polls its function at the interval on the game clock and completes with
// its name once the function reports 1.
TEST_F(KEGUIToolsTemplates, OpenLuaProgressLoaderPollsAtTheIntervalUntilItFinishes) {
  Lua("polls = {}\n"
      "local values = {0.25, 1}\n"
      "owner = {name = 'login'}\n"
      "loader = KEGUITools.OpenLuaProgressLoader('progress:tk', function(o) "
      "polls[#polls + 1] = o.name return values[#polls] end, owner, 0.5)");
  const double started = engine::Time::TimeAsDouble();
  double completedAt = -1.0;
  for (int frame = 0; frame < 200 && completedAt < 0; ++frame) {
    Step();
    if (Lua("return loader.IsCompleted").AsBool()) completedAt = engine::Time::TimeAsDouble();
  }
  ASSERT_GE(completedAt, 0.0);
  // Polled at the start and after one interval (1 then), finished after the next.
  EXPECT_NEAR(completedAt - started, 1.0, 0.05);
  EXPECT_EQ(Lua("return table.concat(polls, ',')").AsString(), "login,login");
  EXPECT_EQ(Lua("return loader.ResultObject").AsString(), "progress:tk");
  EXPECT_DOUBLE_EQ(Lua("return loader.Progress").AsNumber(), 1.0);
  Lua("loader:Release() loader = nil polls = nil owner = nil");
}

// -1 lays the panel out at the given positions, any other index at its built-in layout (the
// positions are then not used); children beyond the positions stay where they are.
TEST_F(KEGUIToolsTemplates, SetDungeonsLayOutByIndexUsesTheGivenOrThePresetPositions) {
  struct Case {
    int index;
    const char* positions;
    std::vector<Vector3> expected;
  };
  for (const Case& c : std::vector<Case>{
           {-1, "{{x = 7, y = 8, z = 0}, {9, 9, 0}}", {{7, 8, 0}, {9, 9, 0}, {-3, -3, 0}}},
           {1, "nil", {{434, -321, 0}, {194.5f, -230.5f, 0}, {1.8f, -353.8f, 0}}},
           {0, "{{x = 7, y = 8, z = 0}}", {{318, -208, 0}, {136, -333.4f, 0}, {-205, -239, 0}}},
           {12, "nil", {{-1, -1, 0}, {-2, -2, 0}, {-3, -3, 0}}},  // no such layout
           {-1, "nil", {{-1, -1, 0}, {-2, -2, 0}, {-3, -3, 0}}},  // nothing to apply
       }) {
    SCOPED_TRACE(c.index);
    for (int i = slot_->GetTransform()->ChildCount() - 1; i >= 0; --i) {
      engine::DestroyImmediate(slot_->GetTransform()->GetChild(i)->GetSceneObject());
    }
    Lua("panel = KEGUITools.LoadUIBundle('ui/dungeon.prefab', slot.Transform, true)\n"
        "KEGUITools.SetDungeonsLayOutByIndex(" +
        std::to_string(c.index) + ", 'Win/Slot/' .. panel.Name, " + c.positions + ")");
    auto* panel = dynamic_cast<SceneObject*>(Lua("return panel").AsObject().Get());
    ASSERT_NE(panel, nullptr);
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(panel->GetTransform()->GetChild(static_cast<int>(i))->LocalPosition(),
                c.expected[i])
          << "child " << i;
    }
  }
  // A name that finds no active object does nothing; an entry that is no vector is refused.
  EXPECT_EQ(ErrorOf("KEGUITools.SetDungeonsLayOutByIndex(-1, 'Nowhere', {{1, 1, 1}})"), "");
  EXPECT_THAT(ErrorOf("KEGUITools.SetDungeonsLayOutByIndex(-1, panel.Name, {1})"),
              HasSubstr("bad argument #3 to 'SetDungeonsLayOutByIndex' (entry 1 is not a "
                        "Vector3)"));
  Lua("panel = nil");
}

// The number pop-up: a copy of the template under the spawner (it has no parent rect) at
// (0, 50, 0) showing the number, its "Crit" part shown only for a critical number above 1.
TEST_F(KEGUIToolsTemplates, SetInfoObjShowsANumberPopupThroughTheSpawner) {
  testing_support::LogCapture log;
  EXPECT_EQ(ErrorOf("KEGUITools.SetInfoObj(5, 2)"), "");
  EXPECT_THAT(log.Warnings(), ::testing::Contains(HasSubstr("no number pop-up spawner")));
  SceneObject* spawnerObject = SceneObject::Create("Numbers");
  auto* spawner = spawnerObject->AddComponent<orvessa::Create>();
  Step();  // the spawner becomes the instance at its start
  // The template: a label with its InfoObj, and the "Crit" part with its own.
  SceneObject* popup = SceneObject::Create("Popup");
  popup->AddComponent<orvessa::InfoObj>()->txt = popup->AddComponent<engine::ui::Text>();
  SceneObject* crit = SceneObject::Create("Crit");
  crit->GetTransform()->SetParent(popup->GetTransform(), false);
  crit->AddComponent<orvessa::InfoObj>()->txt = crit->AddComponent<engine::ui::Text>();
  LuaStateOf(Host()).SetGlobal("popupTemplate", popup);
  Lua("Create.Instance.gameObj = popupTemplate");
  EXPECT_EQ(spawner->gameObj.Get(), popup);
  struct Case {
    int number;
    int crit;
    bool critShown;
  };
  for (const Case& c : std::vector<Case>{{120, 1, false}, {300, 2, true}, {7, 0, false}}) {
    SCOPED_TRACE(c.number);
    Lua("KEGUITools.SetInfoObj(" + std::to_string(c.number) + ", " + std::to_string(c.crit) + ")");
    engine::Transform* made =
        spawnerObject->GetTransform()->GetChild(spawnerObject->GetTransform()->ChildCount() - 1);
    EXPECT_EQ(made->LocalPosition(), Vector3(0, 50, 0));
    EXPECT_EQ(made->GetSceneObject()->GetComponent<engine::ui::Text>()->GetText(),
              std::to_string(c.number));
    engine::Transform* part = made->Find("Crit");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetSceneObject()->ActiveSelf(), c.critShown);
    EXPECT_EQ(part->GetSceneObject()->GetComponent<engine::ui::Text>()->GetText(),
              std::to_string(c.crit));
  }
  EXPECT_EQ(spawnerObject->GetTransform()->ChildCount(), 3);  // every call makes a new one
  Lua("popupTemplate = nil");
}

}  // namespace
}  // namespace orvessa_testing
