#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraRigScene.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "camera/ZoomCurveDefine.h"
#include "camera/ZoomCurveType.h"
#include "core/settings/AppDefine.h"
#include "marches/MapBiologyNodeHelper.h"
#include "overlays/LodScaleAndOffset.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/render/Renderer.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "support/LogCapture.h"
#include "support/ScopedSettings.h"
#include "ui/components/EffectContainer.h"
#include "ui/components/HeroShowContainer.h"
#include "ui/components/HudContainer.h"
#include "ui/components/ItemContainer.h"
#include "ui/components/PrefabContainer.h"
#include "ui/components/PrefabUIContainer.h"
#include "ui/window/WindowFixture.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector3;
using orvessa::AppDefine;
using orvessa::EffectContainer;
using orvessa::HeroShowContainer;
using orvessa::HudContainer;
using orvessa::ItemContainer;
using orvessa::PrefabContainer;
using testing_support::ScopedValue;

// The resource mode a case runs in.
enum class Mode { AssetCache, BundleLoader };

const char* ModeName(Mode mode) {
  return mode == Mode::AssetCache ? "asset cache" : "bundle loader";
}

// Scene containers on a container object "Holder", loading templates packed by the real packer
// (each in its own bundle; "prefabs/ui/rune.prefab" through the bundle index, so its short name
// is "rune") through the asset cache or the resource module's loaders; the scripts run on the
// host's Lua state.
class SceneContainers : public window_test::WindowFixture {
 protected:
  SceneContainers() {
    PackWindows(
        {{"ui/a.prefab", Plain("A")},
         {"ui/b.prefab", Plain("B")},
         {"ui/hero/model.prefab", Plain("Model")},
         {"ui/pooled.prefab",
          R"({"format": 1, "root": {"name": "Pooled", "components": [{"type": "PrefabPoolItem"}]}})"},
         {"Prefabs/hero.prefab",
          R"({"format": 1, "root": {"name": "Hero", "transform": {"position": [3, 3, 3]},
              "children": [{"name": "Body"}]}})"},
         // A template holding a scene container and an interface container of its own.
         {"ui/nest.prefab", R"({"format": 1, "root": {"name": "Nest", "children": [
              {"name": "Scene", "components": [
                {"type": "HudContainer", "fields": {"subPrefabPath": "ui/b.prefab"}}]},
              {"name": "Ui", "active": false, "components": [
                {"type": "PrefabUIContainer", "fields": {"prefab": "ui/a.prefab"}}]}]}})"},
         // Two active renderers and an inactive one.
         {"ui/fx.prefab", R"({"format": 1, "root": {"name": "Fx", "children": [
              {"name": "R1", "components": [{"type": "SpriteRenderer",
                "fields": {"sortingOrder": 1}}]},
              {"name": "R2", "components": [{"type": "SpriteRenderer",
                "fields": {"sortingOrder": 5}}]},
              {"name": "Off", "active": false, "components": [{"type": "SpriteRenderer",
                "fields": {"sortingOrder": 2}}]}]}})"},
         // A HUD whose label scales with the zoom, and one whose zoom component is off.
         {"ui/hud.prefab", R"({"format": 1, "root": {"name": "Hud", "children": [
              {"name": "On", "components": [{"type": "LodScaleAndOffset",
                "fields": {"_curveScale": 0}}]},
              {"name": "Off", "components": [{"type": "LodScaleAndOffset", "enabled": false,
                "fields": {"_curveScale": 0}}]}]}})"}},
        {{"prefabs/ui/rune.prefab", Plain("Rune")}},
        // The nested interface container resolves its path through this list.
        "0|ui/a.prefab|ui/a.prefab\n");
    holder_ = SceneObject::Create("Holder");
    LuaStateOf(Host()).SetGlobal("holder", holder_);
    Lua("got = {}");
  }
  ~SceneContainers() override { Lua("got = nil"); }

  static std::string Plain(const std::string& name) {
    return R"({"format": 1, "root": {"name": ")" + name +
           R"(", "transform": {"position": [4, 5, 0]}, "children": [{"name": "Inner"}]}})";
  }

  // An item container on the holder that loads asynchronously, recording what it is handed.
  ItemContainer* AsyncContainer() {
    auto* container = holder_->AddComponent<ItemContainer>();
    container->useAsync = true;
    container->SetInitFinishedCallback(
        [this](SceneObject* instance) { handed_.push_back(instance->GetName()); });
    return container;
  }
  static void Request(PrefabContainer& container, const std::string& path) {
    container.subPrefabPath = path;
    container.InitPrefab(false);
  }
  // The names of the holder's children.
  std::vector<std::string> Children() const {
    std::vector<std::string> names;
    engine::Transform* own = holder_->GetTransform();
    names.reserve(static_cast<size_t>(own->ChildCount()));
    for (int i = 0; i < own->ChildCount(); ++i) {
      names.push_back(own->GetChild(i)->GetSceneObject()->GetName());
    }
    return names;
  }
  static std::string NameOf(const SceneObject* object) { return object ? object->GetName() : ""; }
  std::string Got() { return Lua("return table.concat(got, '|')").AsString(); }

  SceneObject* holder_ = nullptr;
  std::vector<std::string> handed_;
};

