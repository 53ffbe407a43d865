#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/settings/AppDefine.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "resources/cache/PrefabPool.h"
#include "support/ScopedSettings.h"
#include "ui/components/PrefabUIContainer.h"
#include "ui/components/UIImagePrefab.h"
#include "ui/components/UISheetFixer.h"
#include "ui/window/WindowFixture.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using orvessa::PrefabUIContainer;
using ::testing::HasSubstr;

// Templates packed by the real packer and listed in the bundle index, so short names resolve:
//   a, b, old      plain templates
//   pooled         a template carrying PrefabPoolItem
//   placed         a rectangle anchored at the parent's bottom-left corner, at (4, 5), whose root
//                  image is red
//   outer          a child "Slot" with a load-on-start container showing "a"
//   sheet          a pooled sheet image (rectangle, image, UISheetFixer)
// The container sits on "Holder", a 100 x 100 rectangle.
class PrefabUIContainerTest : public window_test::WindowFixture {
 protected:
  PrefabUIContainerTest() {
    PackWindows({}, {{"prefabs/ui/a.prefab", Plain("A")},
                     {"prefabs/ui/b.prefab", Plain("B")},
                     {"prefabs/ui/old.prefab", Plain("Old")},
                     {"prefabs/ui/pooled.prefab",
                      R"({"format": 1, "root": {"name": "Pooled", "components": [
                  {"type": "PrefabPoolItem"}]}})"},
                     {"prefabs/ui/placed.prefab",
                      R"({"format": 1, "root": {"name": "Placed",
                  "transform": {"position": [4, 5, 0], "scale": [2, 2, 2]},
                  "components": [
                  {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                   "sizeDelta": [10, 10]}},
                  {"type": "Image", "fields": {"color": [1, 0, 0, 1]}}]}})"},
                     {"prefabs/ui/outer.prefab",
                      R"({"format": 1, "root": {"name": "Outer", "children": [{"name": "Slot",
                  "components": [{"type": "PrefabUIContainer",
                  "fields": {"loadOnStart": true, "prefab": "a"}}]}]}})"},
                     {"prefabs/ui/sheet.prefab",
                      R"({"format": 1, "root": {"name": "Sheet",
                  "transform": {"position": [3, 3, 0]}, "components": [
                  {"type": "PrefabPoolItem"},
                  {"type": "RectTransform", "fields": {"sizeDelta": [30, 30]}},
                  {"type": "Image"}, {"type": "UISheetFixer"}]}})"}});
    holder_ = SceneObject::Create("Holder");
    holder_->AddComponent<RectTransform>()->SetSizeDelta(Vector2(100, 100));
    // Real time away from 0: a start at real time 0 records no enable time.
    Clock().AdvanceMonotonic(1.0);
  }

  static std::string Plain(const std::string& name) {
    return R"({"format": 1, "root": {"name": ")" + name + R"(", "children": [{"name": "Fill"}]}})";
  }

  PrefabUIContainer* AddContainer() { return holder_->AddComponent<PrefabUIContainer>(); }
  static void Load(PrefabUIContainer* container, const std::string& name, bool async) {
    container->prefab = name;
    container->useAsync = async;
    container->RefreshChildren();
  }
  static std::string Shown(const PrefabUIContainer* container) {
    const SceneObject* shown = container->GetPrefabObject();
    return shown ? shown->GetName() : "";
  }
  int ChildCount() const { return holder_->GetTransform()->ChildCount(); }
  // Steps until a line containing `text` was logged.
  bool StepUntilLogged(const std::string& text) {
    return StepUntilDone([this, &text] { return log_.Contains(text); });
  }

  SceneObject* holder_ = nullptr;
};

