#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SkillFactoryAccess.h"
#include "SkillSceneFixture.h"
#include "battle/ISkillFactory.h"
#include "battle/SkillBase.h"
#include "battle/SkillFactory.h"
#include "battle/SkillMgr.h"
#include "battle/SkillRangeBehaviour.h"
#include "battle/SkillResourcePool.h"
#include "core/lua/GameEventMgr.h"
#include "overlays/MapMarkSelect.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using orvessa::SkillBase;

constexpr const char* kPlayOverEvent = "EVT.Skill.PlayOver";

// The skill scene (SkillSceneFixture) driven through the manager's script entry points: the
// scripts know `Skill(t)`, a frame skill table with the usual keys filled in, and `Make(name)`
// objects by their names. The ring template carries its ring component.
class SkillFacadeTest : public skill_scene_test::SkillSceneFixture {
 protected:
  SkillFacadeTest() {
    orvessa::SkillResourcePool::Instance()->ClearAll();
    ringTemplate_ = Root()->GetTransform()->GetChild(1)->GetSceneObject();
    ringTemplate_->AddComponent<orvessa::MapMarkSelect>();
    Run(R"(
      function Skill(t)
        local skill = { skillType = 1, skillObjectType = 1, skillID = 3,
                        skillEffectParams = { Scale = 1 } }
        for k, v in pairs(t) do skill[k] = v end
        return skill
      end
    )");
  }
  ~SkillFacadeTest() override {
    if (Manager().GetSkillFactory()) Manager().GetSkillFactory()->Clear();
    orvessa::GameEventMgr::Clear();
    orvessa::SkillResourcePool::Instance()->ClearAll();
  }

  std::shared_ptr<SkillBase> Registered(int64_t uuid);
  // The uuids reported ended since the last call.
  std::vector<int64_t> TakeOvers() {
    std::vector<int64_t> uuids;
    const std::string prefix = std::string(kPlayOverEvent) + " ";
    for (const std::string& event : TakeEmitted()) {
      if (event.rfind(prefix, 0) == 0) uuids.push_back(std::stoll(event.substr(prefix.size())));
    }
    return uuids;
  }
  // The live (not destroy-pending) objects of the name under the skill root.
  std::vector<SceneObject*> UnderRoot(const std::string& name) {
    std::vector<SceneObject*> found;
    const engine::Transform* root = Root()->GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
      SceneObject* child = root->GetChild(i)->GetSceneObject();
      if (child->GetName() == name && !child->IsDestroyPending()) found.push_back(child);
    }
    return found;
  }
  // The ring copies beside the template (its parent is the skill root).
  std::vector<SceneObject*> Rings() { return UnderRoot("RingTemplate(Clone)"); }

  SceneObject* ringTemplate_ = nullptr;
};

std::shared_ptr<SkillBase> SkillFacadeTest::Registered(int64_t uuid) {
  const auto& factory = dynamic_cast<const orvessa::SkillFactory&>(*Manager().GetSkillFactory());
  const auto& dict = orvessa::SkillFactoryAccess::Dict(factory);
  const auto found = dict.find(uuid);
  return found == dict.end() ? nullptr : std::dynamic_pointer_cast<SkillBase>(found->second);
}