// Of two asynchronous requests only the latest attaches, whichever arrives first; the other's
// instance never stays under the container.
struct LatestRequestCase {
  Mode mode;
  const char* ready;  // the template at hand before the requests, "" for none
  std::vector<std::string> handed;
};

class LatestRequest : public SceneContainers,
                      public ::testing::WithParamInterface<LatestRequestCase> {};

TEST_P(LatestRequest, OnlyTheLatestOfTwoRequestsStaysWhicheverArrivesFirst) {
  const LatestRequestCase& c = GetParam();
  ScopedValue<bool> mode(AppDefine::UseUIRes, c.mode == Mode::AssetCache);
  std::shared_ptr<orvessa::AssetFileLoader> held;
  if (*c.ready != '\0') {
    if (c.mode == Mode::AssetCache) {
      ASSERT_NE(Cache().LoadObj(c.ready), nullptr);
    } else {
      held = orvessa::KResourceModule::LoadBundle(c.ready, nullptr);
    }
  }
  ItemContainer* container = AsyncContainer();
  Request(*container, "ui/a.prefab");
  Request(*container, "ui/b.prefab");
  ASSERT_TRUE(StepUntilDone([&] { return NameOf(container->GetCloneObject()) == "ui_b.prefab"; }));
  StepFrames(5);  // any late arrival of A has come by now
  EXPECT_EQ(NameOf(container->GetCloneObject()), "ui_b.prefab");
  EXPECT_EQ(Children(), std::vector<std::string>{"ui_b.prefab"});
  EXPECT_EQ(handed_, c.handed);
  if (held) held->Release();
}

INSTANTIATE_TEST_SUITE_P(
    BothModes, LatestRequest,
    ::testing::Values(
        // Both load; A's load finishes first.
        LatestRequestCase{Mode::AssetCache, "", {"ui_b.prefab"}},
        // A arrives inside its own request, while it is still the latest, and B replaces it.
        LatestRequestCase{Mode::AssetCache, "ui/a.prefab", {"ui_a.prefab", "ui_b.prefab"}},
        // B arrives inside its request, A after it.
        LatestRequestCase{Mode::AssetCache, "ui/b.prefab", {"ui_b.prefab"}},
        LatestRequestCase{Mode::BundleLoader, "", {"ui_b.prefab"}},
        LatestRequestCase{Mode::BundleLoader, "ui/b.prefab", {"ui_b.prefab"}}));

// Two requests for one path, and a request that arrives after a clear or after the container
// went: at most one instance is attached, and a late one goes back to the cache, from which
// the next request takes it at once.
struct StrayCase {
  const char* name;
  Mode mode;
  int requests;
  const char* then;  // "clear", "destroy" or ""
  std::vector<std::string> children;
};

class StrayArrival : public SceneContainers, public ::testing::WithParamInterface<StrayCase> {};

TEST_P(StrayArrival, LeavesNoStrayInstance) {
  const StrayCase& c = GetParam();
  ScopedValue<bool> mode(AppDefine::UseUIRes, c.mode == Mode::AssetCache);
  ItemContainer* container = AsyncContainer();
  for (int i = 0; i < c.requests; ++i) Request(*container, "ui/pooled.prefab");
  const std::string then = c.then;
  if (then == "clear") container->ClearChildren();
  if (then == "destroy") engine::Destroy(container);
  StepFrames(8);
  EXPECT_EQ(Children(), c.children);
  EXPECT_EQ(handed_.size(), c.children.size());
  if (c.mode != Mode::AssetCache) return;
  if (!c.children.empty()) container->ClearChildren();
  // Every instance made went back to the pool: a new request is served inside the call.
  auto* next = SceneObject::Create("Next")->AddComponent<ItemContainer>();
  next->useAsync = true;
  Request(*next, "ui/pooled.prefab");
  EXPECT_EQ(NameOf(next->GetCloneObject()), "ui_pooled.prefab");
}