// Two asynchronous requests in flight: whichever arrives first, only the latest request
// attaches, the old instance stays until then, and the other arrival goes back to the cache.
TEST_F(PrefabUIContainerTest, OnlyTheLatestOfTwoAsyncRequestsAttaches) {
  struct Case {
    const char* name;
    bool bLoadedBefore;  // a template already loaded is served inside the request
    const char* shownRightAfter;
    const char* warning;
  };
  for (const Case& c : std::vector<Case>{
           {"A arrives first", false, "old(Clone)", "Prefab Ignore load, new_async:'b'==>'b'.\n"},
           {"B arrives first", true, "b(Clone)", "Prefab Ignore load, new_async:'b'==>''.\n"},
       }) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    PrefabUIContainer* container = AddContainer();
    Load(container, "old", false);
    ASSERT_EQ(Shown(container), "old(Clone)");
    if (c.bLoadedBefore) {
      ASSERT_NE(Cache().LoadObj("prefabs/ui/b.prefab"), nullptr);
    }
    Load(container, "a", true);
    Load(container, "b", true);
    EXPECT_EQ(Shown(container), c.shownRightAfter);
    ASSERT_TRUE(StepUntilLogged(c.warning));
    ASSERT_TRUE(StepUntilDone([&] { return Shown(container) == "b(Clone)"; }));
    EXPECT_EQ(container->loadingPrefab(), "");
    EXPECT_EQ(ChildCount(), 1);  // neither the old instance nor A stayed
    EXPECT_EQ(log_.CountContaining("Prefab Ignore load"), 1);
    engine::DestroyImmediate(container);
    Step();
    Cache().UnloadObj("prefabs/ui/a.prefab");
    Cache().UnloadObj("prefabs/ui/b.prefab");
  }
}

// Asking again for the path being loaded or shown loads nothing more.
TEST_F(PrefabUIContainerTest, RequestsForThePathLoadingOrShownAreIgnored) {
  testing_support::ScopedValue<int32_t> flowLog(orvessa::AppDefine::UILog, 2);
  PrefabUIContainer* container = AddContainer();
  EXPECT_FALSE(container->IsNeedChange(""));
  EXPECT_TRUE(container->IsNeedChange("a"));
  Load(container, "a", true);
  container->RefreshChildren();
  EXPECT_TRUE(log_.Contains("--Prefab igore load by same, prefabs/ui/a.prefab useAsync:True.\n"));
  EXPECT_FALSE(container->IsNeedChange("a"));
  EXPECT_TRUE(container->IsNeedChange("b"));
  ASSERT_TRUE(StepUntilDone([&] { return !Shown(container).empty(); }));
  StepFrames(3);
  EXPECT_EQ(ChildCount(), 1);
  EXPECT_EQ(log_.CountContaining("--Prefab Instantiate Async:True OK  prefabs/ui/a.prefab"), 1);
  // Shown now: the shown path needs nothing, and neither does the empty path.
  EXPECT_FALSE(container->IsNeedChange("a"));
  EXPECT_FALSE(container->IsNeedChange(""));
  EXPECT_TRUE(container->IsNeedChange("b"));
}

// An emptied prefab clears the instance and the load in flight; a late answer is not shown.
TEST_F(PrefabUIContainerTest, AnEmptiedPrefabClearsTheInstanceAndTheLoadInFlight) {
  PrefabUIContainer* container = AddContainer();
  Load(container, "old", false);
  Load(container, "a", true);
  ASSERT_EQ(container->loadingPrefab(), "a");
  Load(container, "", false);
  EXPECT_EQ(Shown(container), "");
  EXPECT_EQ(container->loadingPrefab(), "");
  ASSERT_TRUE(StepUntilLogged("Prefab Ignore load, new_async:''==>''.\n"));
  EXPECT_EQ(ChildCount(), 0);
}

// A load-on-start container keeps its instance when enabled again within the frame it was
// disabled in; left off past the end of the frame it frees the instance and loads again when
// enabled.
TEST_F(PrefabUIContainerTest, ALoadOnStartContainerFreesItsInstanceOnlyWhenOffPastTheFrame) {
  struct Case {
    const char* name;
    bool onAgainInTheSameFrame;
    const char* shownAfterTheFrame;
  };
  for (const Case& c : std::vector<Case>{
           {"on again within the frame", true, "a(Clone)"},
           {"off past the end of the frame", false, ""},
       }) {
    SCOPED_TRACE(c.name);
    PrefabUIContainer* container = AddContainer();
    container->loadOnStart = true;
    container->prefab = "a";
    Step();  // the start step loads
    ASSERT_EQ(Shown(container), "a(Clone)");
    const engine::Ref<SceneObject> first(container->GetPrefabObject());
    holder_->SetActive(false);
    if (c.onAgainInTheSameFrame) holder_->SetActive(true);
    Step();
    EXPECT_EQ(Shown(container), c.shownAfterTheFrame);
    holder_->SetActive(true);
    EXPECT_EQ(Shown(container), "a(Clone)");
    EXPECT_EQ(first.Get() == container->GetPrefabObject(), c.onAgainInTheSameFrame);
    Step();
    EXPECT_EQ(ChildCount(), 1);
    engine::DestroyImmediate(container);
    Step();
    EXPECT_EQ(ChildCount(), 0);  // the destroy step gives the instance back
  }
}