// Every event-raising creation form reaches the factory with its anchor; a zero position is
// moved to (0.01, 0.01, 0.01) so the skill still has one.
TEST_F(SkillFacadeTest, TheCreationFormsRaiseTheEventWithTheirAnchor) {
  Make("Carrier");
  struct Case {
    const char* script;
    int64_t uuid;
    Vector3 position;
    bool onCarrier;
  };
  const Case cases[] = {
      {"SkillMgr.CreateSkillByPosition(1, 3, 1, 1, {0, 0, 0})", 1, {0.01f, 0.01f, 0.01f}, false},
      {"SkillMgr.CreateSkillByPosition(2, 3, 1, 1, {2, 0, 5})", 2, {2, 0, 5}, false},
      {"SkillMgr.CreateSkillByCarrierObj(3, 3, 1, 1, Carrier)", 3, {}, true},
      {"SkillMgr.CreateSkillByLuaTable(Skill{ uuid = 4, position = {1, 0, 1} })",
       4,
       {1, 0, 1},
       false},
      {"SkillMgr.CreateSkillByEvent(Skill{ uuid = 5, position = {1, 0, 2} })", 5, {1, 0, 2}, false},
      {"SkillMgr.CreateSkillByEvent(6, 3, 2, 1, 0, 5, nil, {4, 0, 4})", 6, {4, 0, 4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Run(c.script);
    const std::shared_ptr<SkillBase> skill = Registered(c.uuid);
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->position.Equals(c.position));
    EXPECT_EQ(skill->carrierObj.Get() != nullptr, c.onCarrier);
  }
  EXPECT_EQ(Registered(6)->skillType, orvessa::EnumSkillType::Passive);
}

// CreateSkill goes straight to the factory, the first given anchor winning; with none nothing
// is made and nothing is logged.
TEST_F(SkillFacadeTest, CreateSkillTakesTheFirstAnchorAndIsSilentWithoutOne) {
  Make("Carrier");
  struct Case {
    const char* args;
    bool made;
    int64_t elemID;
    bool onCarrier;
    Vector3 position;
  };
  // uuid, skill id, skill type, object type, element id, carrier type (3 Troops, 5 None),
  // carrier, position
  const Case cases[] = {
      {"1, 3, 1, 1, 9, 3, Carrier, {2, 0, 2}", true, 9, false, {}},
      {"2, 3, 1, 1, 9, 5, Carrier, {2, 0, 2}", true, 0, true, {}},
      {"3, 3, 1, 1, 0, 3, nil, {2, 0, 2}", true, 0, false, {2, 0, 2}},
      {"4, 3, 1, 1, 0, 5, nil, {0, 0, 0}", false, 0, false, {}},
      {"5, 3, 1, 1, 9, 5, nil, {0, 0, 0}", false, 0, false, {}},
  };
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.args);
    log_.Clear();
    Run(std::string("SkillMgr.Instance:CreateSkill(") + c.args + ")");
    const std::shared_ptr<SkillBase> skill = Registered(i + 1);
    ASSERT_EQ(skill != nullptr, c.made);
    if (!c.made) {
      EXPECT_TRUE(log_.Lines().empty());
      continue;
    }
    EXPECT_EQ(skill->elemID, c.elemID);
    EXPECT_EQ(skill->carrierObj.Get() != nullptr, c.onCarrier);
    EXPECT_TRUE(skill->position.Equals(c.position));
  }
}

// An error raised while the creation event is handled reaches the script as a Lua error.
TEST_F(SkillFacadeTest, ErrorsOfTheCreationEventReachTheScript) {
  const char* const calls[] = {
      "SkillMgr.CreateSkillByLuaTable(Skill{ uuid = 0, position = {1, 0, 1} })",
      "SkillMgr.CreateSkillByEvent(Skill{ uuid = -4, position = {1, 0, 1} })",
  };
  for (const char* call : calls) {
    SCOPED_TRACE(call);
    EXPECT_NE(ErrorOf(call).find("Error: Create skill fail! the create uuid <= 0!"),
              std::string::npos);
  }
}