INSTANTIATE_TEST_SUITE_P(
    BothModes, StrayArrival,
    ::testing::Values(StrayCase{"one path twice", Mode::AssetCache, 2, "", {"ui_pooled.prefab"}},
                      StrayCase{"one path twice", Mode::BundleLoader, 2, "", {"ui_pooled.prefab"}},
                      StrayCase{"after a clear", Mode::AssetCache, 1, "clear", {}},
                      StrayCase{"after a clear", Mode::BundleLoader, 1, "clear", {}},
                      StrayCase{"after destroy", Mode::AssetCache, 1, "destroy", {}},
                      StrayCase{"after destroy", Mode::BundleLoader, 1, "destroy", {}}));

// Synchronous loads: the path resolved through the bundle index or used as it is, the
// instance named after the path, and the error lines of a missing or refused template.
TEST_F(SceneContainers, InitPrefabResolvesNamesAndRefusesPaths) {
  struct Case {
    Mode mode;
    const char* path;
    const char* instance;  // "" for none
    const char* error;     // a text the error lines hold, "" for none
  };
  for (const Case& c : std::vector<Case>{
           {Mode::AssetCache, "rune", "rune", ""},
           {Mode::AssetCache, "ui/hero/model.prefab", "ui_hero_model.prefab", ""},
           {Mode::BundleLoader, "ui/hero/model.prefab", "ui_hero_model.prefab", ""},
           {Mode::AssetCache, "nohero", "", "Not found Prefabs:nohero"},
           {Mode::BundleLoader, "nohero", "", "Not found Prefabs:nohero"},
           {Mode::AssetCache, "../ui/a.prefab", "", "../ui/a.prefab"},
           {Mode::AssetCache, "ui\\a.prefab", "", "ui\\a.prefab"},
           {Mode::BundleLoader, "/ui/a.prefab", "", "/ui/a.prefab"},
       }) {
    SCOPED_TRACE(std::string(ModeName(c.mode)) + ", " + c.path);
    ScopedValue<bool> mode(AppDefine::UseUIRes, c.mode == Mode::AssetCache);
    auto* container = holder_->AddComponent<PrefabContainer>();
    container->subPrefabPath = c.path;
    testing_support::LogCapture log;
    SceneObject* made = container->InitPrefab(false);
    EXPECT_EQ(NameOf(made), c.instance);
    EXPECT_EQ(container->GetCloneObject(), made);
    if (made) {
      EXPECT_EQ(made->GetTransform()->GetParent(), holder_->GetTransform());
      EXPECT_EQ(made->GetTransform()->LocalPosition(), Vector3(4, 5, 0));
      EXPECT_TRUE(log.Errors().empty());
    } else {
      EXPECT_TRUE(Children().empty());
      bool found = false;
      for (const std::string& line : log.Errors())
        found = found || line.find(c.error) != std::string::npos;
      EXPECT_TRUE(found) << c.error;
    }
    engine::Destroy(holder_);
    Step();
    holder_ = SceneObject::Create("Holder");
  }
}

// An empty path loads nothing and leaves the instance; the toolkit's set call clears first, so
// "" empties the container there.
TEST_F(SceneContainers, AnEmptyPathKeepsTheInstanceUnlessTheToolkitClearsFirst) {
  auto* container = holder_->AddComponent<HudContainer>();
  Request(*container, "ui/a.prefab");
  ASSERT_EQ(Children(), std::vector<std::string>{"ui_a.prefab"});
  container->subPrefabPath = "";
  EXPECT_TRUE(Lua("return holder:GetComponent('HudContainer'):InitPrefab(false)").IsNil());
  EXPECT_EQ(Children(), std::vector<std::string>{"ui_a.prefab"});
  Lua("KEGUITools.SetPrefabContainer(holder.Transform, '', function(go) got[#got + 1] = go.Name "
      "end)");
  StepFrames(2);
  EXPECT_TRUE(Children().empty());
  EXPECT_EQ(Got(), "");
}

