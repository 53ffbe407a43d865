/*
 * Tests the KEGUITools calls that load interface templates and place instances in a window, along
 * with the clone cache and the follow helpers. The fixture packs a few templates, builds a window
 * "Win" with a child "Slot", and gives both to Lua as `win` and `slot`. Scripts then start loads,
 * some finishing inside the call and others only after frames have been stepped, and append what
 * their callbacks receive to `got`. The tests compare `got`, the printed complaints and the
 * resulting object tree, so the order of loads and steps is part of what is checked.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/LoaderAgent.h"
#include "support/ScopedSettings.h"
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
  // The slot must hang below the window: the complaints name it by its path, "Win_Slot", and the
  // clone cache is found through the window above it.
  KEGUIToolsTemplates() {
    PackWindows({{"ui/bar.prefab", BarJson("Bar")},
                 {"ui/icon.prefab", BarJson("Icon")},
                 {"ui/pooled.prefab",
                  R"({"format": 1, "root": {"name": "Pooled", "components": [
                      {"type": "PrefabPoolItem"}]}})"}});
    Lua("printed = {} function printd(text) printed[#printed + 1] = text end\n"
        "got = {}");
    window_ = SceneObject::Create("Win");
    window_->AddComponent<orvessa::UIWindowAsset>();
    slot_ = SceneObject::Create("Slot");
    slot_->GetTransform()->SetParent(window_->GetTransform(), false);
    LuaStateOf(Host()).SetGlobal("slot", slot_);
    LuaStateOf(Host()).SetGlobal("win", window_);
  }

  // Runs before the base fixture is torn down, so the tables are released while the host's Lua
  // state can still execute code.
  ~KEGUIToolsTemplates() override { Lua("got = nil printed = nil"); }

  // The position (4, 5, 0) is there to be recognized later, when an instance must still have the
  // template's x of 4.
  static std::string BarJson(const std::string& name) {
    return R"({"format": 1, "root": {"name": ")" + name +
           R"(", "transform": {"position": [4, 5, 0]}, "children": [{"name": "Fill"}]}})";
  }

  std::string Printed() { return Lua("return table.concat(printed, '|')").AsString(); }
  std::string Got() { return Lua("return table.concat(got, '|')").AsString(); }
  // The error a Lua chunk raises, "" when it runs through.
  std::string ErrorOf(const std::string& code) {
    // pcall turns the error into a returned string, so the host does not see a failing chunk. The
    // code is joined into one line, so a Lua line comment in it would swallow the closing end.
    return Lua("local ok, e = pcall(function() " + code + " end) return ok and '' or tostring(e)")
        .AsString();
  }
  // Null until a toolkit call has put the container on the slot.
  PrefabUIContainer* SlotContainer() { return slot_->GetComponent<PrefabUIContainer>(); }
  // Gives "" both without a container and while nothing is shown, so a test can poll it during a
  // load.
  std::string ShownName() {
    SceneObject* shown = SlotContainer() ? SlotContainer()->GetPrefabObject() : nullptr;
    return shown ? shown->GetName() : "";
  }

  SceneObject* window_ = nullptr;
  SceneObject* slot_ = nullptr;
};

TEST_F(KEGUIToolsTemplates, SetPrefabUIForThePathShownOrLoadingChangesNothing) {
  // The third argument is true here and the template arrives frames later. The second call asks
  // for the path that is already loading, so it is ignored together with its function: "b" never
  // appears.
  Lua("KEGUITools.SetPrefabUI(slot, 'ui/bar.prefab', true, function(go) got[#got + 1] = 'a ' .. "
      "go.Name end)\n"
      "KEGUITools.SetPrefabUI(slot, 'ui/bar.prefab', true, function(go) got[#got + 1] = 'b ' .. "
      "go.Name end)");
  EXPECT_EQ(ShownName(), "");  // still loading
  ASSERT_TRUE(StepUntilDone([this] { return !ShownName().empty(); }));
  // The name comes from the file, bar.prefab, and not from the root called "Bar" inside the
  // template.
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
  // The load of the bar is still under way when the second call shows the icon at once and
  // replaces the function with nil.
  Lua("KEGUITools.SetPrefabUI(slot, 'ui/bar.prefab', true, function(go) got[#got + 1] = go.Name "
      "end)\n"
      "KEGUITools.SetPrefabUI(slot, 'ui/icon.prefab', false, nil)");
  EXPECT_EQ(ShownName(), "icon(Clone)");
  // These frames give the bar time to arrive. One child, still the icon, and an empty `got` show
  // that its result was dropped and its callback not run.
  StepFrames(10);
  EXPECT_EQ(ShownName(), "icon(Clone)");
  EXPECT_EQ(slot_->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(Got(), "");
}

TEST_F(KEGUIToolsTemplates, SetPrefabSpriteCleansOnDisableAndCallsTheCleanFunctionOnce) {
  // The first call shows the bar and logs "init". The sprite call replaces it with the icon, and
  // the clean function is registered only after that.
  Lua("KEGUITools.SetPrefabUI(slot, 'ui/bar.prefab', false, function(go) got[#got + 1] = 'init' "
      "end)\n"
      "KEGUITools.SetPrefabSprite(slot, 'ui/icon.prefab')\n"
      "KEGUITools.SetPrefabOnCleanCall(slot, function(arg) got[#got + 1] = 'clean ' .. "
      "tostring(arg) end)");
  EXPECT_EQ(ShownName(), "icon(Clone)");
  EXPECT_EQ(Got(), "init");  // the sprite form cleared the callback before loading
  // Deactivating the slot removes the shown instance and runs the clean function, which receives
  // nil.
  slot_->SetActive(false);
  EXPECT_EQ(ShownName(), "");
  slot_->SetActive(true);
  // The second deactivation finds nothing to clean and the function has been used up, so "clean
  // nil" is logged once.
  slot_->SetActive(false);
  EXPECT_EQ(Got(), "init|clean nil");
}

TEST_F(KEGUIToolsTemplates, SetPrefabHudReportsOnlyAnInstanceMadeDuringTheCall) {
  const lua::Value result = Lua("return KEGUITools.SetPrefabHud(slot.Transform, 'ui/bar.prefab')");
  // The load outlasts the call, so there is no instance to return yet. It appears under the slot
  // some frames later.
  EXPECT_TRUE(result.IsNil());
  ASSERT_TRUE(StepUntilDone([this] { return slot_->GetTransform()->ChildCount() == 1; }));
  EXPECT_EQ(slot_->GetTransform()->GetChild(0)->GetSceneObject()->GetName(), "bar(Clone)");
  // The slot had no container before, so the call added this one itself.
  EXPECT_NE(slot_->GetComponent<orvessa::HudContainer>(), nullptr);
  Lua("KEGUITools.SetPrefabHud(nil, 'ui/bar.prefab')\n"
      "KEGUITools.SetHeroModelByPath(slot.Transform, 'ui/bar.prefab')");
  // Both calls only complain and do not raise an error. The first has no transform to name, the
  // second prints the path with its parts joined by "_" and a trailing space.
  EXPECT_EQ(Printed(),
            "Not found SetPrefabHud in transform!|"
            "Not found HeroShowContainer in transform:Win_Slot ");
}

TEST_F(KEGUIToolsTemplates, SetPrefabContainerReloadsAnExistingContainerOnly) {
  EXPECT_THAT(ErrorOf("KEGUITools.SetPrefabContainer(slot.Transform, 'ui/bar.prefab', nil)"),
              ::testing::IsEmpty());
  EXPECT_EQ(Printed(), "Not found PrefabContainer in transform:Win_Slot ");
  // Where SetPrefabHud adds the container it needs, this call leaves the object as it was.
  EXPECT_EQ(slot_->GetComponent<orvessa::PrefabContainer>(), nullptr);
  // A HudContainer is accepted where a PrefabContainer is looked for.
  slot_->AddComponent<orvessa::HudContainer>();
  Lua("KEGUITools.SetPrefabContainer(slot.Transform, 'ui/bar.prefab', function(go) got[#got + 1] = "
      "go.Name end)");
  ASSERT_TRUE(StepUntilDone([this] { return !Got().empty(); }));
  EXPECT_EQ(Got(), "bar(Clone)");
  Lua("KEGUITools.SetPrefabContainer(slot.Transform, 'ui/icon.prefab', nil)");
  // The bar already makes the child count 1, so the name has to be checked too, or the wait could
  // end before the icon replaced it.
  ASSERT_TRUE(StepUntilDone([this] {
    return slot_->GetTransform()->ChildCount() == 1 &&
           slot_->GetTransform()->GetChild(0)->GetSceneObject()->GetName() == "icon(Clone)";
  }));
  EXPECT_EQ(Got(), "bar(Clone)");  // the earlier callback was dropped
}

TEST_F(KEGUIToolsTemplates, GetOrAddUIPrefabKeepsOneInstanceUnderItsChild) {
  const std::string call =
      "KEGUITools.GetOrAddUIPrefab(win, 'ui/bar.prefab', function(go) got[#got + 1] = go.Name "
      "end)";
  // The instance goes under a child "_PrefabUI" of the window. Joined to "Win" with another "_",
  // that gives the "Win__PrefabUI" in the complaint.
  Lua(call);
  Lua(call);  // the first load has not finished: a complaint, no call
  EXPECT_EQ(Printed(), "UIPrefab not found clone object, Win__PrefabUI ");
  ASSERT_TRUE(StepUntilDone([this] { return !Got().empty(); }));
  Lua(call);  // the existing instance at once
  // Two entries from three calls: the first when its load finished, the third at once from the
  // existing instance. The second call, made during the load, lost its function.
  EXPECT_EQ(Got(), "bar(Clone)|bar(Clone)");
  engine::Transform* holder = window_->GetTransform()->Find("_PrefabUI");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->ChildCount(), 1);
}

TEST_F(KEGUIToolsTemplates, LoadUIBundleAndUnloadUIBundle) {
  // Unlike the container calls, these return the instance directly, and a template that does not
  // exist gives nil instead of an error.
  Lua("plain = KEGUITools.LoadUIBundle('ui/bar.prefab', slot.Transform, false)\n"
      "pooled = KEGUITools.LoadUIBundle('ui/pooled.prefab', slot.Transform, true)\n"
      "missing = KEGUITools.LoadUIBundle('ui/none.prefab', slot.Transform, true)");
  // The instance is active and has kept the template's local position under its new parent.
  EXPECT_EQ(Lua("return plain.Name .. ' ' .. tostring(plain.ActiveSelf) .. ' ' .. "
                "plain.Transform.LocalPosition.x")
                .AsString(),
            "bar(Clone) true 4.0");
  EXPECT_TRUE(Lua("return missing").IsNil());
  // The bar and the pooled instance; the missing template left nothing behind.
  ASSERT_EQ(slot_->GetTransform()->ChildCount(), 2);
  // Plain copies stay; the pooled one goes back to its pool.
  Lua("KEGUITools.UnloadUIBundle(slot.Transform) plain, pooled, missing = nil, nil, nil");
  ASSERT_EQ(slot_->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(slot_->GetTransform()->GetChild(0)->GetSceneObject()->GetName(), "bar(Clone)");
}

// Without interface templates from the cache, the template's own bundle is loaded and the
// instance keeps its loader.
TEST_F(KEGUIToolsTemplates, LoadUIBundleFromItsOwnBundleKeepsTheLoader) {
  // Switches the source of the templates for the length of this test only.
  testing_support::ScopedValue<bool> fromBundles(orvessa::AppDefine::UseUIRes, false);
  const lua::Value made =
      Lua("return KEGUITools.LoadUIBundle('ui/bar.prefab', slot.Transform, true)");
  auto* instance = dynamic_cast<SceneObject*>(made.AsObject().Get());
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->GetTransform()->GetParent(), slot_->GetTransform());
  auto* agent = instance->GetComponent<orvessa::LoaderAgent>();
  ASSERT_NE(agent, nullptr);
  // The loader travels with the instance in its LoaderAgent, so the instance holds on to the
  // bundle it was made from.
  EXPECT_EQ(agent->LoaderNum(), 1);
  EXPECT_TRUE(Lua("return KEGUITools.LoadUIBundle('ui/none.prefab', nil, true)").IsNil());
}

TEST_F(KEGUIToolsTemplates, InstantiateAsyncSlackHandsTheInstanceOverLater) {
  Lua("KEGUITools.ResourceMgrInstantiateAsyncSlack('ui/icon.prefab', function(go) got[#got + 1] = "
      "go.Name end)\n"
      "KEGUITools.ResourceMgrInstantiateAsyncSlack('ui/icon.prefab', nil)");
  // The function is not called inside the call itself. The second request has no function, which
  // must do no harm when its instance arrives.
  EXPECT_EQ(Got(), "");
  ASSERT_TRUE(StepUntilDone([this] { return !Got().empty(); }));
  EXPECT_EQ(Got(), "icon(Clone)");
}

TEST_F(KEGUIToolsTemplates, GetCloneCacheOfAWindowAndOutsideEveryWindow) {
  // The cache puts its objects on the layer with this name, so the name is registered before the
  // cache is created. The names are static, which is why the test resets them at the end.
  engine::LayerMask::SetLayerName(20, "Cached No Draw");
  const lua::Value made = Lua("return KEGUITools.GetCloneCache(slot.Transform)");
  auto* cache = dynamic_cast<SceneObject*>(made.AsObject().Get());
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->GetName(), "UICloneCache");
  EXPECT_EQ(cache->GetTransform()->GetParent(), window_->GetTransform());
  engine::Transform* root = cache->GetTransform()->Find("Root");
  ASSERT_NE(root, nullptr);
  // The Root child is inactive, so clones kept below it are not active in the scene.
  EXPECT_FALSE(root->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(root->GetSceneObject()->GetLayer(), 20);
  EXPECT_EQ(cache->GetLayer(), 20);
  // The slot and the window itself lead to the same window and therefore to one cache, not to a
  // new one per call.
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
  // Taken out of the window and renamed, the cache is no longer recognized. An object outside a
  // window does not get a new one made for it, hence nil.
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
  // A single table in second place is a point, not an offset. It goes to targetPoint and leaves
  // both target and offset alone.
  Lua("KEGUITools.SetHUDFollow(slot, {x = 7, y = 0, z = 0})");  // the target stays
  EXPECT_EQ(follower->target.Get(), world->GetTransform());
  EXPECT_EQ(follower->targetPoint, Vector3(7, 0, 0));
  Lua("KEGUITools.SetHUDFollow(slot, nil, {x = 9, y = 9, z = 9})");  // cleared, offset kept
  EXPECT_FALSE(follower->target);
  // The (9, 9, 9) passed along with nil is ignored, so the offset is still the one given with the
  // tower.
  EXPECT_EQ(follower->Offset(), Vector3(1, 2, 3));
  Lua("KEGUITools.SetHUDFollow(slot, tower)");
  EXPECT_EQ(follower->target.Get(), world->GetTransform());
  Lua("KEGUITools.SetHUDFollow(slot, {x = 0, y = 0, z = 0})");  // the point (0, 0, 0) clears
  EXPECT_FALSE(follower->target);
  // The zero point only clears the target. It is not stored, and the earlier point (7, 0, 0)
  // remains.
  EXPECT_EQ(follower->targetPoint, Vector3(7, 0, 0));
}

TEST_F(KEGUIToolsTemplates, SetPopFollowTruncatesTheOffset) {
  SceneObject* popup = SceneObject::Create("Pop");
  auto* layout = popup->AddComponent<orvessa::UIPopupLayout>();
  auto* follower = slot_->AddComponent<orvessa::UIFollowObject>();
  slot_->GetTransform()->SetPosition(Vector3(100, 50, 0));
  LuaStateOf(Host()).SetGlobal("pop", popup);
  // The window has no UIFollowObject, so the popup gets no node to follow.
  Lua("KEGUITools.SetPopFollow(pop, win, {x = 1, y = 1})");  // the target has no follower
  EXPECT_FALSE(layout->_followNode);
  Lua("KEGUITools.SetPopFollow(pop, slot, {x = 12.7, y = -3.9})");
  // Fractions are cut toward zero: 12.7 becomes 12 and -3.9 becomes -3, where rounding down would
  // give -4.
  EXPECT_EQ(layout->_offsetX, 12);
  EXPECT_EQ(layout->_offsetY, -3);
  EXPECT_EQ(layout->_followNode.Get(), follower);
  // The popup moves during the call itself: 100 + 12 = 112 and 50 - 3 = 47.
  EXPECT_EQ(popup->GetTransform()->Position(), Vector3(112, 47, 0));
}

// Template paths that would leave the assets are refused before anything changes; typed
// arguments of the wrong kind are Lua's argument error.
TEST_F(KEGUIToolsTemplates, RefusedPathsAndArguments) {
  // The last path is unescaped twice. C++ leaves two backslashes in the string and Lua turns them
  // into one.
  for (const char* path : {"../secret.prefab", "/etc/passwd", "ui\\\\bar.prefab"}) {
    SCOPED_TRACE(path);
    const std::string quoted = std::string("'") + path + "'";
    Lua("KEGUITools.SetPrefabUI(slot, " + quoted + ", false, nil)");
    // The container is put on the slot even for a refused path, but its prefab stays empty and
    // nothing is loaded.
    EXPECT_EQ(SlotContainer()->prefab, "");
    EXPECT_TRUE(
        Lua("return KEGUITools.LoadUIBundle(" + quoted + ", slot.Transform, true)").IsNil());
  }
  EXPECT_EQ(slot_->GetTransform()->ChildCount(), 0);
  struct Case {
    const char* code;
    const char* error;
  };
  // The last case uses a component of another type. The slot has no UIWindowAsset, so `or` falls
  // back to the window's, and the message names that type. For SetPrefabHud a nil transform is
  // only a printed complaint, while a wrong type is an error.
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
    // Lua may put the chunk and line before the message, so only the part after that is compared.
    EXPECT_THAT(ErrorOf(c.code), HasSubstr(c.error));
  }
}

}  // namespace
}  // namespace orvessa_testing
