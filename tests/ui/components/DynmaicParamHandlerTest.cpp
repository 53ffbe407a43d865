#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "resources/cache/ResourceMgr.h"
#include "support/LogCapture.h"
#include "ui/components/DynmaicParamHandler.h"
#include "ui/components/EffectContainer.h"
#include "ui/components/StateGroupComp.h"
#include "ui/components/StateObjectComp.h"
#include "ui/window/WindowFixture.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using orvessa::DynmaicParamHandler;
using orvessa::EffectContainer;
using orvessa::StateGroupComp;
using orvessa::StateObjectComp;
using Operation = DynmaicParamHandler::DynmaicOperation;
using ParamDict = DynmaicParamHandler::ParamDict;

// A map object "City" whose handler drives three parts: the effect container "Effect" by the
// key "iconEffect", the state component "Body" (three states) by "level" and the group "Parts"
// (forwarding to "Flags", two states) by "flag". "Plain" carries no component at all. The
// effect templates are packed by the real packer and come through the asset cache; each has one
// child named after it, so the shown effect reads the same whether the container names its
// instance after the path or after the template.
class DynmaicParamHandlerTest : public window_test::WindowFixture {
 protected:
  DynmaicParamHandlerTest() {
    PackWindows({{"fx/a.prefab", EffectJson("FxA")},
                 {"fx/b.prefab", EffectJson("FxB")},
                 {"map/city.prefab", CityJson()}});
    city_ = SceneObject::Create("City");
    effect_ = Child("Effect")->AddComponent<EffectContainer>();
    body_ = States(Child("Body"), 3);
    flags_ = States(Child("Flags"), 2);
    group_ = Child("Parts")->AddComponent<StateGroupComp>();
    group_->items = {engine::Ref<orvessa::StateChangeBaseComp>(flags_)};
    plain_ = Child("Plain");
    handler_ = city_->AddComponent<DynmaicParamHandler>();
    handler_->items = {
        {engine::Ref<SceneObject>(effect_->GetSceneObject()), Operation::EffectPrefabLoad,
         "iconEffect"},
        {engine::Ref<SceneObject>(body_->GetSceneObject()), Operation::StateChange, "level"},
        {engine::Ref<SceneObject>(group_->GetSceneObject()), Operation::StateChangeGroup, "flag"}};
    StepFrames(1);  // the handler starts
  }
  ~DynmaicParamHandlerTest() override { engine::DestroyImmediate(city_); }

  static std::string EffectJson(const std::string& mark) {
    return R"({"format": 1, "root": {"name": "Effect", "children": [{"name": ")" + mark +
           R"("}]}})";
  }

  // A map object template whose handler drives the effect container of its child "Fx".
  static std::string CityJson() {
    return R"({"format": 1, "root": {"name": "Town", "components": [
        {"type": "DynmaicParamHandler", "fields": {"initOnEnabled": true, "items": [
          {"target": {"ref": "Fx"}, "operation": 1, "key": "iconEffect"}]}}],
        "children": [{"name": "Fx", "components": [{"type": "EffectContainer"}]}]}})";
  }

  SceneObject* Child(const std::string& name) {
    SceneObject* child = SceneObject::Create(name);
    child->GetTransform()->SetParent(city_->GetTransform(), false);
    return child;
  }

  // A state component showing only the entry of its state, its entries children "S0", "S1", ...
  static StateObjectComp* States(SceneObject* owner, int count) {
    auto* states = owner->AddComponent<StateObjectComp>();
    states->isHideOpt = false;
    for (int i = 0; i < count; ++i) {
      SceneObject* entry = SceneObject::Create("S" + std::to_string(i));
      entry->GetTransform()->SetParent(owner->GetTransform(), false);
      entry->SetActive(false);
      states->states.emplace_back(entry);
    }
    return states;
  }

  // The index of the one entry shown, -1 for none, -2 for more than one.
  static int Shown(const StateObjectComp* states) {
    int shown = -1;
    for (int i = 0; i < static_cast<int>(states->states.size()); ++i) {
      if (!states->states[static_cast<size_t>(i)]->ActiveSelf()) continue;
      shown = shown == -1 ? i : -2;
    }
    return shown;
  }

  // The mark of the effect the container shows, "" for none.
  std::string ShownEffect() const {
    SceneObject* clone = effect_->GetCloneObject();
    if (!clone || clone->GetTransform()->ChildCount() != 1) return "";
    return clone->GetTransform()->GetChild(0)->GetSceneObject()->GetName();
  }

  // Steps frames until the container shows `mark` (the container may place it at once).
  bool EffectArrives(const std::string& mark) {
    return StepUntilDone([this, &mark] { return ShownEffect() == mark; });
  }

  testing_support::LogCapture log_;
  SceneObject* city_ = nullptr;
  SceneObject* plain_ = nullptr;
  EffectContainer* effect_ = nullptr;
  StateObjectComp* body_ = nullptr;
  StateObjectComp* flags_ = nullptr;
  StateGroupComp* group_ = nullptr;
  DynmaicParamHandler* handler_ = nullptr;
};