// A clear empties the containers nested in the instance, of both kinds, except one that is
// cleaning already.
TEST_F(SceneContainers, ClearEmptiesNestedContainersThatAreNotCleaningAlready) {
  for (bool nestedCleaning : {false, true}) {
    SCOPED_TRACE(nestedCleaning ? "nested one cleaning" : "nested one idle");
    auto* container = holder_->AddComponent<ItemContainer>();
    SceneObject* nest = nullptr;
    container->SetInitFinishedCallback([&nest](SceneObject* instance) { nest = instance; });
    Request(*container, "ui/nest.prefab");
    ASSERT_NE(nest, nullptr);
    auto* scene = nest->GetComponentInChildren<HudContainer>(true);
    auto* ui = nest->GetComponentInChildren<orvessa::PrefabUIContainer>(true);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(ui, nullptr);
    scene->RefreshChildren();
    ui->RefreshChildren();
    ASSERT_NE(scene->GetCloneObject(), nullptr);
    ASSERT_NE(ui->GetPrefabObject(), nullptr);
    scene->SetInCleaning(nestedCleaning);
    container->ClearChildren();
    EXPECT_EQ(container->GetCloneObject(), nullptr);
    EXPECT_FALSE(container->InCleaning());
    EXPECT_EQ(scene->GetCloneObject() != nullptr, nestedCleaning);
    EXPECT_EQ(ui->GetPrefabObject(), nullptr);
    engine::Destroy(holder_);
    Step();
    holder_ = SceneObject::Create("Holder");
  }
}

// The HUD call returns the instance it placed in the same call, nil for a missing template.
TEST_F(SceneContainers, SetPrefabHudReturnsTheInstanceAtOnce) {
  struct Case {
    const char* path;
    const char* returned;  // the instance's name, "" for nil
  };
  for (const Case& c : std::vector<Case>{{"ui/a.prefab", "ui_a.prefab"}, {"ui/none.prefab", ""}}) {
    SCOPED_TRACE(c.path);
    const lua::Value result =
        Lua(std::string("local go = KEGUITools.SetPrefabHud(holder.Transform, '") + c.path +
            "') return go and go.Name or ''");
    EXPECT_EQ(result.AsString(), c.returned);
    Step();  // the instance cleared before the call is gone by now
    EXPECT_EQ(Children().size(), *c.returned == '\0' ? 0u : 1u);
  }
}

// A new HUD takes the container's rotation and its zoom scale on the next frame, once; a zoom
// component that is off is left alone.
TEST_F(SceneContainers, HudContainerTurnsANewHudAndAppliesItsZoomScaleOnTheNextFrame) {
  camera_test::MakeSightRig();
  SceneObject::Create("World")->AddComponent<orvessa::SightManager>();
  SceneObject::Create("ZoomCurves")->AddComponent<orvessa::ZoomCurveDefine>();
  Step();
  orvessa::ZoomCurveDefine::Get(0)->SetKeys(
      {engine::Keyframe(0, 2.0f), engine::Keyframe(10000, 2.0f)});
  camera_test::SetMoverDistance(100.0f);
  orvessa::SightManager::Instance()->UpdateDistance(Vector3());
  auto* container = holder_->AddComponent<HudContainer>();
  container->initRot = Vector3(0, 90, 0);
  container->subPrefabPath = "ui/hud.prefab";
  container->RefreshChildren();
  SceneObject* hud = container->GetCloneObject();
  ASSERT_NE(hud, nullptr);
  engine::Transform* on = hud->GetTransform()->Find("On");
  engine::Transform* off = hud->GetTransform()->Find("Off");
  // Whatever the HUD's parts did to themselves before the frame is put right by it.
  on->SetLocalScale(Vector3(5, 5, 5));
  EXPECT_NEAR(hud->GetTransform()->LocalEulerAngles().y, 0.0f, 1e-3f);
  Step();
  EXPECT_NEAR(hud->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(on->LocalScale(), Vector3(2, 2, 2));
  EXPECT_EQ(off->LocalScale(), Vector3::One());
  // Later frames leave the HUD alone.
  hud->GetTransform()->SetLocalEulerAngles(Vector3(0, 10, 0));
  on->SetLocalScale(Vector3(5, 5, 5));
  Step();
  EXPECT_NEAR(hud->GetTransform()->LocalEulerAngles().y, 10.0f, 1e-3f);
  EXPECT_EQ(on->LocalScale(), Vector3(5, 5, 5));
  orvessa::ZoomCurveDefine::ResetStatics();
  orvessa::SightManager::ResetStatics();
}

// An effect container set to load on wake places the effect and draws its active renderers
// `sortingOrder` later.
TEST_F(SceneContainers, EffectLoadedOnWakeRaisesTheSortingOrderOfItsActiveRenderers) {
  engine::LayerMask::SetLayerName(9, "Fx");
  struct Case {
    int sortingOrder;
    std::vector<int> orders;  // R1, R2, Off
  };
  for (const Case& c : std::vector<Case>{{3, {4, 8, 2}}, {0, {1, 5, 2}}}) {
    SCOPED_TRACE(c.sortingOrder);
    SceneObject* effectHolder = camera_test::InstantiateText(
        "EffectHolder", R"({"format": 1, "root": {"name": "EffectHolder", "layer": 9,
          "components": [{"type": "EffectContainer", "fields": {"initInAwake": true,
            "subPrefabPath": "ui/fx.prefab", "sortingOrder": )" +
                            std::to_string(c.sortingOrder) + R"(, "syncLayer": true,
            "initLocalPos": [1, 2, 3], "resetScale": true, "initLocalScale": [2, 2, 2]}}]}})");
    ASSERT_NE(effectHolder, nullptr);
    SceneObject* fx = effectHolder->GetComponent<EffectContainer>()->GetCloneObject();
    ASSERT_NE(fx, nullptr);
    std::vector<int> orders;
    for (const char* name : {"R1", "R2", "Off"}) {
      orders.push_back(fx->GetTransform()
                           ->Find(name)
                           ->GetSceneObject()
                           ->GetComponent<engine::Renderer>()
                           ->GetSortingOrder());
    }
    EXPECT_EQ(orders, c.orders);
    EXPECT_EQ(fx->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(fx->GetTransform()->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(fx->GetTransform()->Find("Off")->GetSceneObject()->GetLayer(), 9);
    engine::Destroy(effectHolder);
    Step();
  }
}