// Removal: Destroy raises the removal event for its uuid (0 is logged by the registry, -1
// removes every skill), DestroyAll and the factory clears remove everything; none of them tells
// the scripts. The do-nothing entry points leave every skill alone. A skill that ends by
// itself is reported before it leaves.
TEST_F(SkillFacadeTest, RemovalsTellNobodyButASkillEndingByItselfIsReported) {
  struct Case {
    const char* script;
    std::vector<int64_t> left;
    const char* logged;
  };
  const Case cases[] = {
      {"SkillMgr.Destroy(0)", {7, 8}, "Error: (RemoveFromDict) uuid is 0!"},
      {"SkillMgr.Destroy(7)", {8}, nullptr},
      {"SkillMgr.Destroy(-1)", {}, nullptr},
      {"SkillMgr.DestroyAll()", {}, nullptr},
      {"SkillMgr.Instance:DestroyAllSkill()", {}, nullptr},
      {"SkillMgr.Instance:DestroySkillFactory()", {}, nullptr},
      {"SkillMgr.DestroyAllParticle() SkillMgr.DestroyAllFrame() "
       "SkillMgr.SetActiveForAllParticel(false) SkillMgr.SetActiveForAllFrame(false) "
       "SkillMgr.SetActiveForParticleByPriority(false) SkillMgr.SetActiveForFrameByPriority(false)",
       {7, 8},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Run(R"(
      SkillMgr.CreateSkillByLuaTable(Skill{ uuid = 7, position = {1, 0, 1}, duration = -1 })
      SkillMgr.CreateSkillByLuaTable(Skill{ uuid = 8, position = {2, 0, 2}, duration = -1 })
    )");
    log_.Clear();
    Run(c.script);
    std::vector<int64_t> left;
    for (const int64_t uuid : {7, 8}) {
      if (Registered(uuid)) left.push_back(uuid);
    }
    EXPECT_EQ(left, c.left);
    if (c.logged) {
      EXPECT_TRUE(log_.Contains(c.logged));
    }
    StepFrames(2);
    EXPECT_EQ(UnderRoot("skill_7").size() + UnderRoot("skill_8").size(), c.left.size());
    EXPECT_TRUE(TakeOvers().empty());
    Manager().GetSkillFactory()->Clear();
    Step();
  }

  Run("SkillMgr.CreateSkillByPosition(9, 3, 1, 1, {1, 0, 1})");  // no duration: ends at once
  Step();
  EXPECT_EQ(TakeOvers(), std::vector<int64_t>{9});
  EXPECT_EQ(Registered(9), nullptr);
}

// A pooled particle template used first by a looping skill on a carrier, removed, then by a
// timed skill at a point: the second use stays at its point and ends after its play time
// (0.5 s template: 1.5 s), reported once.
TEST_F(SkillFacadeTest, AReusedTimedParticleEndsOnTimeWithoutFollowing) {
  ASSERT_TRUE(packed_);
  SceneObject* carrier = Make("Carrier");
  carrier->GetTransform()->SetPosition({3, 0, 3});
  Run(R"(SkillMgr.CreateSkillByLuaTable(Skill{ uuid = 1, skillObjectType = 2, resName = "flame",
                                              carrierObj = Carrier, duration = -1 }))");
  ASSERT_TRUE(StepFramesUntil([this] { return !UnderRoot("skill_particle_3").empty(); }, 20));
  SceneObject* instance = UnderRoot("skill_particle_3").front();
  StepFrames(5);
  Run("SkillMgr.Destroy(1)");
  ASSERT_FALSE(instance->ActiveSelf()) << "back in the pool";

  Run(R"(SkillMgr.CreateSkillByLuaTable(Skill{ uuid = 2, skillObjectType = 2, resName = "flame",
                                              position = {4, 0, 4} }))");
  ASSERT_TRUE(StepFramesUntil([instance] { return instance->ActiveSelf(); }, 20))
      << "the pooled instance is reused";
  const float start = engine::Time::TimeSeconds();
  carrier->GetTransform()->SetPosition({9, 0, 9});
  Step();
  EXPECT_TRUE(instance->GetTransform()->Position().Equals({4, 0, 4}));
  ASSERT_TRUE(StepFramesUntil([this] { return Registered(2) == nullptr; }, 200));
  EXPECT_NEAR(engine::Time::TimeSeconds() - start, 1.5f, 2 * kFrameDelta + 1e-3f);
  EXPECT_EQ(TakeOvers(), std::vector<int64_t>{2});
}