// The on-clean call of SetPrefabOnCleanCall runs at the first disable after each set-up only.
// Without loadOnStart the instance stays: for such a container the disable only calls back.
TEST_F(PrefabUIContainerTest, TheOnCleanCallRunsOncePerSetUp) {
  LuaStateOf(Host()).SetGlobal("holder", holder_);
  Lua("cleaned = 0\n"
      "function setUp() KEGUITools.SetPrefabOnCleanCall(holder, function(...) "
      "cleaned = cleaned + 1 + select('#', ...) * 100 end) end\n"
      "setUp()\n"
      "KEGUITools.SetPrefabSprite(holder, 'a')");
  auto* container = holder_->GetComponent<PrefabUIContainer>();
  ASSERT_NE(container, nullptr);
  EXPECT_TRUE(container->isCleanOnDisable);
  for (const int expected : {1, 1}) {
    holder_->SetActive(false);
    StepFrames(2);
    holder_->SetActive(true);
    EXPECT_EQ(Lua("return cleaned").AsInteger(), expected);  // called with no value
  }
  Lua("setUp()");
  holder_->SetActive(false);
  EXPECT_EQ(Lua("return cleaned").AsInteger(), 2);
  StepFrames(2);
  EXPECT_EQ(Shown(container), "a(Clone)");
  Lua("cleaned = nil setUp = nil holder = nil");
}

// A failed arrival keeps the path as loading, so that path is ignored until something else
// resets it; another path that attaches does.
TEST_F(PrefabUIContainerTest, AFailedArrivalIgnoresThatPathUntilAnotherAttaches) {
  PrefabUIContainer* container = AddContainer();
  Load(container, "a", false);
  Load(container, "missing", false);
  EXPECT_EQ(log_.CountContaining("PrefabUIContainer Load Failed Prefabs/missing.prefab \n"), 1);
  EXPECT_EQ(Shown(container), "a(Clone)");  // the old instance stays
  EXPECT_EQ(container->loadingPrefab(), "missing");
  EXPECT_FALSE(container->IsNeedChange("missing"));
  container->RefreshChildren();
  EXPECT_EQ(log_.CountContaining("PrefabUIContainer Load Failed"), 1);
  Load(container, "b", false);
  EXPECT_EQ(Shown(container), "b(Clone)");
  EXPECT_TRUE(container->IsNeedChange("missing"));
  Load(container, "missing", true);
  ASSERT_TRUE(StepUntilDone([this] {
    return log_.CountContaining("PrefabUIContainer Load Failed Prefabs/missing.prefab") == 2;
  }));
}

// The placement of an attached instance under each flag, and the root image whitened.
TEST_F(PrefabUIContainerTest, AnAttachedInstanceIsPlacedAsTheFlagsSay) {
  struct Case {
    const char* name;
    bool resetTRS;
    bool holdPos;
    bool resetColor;
    Vector3 localPosition;
    float scale;
    engine::Color color;
  };
  // The instance's anchor reference under the holder is the holder's bottom-left (-50, -50).
  for (const Case& c : std::vector<Case>{
           {"reset", true, false, true, Vector3(0, 0, 0), 1.0f, engine::Color::White()},
           {"hold the anchored position", false, true, false, Vector3(-46, -45, 0), 2.0f,
            engine::Color(1, 0, 0, 1)},
           {"keep the local position", false, false, true, Vector3(4, 5, 0), 2.0f,
            engine::Color::White()},
       }) {
    SCOPED_TRACE(c.name);
    PrefabUIContainer* container = AddContainer();
    container->resetTRS = c.resetTRS;
    container->holdPos = c.holdPos;
    container->resetColor = c.resetColor;
    Load(container, "placed", false);
    SceneObject* shown = container->GetPrefabObject();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTransform()->GetParent(), holder_->GetTransform());
    EXPECT_EQ(shown->GetTransform()->LocalPosition(), c.localPosition);
    EXPECT_FLOAT_EQ(shown->GetTransform()->LocalScale().x, c.scale);
    EXPECT_EQ(shown->GetComponent<engine::ui::Image>()->GetColor(), c.color);
    engine::DestroyImmediate(container);
  }
}