// The rune scale goes to the model's first child; the creature root above faces the world axes.
TEST_F(SceneContainers, SetRuneScaleScalesTheGrandchildAndStraightensTheCreatureRoot) {
  for (bool withRoot : {true, false}) {
    SCOPED_TRACE(withRoot ? "under a creature root" : "without one");
    SceneObject* creature = SceneObject::Create("Creature");
    if (withRoot) creature->AddComponent<orvessa::MapModelBiologyNodeHelper>();
    creature->GetTransform()->SetEulerAngles(Vector3(0, 45, 0));
    SceneObject* rune = SceneObject::Create("RuneNode");
    rune->GetTransform()->SetParent(creature->GetTransform(), false);
    auto* container = rune->AddComponent<ItemContainer>();
    LuaStateOf(Host()).SetGlobal("rune", container);
    Lua("rune:SetRuneScale(3)");  // no model yet: nothing to scale
    Request(*container, "ui/a.prefab");
    Lua("rune:SetRuneScale(3)");
    engine::Transform* inner = container->GetCloneObject()->GetTransform()->Find("Inner");
    EXPECT_EQ(inner->LocalScale(), Vector3(3, 3, 3));
    EXPECT_EQ(container->GetCloneObject()->GetTransform()->LocalPosition(), Vector3::Zero());
    EXPECT_NEAR(creature->GetTransform()->EulerAngles().y, withRoot ? 0.0f : 45.0f, 1e-3f);
    engine::Destroy(creature);
    Step();
  }
}

// The hero model comes from "Prefabs/<path>.prefab" without a clear first; the model placed
// earlier goes back when the new one attaches, and the model takes the pose and the layer.
TEST_F(SceneContainers, HeroModelByPathReplacesTheEarlierModel) {
  holder_->SetLayer(11);
  auto* container = holder_->AddComponent<HeroShowContainer>();
  container->initPosition = Vector3(0, -1, 0);
  Lua("KEGUITools.SetHeroModelByPath(holder.Transform, 'hero')");
  ASSERT_TRUE(StepUntilDone([&] { return container->GetCloneObject() != nullptr; }));
  SceneObject* first = container->GetCloneObject();
  EXPECT_EQ(first->GetName(), "hero");
  EXPECT_EQ(first->GetTransform()->LocalPosition(), Vector3(0, -1, 0));
  EXPECT_EQ(first->GetTransform()->Find("Body")->GetSceneObject()->GetLayer(), 11);
  Lua("KEGUITools.SetHeroModelByPath(holder.Transform, 'hero')");
  ASSERT_TRUE(StepUntilDone([&] { return container->GetCloneObject() != first; }));
  StepFrames(2);
  EXPECT_EQ(Children(), std::vector<std::string>{"hero"});
}

}  // namespace
}  // namespace orvessa_testing