// Range indicators: the requests made before the template arrives share one load; each copy
// is placed, named, set up and handed to the script before it is shown. A battle slot outside
// any battle sits at the root's origin facing 0 or the caster facing; a world march's
// indicator takes a given position as fixed. Refused parameters destroy the copy uncalled.
TEST_F(SkillFacadeTest, RangeIndicatorsArePlacedSetUpAndHandedToTheScript) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    int64_t id;
    float range;
    int32_t unitType;
    float casterFacing;
    Vector3 position;
    bool made;
    float dire;
    float angle;
    int64_t followed;
  };
  const Case cases[] = {
      {"a slot outside battles", 2, 90, 4, 0, {}, true, -45, 90, 0},
      {"a slot with the caster facing", 3, 90, 4, 30, {}, true, -15, 90, 0},
      {"a world march at a fixed point", 40, 60, 1, 120, {3, 0, 4}, true, 60, 60, 0},
      {"a full ring", 5, 360, 4, 0, {}, true, 90, 360, 5},
      {"twice a full ring", 6, 720, 4, 0, {}, true, 270, 360, 6},
      {"a refused range", 7, 0, 4, 0, {}, false, 0, 0, 0},
  };
  Run(R"(
    handed = {}
    function Range(id, range, unitType, facing, position)
      SkillMgr.CreateSkillRange(id, range, 5, 1, 0, 0, 1, 4, unitType, facing, position,
                                function(copy) handed[id] = copy.ActiveSelf end)
    end
  )");
  for (const Case& c : cases) {
    lua_.GetGlobal("Range").AsFunction().Call(
        {lua::Value(c.id), lua::Value(c.range), lua::Value(c.unitType), lua::Value(c.casterFacing),
         Run("return {" + std::to_string(c.position.x) + ", " + std::to_string(c.position.y) +
             ", " + std::to_string(c.position.z) + "}")[0]});
  }
  EXPECT_EQ(Manager().skillRangeObj.Get(), nullptr) << "nothing loaded yet";
  ASSERT_TRUE(StepFramesUntil([this] { return Manager().skillRangeObj.Get() != nullptr; }, 20));
  EXPECT_EQ(UnderRoot("skillrangesrcobj").size(), 1u) << "one load for every request";

  const lua::LuaTable handed = lua_.GetGlobal("handed").AsTable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<SceneObject*> copies = UnderRoot("skillrange_" + std::to_string(c.id));
    const lua::Value activeWhenHanded = handed.Get(c.id);
    if (!c.made) {
      EXPECT_TRUE(copies.empty());
      EXPECT_TRUE(activeWhenHanded.IsNil()) << "the script is not called";
      continue;
    }
    ASSERT_EQ(copies.size(), 1u);
    SceneObject* copy = copies.front();
    EXPECT_FALSE(activeWhenHanded.AsBool()) << "handed over before it is shown";
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_TRUE(copy->GetTransform()->LocalPosition().Equals(c.position));
    EXPECT_TRUE(copy->GetTransform()->LocalScale().Equals({4, 1, 4})) << "scaled by the radius";
    const auto* indicator = copy->GetComponent<orvessa::SkillRangeBehaviour>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_FLOAT_EQ(indicator->dire, c.dire);
    EXPECT_FLOAT_EQ(indicator->angleDegree, c.angle);
    EXPECT_EQ(indicator->troopsId, c.followed);
  }

  // The source stays; a later request is served from it in the same call.
  Run("SkillMgr.CreateSkillRange(8, 90, 5, 1, 0, 0, 1, 4, 4, 0, {0, 0, 0})");
  EXPECT_EQ(UnderRoot("skillrange_8").size(), 1u);
  EXPECT_EQ(UnderRoot("skillrangesrcobj").size(), 1u);
}