// A clear reaches the containers inside the instance, before the instance goes.
TEST_F(PrefabUIContainerTest, AClearClearsTheContainersInsideTheInstance) {
  PrefabUIContainer* container = AddContainer();
  Load(container, "outer", false);
  Step();  // the inner container's start step loads "a"
  SceneObject* outer = container->GetPrefabObject();
  ASSERT_NE(outer, nullptr);
  auto* inner =
      outer->GetTransform()->Find("Slot")->GetSceneObject()->GetComponent<PrefabUIContainer>();
  ASSERT_EQ(Shown(inner), "a(Clone)");
  const engine::Ref<PrefabUIContainer> innerRef(inner);
  container->ClearChildren();
  ASSERT_TRUE(innerRef);  // the instance is destroyed only at the end of the frame
  EXPECT_EQ(Shown(inner), "");
  EXPECT_FALSE(container->InCleaning());
  EXPECT_FALSE(inner->InCleaning());
}

// An answer reaching a destroyed container goes back to the cache (a pooled one to its pool).
TEST_F(PrefabUIContainerTest, AnArrivalAfterDestroyGoesBackToThePool) {
  PrefabUIContainer* container = AddContainer();
  Load(container, "pooled", true);
  engine::DestroyImmediate(holder_);
  holder_ = nullptr;
  ASSERT_TRUE(StepUntilLogged("PrefabUIContainer, found Async Load in destroy. pooled\n"));
  EXPECT_EQ(orvessa::PrefabPool::GetPoolCount(), 1);
}

// UIImagePrefab lays the instance over its own rectangle and has a sheet image fit that box,
// unless it holds the instance's position.
TEST_F(PrefabUIContainerTest, AnImagePrefabLaysTheInstanceOverItsRectangle) {
  engine::Texture2D* texture = engine::Texture2D::Create(256, 256);
  const engine::Ref<engine::Sprite> sheet(
      engine::Sprite::Create(texture, engine::Rect(0, 0, 200, 50), Vector2(0.5f, 0.5f)));
  holder_->GetTransform()->SetPosition(Vector3(7, 8, 0));
  struct Case {
    const char* name;
    bool holdPos;
    Vector2 size;
    Vector3 position;
  };
  for (const Case& c : std::vector<Case>{
           {"laid over", false, Vector2(100, 25), Vector3(7, 8, 0)},
           {"held", true, Vector2(30, 30), Vector3(10, 11, 0)},
       }) {
    SCOPED_TRACE(c.name);
    // A pooled instance given back with a 200 x 50 sprite, 30 x 30 at (3, 3), is the one the
    // next load gets.
    SceneObject* spare = Cache().InstantiateObj("prefabs/ui/sheet.prefab");
    ASSERT_NE(spare, nullptr);
    spare->GetComponent<engine::ui::Image>()->SetSprite(sheet);
    spare->GetComponent<RectTransform>()->SetSizeDelta(Vector2(30, 30));
    spare->GetTransform()->SetLocalPosition(Vector3(3, 3, 0));
    Cache().DestroyObj(spare);
    auto* container = holder_->AddComponent<orvessa::UIImagePrefab>();
    container->holdPos = c.holdPos;
    container->resetTRS = false;
    Load(container, "sheet", false);
    SceneObject* shown = container->GetPrefabObject();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<RectTransform>()->GetSizeDelta(), c.size);
    EXPECT_EQ(shown, spare);
    EXPECT_EQ(shown->GetTransform()->Position(), c.position);
    engine::DestroyImmediate(container);
  }
}