TEST_F(DynmaicParamHandlerTest, EachKeyDrivesItsPartAndABadValueLeavesItsPartAlone) {
  handler_->Init({{"iconEffect", "fx/a.prefab"}, {"level", "1"}, {"flag", "1"}});
  ASSERT_TRUE(EffectArrives("FxA"));
  ASSERT_EQ(Shown(body_), 1);
  ASSERT_EQ(Shown(flags_), 1);
  EXPECT_THAT(log_.Warnings(), ::testing::IsEmpty());

  struct Case {
    const char* name;
    ParamDict params;
    const char* effect;
    int body;
    int flags;
    int parseWarnings;
  };
  // Each case starts from the state the one before left.
  const std::vector<Case> cases = {
      {"a new effect and states",
       {{"iconEffect", "fx/b.prefab"}, {"level", "2"}, {"flag", "0"}},
       "FxB",
       2,
       0,
       0},
      {"not a number for the state", {{"level", "abc"}}, "FxB", 2, 0, 1},
      {"not a number for the group", {{"flag", "1.5"}}, "FxB", 2, 0, 1},
      {"out of the whole-number range", {{"level", "4294967296"}}, "FxB", 2, 0, 1},
      {"blanks around a number", {{"level", " 0 "}, {"flag", "+1"}}, "FxB", 0, 1, 0},
      {"keys of no item", {{"other", "2"}}, "FxB", 0, 1, 0},
      {"one bad value among good ones",
       {{"level", "x"}, {"flag", "0"}, {"iconEffect", "fx/a.prefab"}},
       "FxA",
       0,
       0,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    handler_->Init(c.params);
    EXPECT_TRUE(EffectArrives(c.effect)) << ShownEffect();
    EXPECT_EQ(Shown(body_), c.body);
    EXPECT_EQ(Shown(flags_), c.flags);
    EXPECT_EQ(log_.CountContaining("Prase param value failed!\n"), c.parseWarnings);
    EXPECT_THAT(log_.Errors(), ::testing::IsEmpty());
  }
}

// The value is the scripts' vote (controller 0): a component folding two controllers shows the
// smaller of it and the other controller's vote.
TEST_F(DynmaicParamHandlerTest, AStateValueVotesAsControllerZero) {
  body_->ctrlMode = orvessa::StateChangeBaseComp::ControlMode::TwoUseSmallest;
  body_->ChangeStateByCtrl(1, 1);
  struct Case {
    const char* level;
    int shown;
  };
  for (const Case& c : {Case{"2", 1}, Case{"0", 0}, Case{"1", 1}}) {
    SCOPED_TRACE(c.level);
    handler_->Init({{"level", c.level}});
    EXPECT_EQ(Shown(body_), c.shown);
  }
  EXPECT_EQ(body_->stateBuffer, (std::vector<int32_t>{1, 1}));
}

TEST_F(DynmaicParamHandlerTest, ItemsWithoutTheirComponentReportItAndTheOthersStillApply) {
  engine::Ref<SceneObject> plain(plain_);
  // The failing items come first, then a working one of each operation.
  handler_->items.insert(
      handler_->items.begin(),
      {{plain, Operation::EffectPrefabLoad, "iconEffect"},
       {plain, Operation::StateChange, "level"},
       {plain, Operation::StateChangeGroup, "flag"},
       {engine::Ref<SceneObject>(), Operation::StateChange, "level"},
       {engine::Ref<SceneObject>(body_->GetSceneObject()), Operation::None, "level"}});
  handler_->Init({{"iconEffect", "fx/a.prefab"}, {"level", "2"}, {"flag", "1"}});
  ASSERT_TRUE(EffectArrives("FxA"));
  EXPECT_EQ(Shown(body_), 2);
  EXPECT_EQ(Shown(flags_), 1);
  EXPECT_THAT(log_.Errors(), ::testing::ElementsAre(
                                 "Not found EffectContainer in DynmaicOperation City\\Plain  "));
  EXPECT_THAT(log_.Warnings(),
              ::testing::ElementsAre(
                  "DynmaicOperation change failed,not found state component in City\\Plain \n",
                  "DynmaicOperation change failed,not found StateGroupComp!\n"));

  // Disabling releases effect items only, with the same error for the one without container.
  log_.Clear();
  city_->SetActive(false);
  EXPECT_EQ(effect_->GetCloneObject(), nullptr);
  EXPECT_EQ(effect_->subPrefabPath, "");
  EXPECT_THAT(log_.Errors(), ::testing::ElementsAre(
                                 "Not found EffectContainer in DynmaicOperation City\\Plain  "));
  EXPECT_EQ(Shown(body_), 2);
}

// Disabling always lets the effects go; only with initOnEnabled does the first frame after the
// enable bring them back, from the last non-empty set.
TEST_F(DynmaicParamHandlerTest, DisableReleasesEffectsAndInitOnEnabledRestoresThemNextFrame) {
  struct Case {
    bool initOnEnabled;
    const char* effectAfterEnable;
  };
  for (const Case& c : {Case{false, ""}, Case{true, "FxB"}}) {
    SCOPED_TRACE(c.initOnEnabled ? "initOnEnabled" : "plain");
    handler_->initOnEnabled = c.initOnEnabled;
    handler_->cacheParamsDict.clear();
    handler_->Init({{"iconEffect", "fx/b.prefab"}, {"level", "1"}});
    handler_->Init({});  // an empty set applies nothing and keeps the copy
    ASSERT_TRUE(EffectArrives("FxB"));
    EXPECT_EQ(handler_->cacheParamsDict.size(), c.initOnEnabled ? 2u : 0u);

    city_->SetActive(false);
    EXPECT_EQ(effect_->GetCloneObject(), nullptr);
    EXPECT_EQ(effect_->subPrefabPath, "");
    EXPECT_FALSE(handler_->enableRevert);
    body_->ChangeState(0);  // the state parts are not released; a restore sets them again

    city_->SetActive(true);
    EXPECT_EQ(handler_->enableRevert, c.initOnEnabled);
    EXPECT_EQ(effect_->GetCloneObject(), nullptr) << "nothing before the frame step";
    StepFrames(1);
    EXPECT_FALSE(handler_->enableRevert);
    if (c.initOnEnabled) {
      EXPECT_TRUE(EffectArrives("FxB"));
      EXPECT_EQ(Shown(body_), 1);
    } else {
      StepFrames(3);
      EXPECT_EQ(ShownEffect(), "");
      EXPECT_EQ(Shown(body_), 0);
    }
    EXPECT_THAT(log_.Errors(), ::testing::IsEmpty());
  }
}

// An enable before the first start does not ask for a restore: Init has just applied the set.
TEST_F(DynmaicParamHandlerTest, AnEnableBeforeStartDoesNotRestore) {
  SceneObject* other = SceneObject::Create("Other");
  auto* handler = other->AddComponent<DynmaicParamHandler>();
  handler->initOnEnabled = true;
  EXPECT_FALSE(handler->isStarted);
  other->SetActive(false);
  other->SetActive(true);
  EXPECT_FALSE(handler->enableRevert);
  StepFrames(1);
  EXPECT_TRUE(handler->isStarted);
  other->SetActive(false);
  other->SetActive(true);
  EXPECT_TRUE(handler->enableRevert);
  engine::DestroyImmediate(other);
}

TEST_F(DynmaicParamHandlerTest, ScriptsSetItemsAndApplyASet) {
  lua::LuaState& state = LuaStateOf(Host());
  state.SetGlobal("city", city_);
  state.SetGlobal("body", body_->GetSceneObject());
  const lua::Value shown = Lua(R"(
    local handler = city:GetComponent('DynmaicParamHandler')
    local Op = DynmaicParamHandler.DynmaicOperation
    handler.items = {{target = body, operation = Op.StateChange, key = 'lv'},
                     {operation = Op.None}}
    handler.initOnEnabled = true
    handler:Init({lv = '2'})
    local items = handler.items
    return table.concat({#items, items[1].target.Name, items[1].operation, items[1].key,
                         tostring(items[2].target), items[2].operation, items[2].key,
                         handler.cacheParamsDict.lv, tostring(handler.isStarted),
                         tostring(handler.enableRevert), Op.EffectPrefabLoad,
                         Op.StateChangeGroup}, ',')
  )");
  EXPECT_EQ(shown.AsString(), "2,Body,2,lv,nil,0,,2,true,false,1,3");
  EXPECT_EQ(Shown(body_), 2);

  struct Refused {
    const char* items;
    const char* error;
  };
  for (const Refused& c : {
           Refused{"{{operation = 9}}",
                   "DynmaicParamHandler.items[1].operation: there is no operation 9"},
           Refused{"{{operation = -1}}",
                   "DynmaicParamHandler.items[1].operation: there is no operation -1"},
           Refused{"{{}, 'x'}", "DynmaicParamHandler.items[2]: string, not a table"},
           Refused{"{{target = city:GetComponent('DynmaicParamHandler')}}",
                   "DynmaicParamHandler.items[1].target: "},
       }) {
    SCOPED_TRACE(c.items);
    const lua::Value error = Lua(std::string("local ok, e = pcall(function() "
                                             "city:GetComponent('DynmaicParamHandler').items = ") +
                                 c.items + " end) return tostring(e)");
    EXPECT_THAT(error.AsString(), ::testing::HasSubstr(c.error));
    EXPECT_EQ(handler_->items.size(), 2u) << "the list stays as it was";
  }
  Lua("city = nil body = nil");
}

// A template's items point at the copy's own parts.
TEST_F(DynmaicParamHandlerTest, ATemplatesItemsTargetTheInstancesOwnParts) {
  engine::Ref<SceneObject> town;
  orvessa::ResourceMgr::Instance()->InstantiateAsync(
      "map/city.prefab",
      [&town](engine::Object* made) { town = dynamic_cast<SceneObject*>(made); });
  ASSERT_TRUE(StepUntilDone([&town] { return static_cast<bool>(town); }));
  auto* handler = town->GetComponent<DynmaicParamHandler>();
  ASSERT_NE(handler, nullptr);
  SceneObject* fx = town->GetTransform()->Find("Fx")->GetSceneObject();
  ASSERT_EQ(handler->items.size(), 1u);
  EXPECT_EQ(handler->items[0].target.Get(), fx);
  EXPECT_EQ(handler->items[0].operation, Operation::EffectPrefabLoad);
  EXPECT_TRUE(handler->initOnEnabled);
  handler->Init({{"iconEffect", "fx/a.prefab"}});
  auto* container = fx->GetComponent<EffectContainer>();
  EXPECT_EQ(container->subPrefabPath, "fx/a.prefab");
  EXPECT_TRUE(StepUntilDone([container] { return container->GetCloneObject() != nullptr; }));
  engine::DestroyImmediate(town.Get());
}

}  // namespace
}  // namespace orvessa_testing