// A full ring of a battle slot outside battles stays where it was put, and an indicator of
// duration 0 ends on its first frame.
TEST_F(SkillFacadeTest, SlotRingsStayPutAndAZeroDurationEndsAtOnce) {
  ASSERT_TRUE(packed_);
  Root()->GetTransform()->SetPosition({10, 0, 10});
  Run(R"(
    SkillMgr.CreateSkillRange(2, 360, 5, 1, 0, 0, 1, 4, 4, 0, {0, 0, 0})
    SkillMgr.CreateSkillRange(3, 90, 0, 1, 0, 0, 1, 4, 4, 0, {0, 0, 0})
  )");
  ASSERT_TRUE(StepFramesUntil([this] { return !UnderRoot("skillrange_2").empty(); }, 20));
  StepFrames(3);
  ASSERT_EQ(UnderRoot("skillrange_2").size(), 1u);
  EXPECT_TRUE(UnderRoot("skillrange_2").front()->GetTransform()->Position().Equals({10, 0, 10}));
  EXPECT_TRUE(UnderRoot("skillrange_3").empty());
}

// The object-select ring: one copy beside the template, placed at "pos" + "offset", following
// "followObject", animated with the table's values (base distance 63.5, drawing order one
// below the table's). A second ring removes the first at once, without its fade; closing fades
// the ring and destroys it once hidden.
TEST_F(SkillFacadeTest, TheSelectRingIsReplacedAtOnceAndFadesOnClose) {
  Make("Target");
  Run(R"(SkillMgr.PlayStaticObjSelectEffect({ cfgDiameter = 3, relation = 2, pos = {1, 0, 2},
        offset = {0, 1, 0}, sortingOrder = 10, offTimeLimit = 0.5, followObject = Target }))");
  ASSERT_EQ(Rings().size(), 1u);
  SceneObject* first = Rings().front();
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_TRUE(first->GetTransform()->Position().Equals({1, 1, 2}));
  auto* mark = first->GetComponent<orvessa::MapMarkSelect>();
  EXPECT_EQ(Manager().mapMarkSelect.Get(), mark);
  EXPECT_FLOAT_EQ(mark->cfgDiameter, 3.0f);
  EXPECT_FLOAT_EQ(mark->baseDist, 63.5f);
  EXPECT_EQ(mark->relation, 2);
  EXPECT_EQ(mark->sortingOrder, 9);
  EXPECT_FLOAT_EQ(mark->offTimeLimit, 0.5f);
  EXPECT_EQ(mark->followObj.Get(), SceneObject::Find("Target"));

  Run("SkillMgr.PlayStaticObjSelectEffect({})");
  ASSERT_EQ(Rings().size(), 1u);
  SceneObject* second = Rings().front();
  EXPECT_NE(second, first);
  EXPECT_FALSE(mark->bOff) << "the first went without its fade";
  auto* secondMark = second->GetComponent<orvessa::MapMarkSelect>();
  EXPECT_EQ(secondMark->sortingOrder, -1);
  EXPECT_EQ(secondMark->followObj.Get(), nullptr);
  EXPECT_FLOAT_EQ(secondMark->offTimeLimit, 0.0f);

  // Closing: the ring fades for its off time, then goes; a second close changes nothing.
  Run(R"(SkillMgr.PlayStaticObjSelectEffect({ offTimeLimit = 0.5 }))");
  SceneObject* third = Rings().front();
  Run("SkillMgr.CloseStaticObjSelectEffect() SkillMgr.CloseStaticObjSelectEffect()");
  EXPECT_TRUE(third->GetComponent<orvessa::MapMarkSelect>()->bOff);
  StepFrames(10);
  EXPECT_EQ(Rings().size(), 1u) << "still fading";
  StepFrames(30);
  EXPECT_TRUE(Rings().empty());
  EXPECT_EQ(Manager().mapMarkSelect.Get(), nullptr);
  Run("SkillMgr.CloseStaticObjSelectEffect()");
}

// Without a skill root there is no ring template: the request raises an error to the script.
TEST_F(SkillFacadeTest, ARingWithoutASkillRootRaisesToTheScript) {
  engine::DestroyImmediate(Root());
  EXPECT_NE(ErrorOf("SkillMgr.PlayStaticObjSelectEffect({})").find("no object-select ring"),
            std::string::npos);
  EXPECT_TRUE(log_.Contains("Error:Game Scene have not bod: 'SkillRoot'!"));
}

}  // namespace