// The flow logs are written above interface log level 1 only, each once.
TEST_F(PrefabUIContainerTest, FlowLogsAboveInterfaceLogLevelOne) {
  // Level 2 first: its loads must reach a cache that has not seen the templates yet.
  for (const int32_t level : {2, 1}) {
    SCOPED_TRACE(level);
    testing_support::ScopedValue<int32_t> flowLog(orvessa::AppDefine::UILog, level);
    log_.Clear();
    PrefabUIContainer* container = AddContainer();
    container->loadOnStart = true;
    container->prefab = "a";
    Step();
    Load(container, "b", true);
    container->RefreshChildren();
    ASSERT_TRUE(StepUntilDone([&] { return Shown(container) == "b(Clone)"; }));
    holder_->SetActive(false);
    Step();
    holder_->SetActive(true);
    engine::DestroyImmediate(container);
    std::vector<std::string> flow;
    for (const auto& line : log_.Lines()) {
      if (line.message.starts_with("--")) flow.push_back(line.message);
    }
    if (level == 1) {
      EXPECT_THAT(flow, ::testing::IsEmpty());
      continue;
    }
    using ::testing::StartsWith;
    EXPECT_THAT(
        flow,
        ::testing::ElementsAre(
            "---- Holder Start\n", "--Prefab changed loadingPrefab => a Holder.\n",
            "--Prefab Loading prefabs/ui/a.prefab useAsync:False.\n",
            "--Prefab changed loadingPrefab =>  Holder.\n",
            "--Prefab Instantiate Async:False OK  prefabs/ui/a.prefab\n",
            "--Prefab changed loadingPrefab => b Holder.\n",
            "--Prefab Loading prefabs/ui/b.prefab useAsync:True.\n",
            "--Prefab igore load by same, prefabs/ui/b.prefab useAsync:True.\n",
            "-- PrefabUIContainer Holder ClearChildren b\n",
            "--Prefab changed loadingPrefab =>  Holder.\n",
            "--Prefab Instantiate Async:True OK  prefabs/ui/b.prefab\n", "---- Holder OnDisable\n",
            StartsWith("---- Holder disableTick:"), "-- PrefabUIContainer Holder ClearChildren b\n",
            "--Prefab changed loadingPrefab =>  Holder.\n", "---- Holder OnEnable\n",
            // b is loaded by now: the cache answers inside the request.
            "--Prefab changed loadingPrefab => b Holder.\n",
            "--Prefab Loading prefabs/ui/b.prefab useAsync:True.\n",
            "--Prefab changed loadingPrefab =>  Holder.\n",
            "--Prefab Instantiate Async:True OK  prefabs/ui/b.prefab\n", "---- Holder OnDisable\n",
            "---- Holder OnDestroy\n", "-- PrefabUIContainer Holder ClearChildren b\n"));
  }
}

// Scripts reach the fields and properties as values; setting loadingPrefab logs the change.
TEST_F(PrefabUIContainerTest, ScriptsReachTheContainersMembers) {
  testing_support::ScopedValue<int32_t> flowLog(orvessa::AppDefine::UILog, 2);
  PrefabUIContainer* container = AddContainer();
  LuaStateOf(Host()).SetGlobal("c", container);
  const lua::Value read =
      Lua("local before = tostring(c.IsShowOnLoad) .. ' ' .. tostring(c.resetTRS) .. ' ' .. "
          "tostring(c.loadOnStart)\n"
          "c.IsShowOnLoad = true c.holdPos = true c.loadingPrefab = 'x'\n"
          "local need = c:IsNeedChange('x')\n"
          "c.loadingPrefab = '' c.prefab = 'a' c:RefreshChildren()\n"
          "return before .. ' ' .. tostring(need) .. ' ' .. c:GetPrefabObject().Name");
  EXPECT_EQ(read.AsString(), "false true false false a(Clone)");
  EXPECT_TRUE(container->IsShowOnLoad());
  EXPECT_TRUE(container->holdPos);
  EXPECT_TRUE(log_.Contains("--Prefab changed loadingPrefab => x Holder.\n"));
  Lua("c = nil");
}

}  // namespace
}  // namespace orvessa_testing
