#include "battle/SkillFactory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SkillFactoryAccess.h"
#include "SkillSceneFixture.h"
#include "battle/EffectCommon.h"
#include "battle/SkillActive.h"
#include "battle/SkillBase.h"
#include "battle/SkillEventArgs.h"
#include "battle/SkillHalo.h"
#include "battle/SkillMgr.h"
#include "battle/SkillPassive.h"
#include "battle/SkillResourcePool.h"
#include "core/lua/GameEventMgr.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"

namespace {

using orvessa::SkillBase;
using orvessa::SkillFactory;

constexpr const char* kOverEvent = "EVT.Skill.PlayOver";

// The skill scene (see SkillSceneFixture: skill root and templates, the manager, the asset
// cache with the particle templates "se_7" of 3 s and "flame" of 0.5 s) with the manager's
// factory reached by the scripts as `SkillMgr.Instance:GetSkillFactory()`. `Skill(t)` makes a
// skill table from `t` with a frame skill's usual keys filled in; `Create(t)` hands it to the
// factory.
class SkillFactoryTest : public skill_scene_test::SkillSceneFixture {
 protected:
  SkillFactoryTest() : root_(Root()), skills_(&Manager()) {
    orvessa::SkillResourcePool::Instance()->ClearAll();
    Run(R"(
      function Skill(t)
        local skill = { skillType = 1, skillObjectType = 1, skillID = 3,
                        skillEffectParams = { Scale = 1 } }
        for k, v in pairs(t) do skill[k] = v end
        return skill
      end
      function Create(t) SkillMgr.Instance:GetSkillFactory():Create(t) end
    )");
  }
  ~SkillFactoryTest() override {
    if (skills_) Factory().Clear();
    // The bus keeps the handlers of every factory made; they answer while it lives.
    orvessa::GameEventMgr::Clear();
    orvessa::SkillResourcePool::Instance()->ClearAll();
  }

  SkillFactory& Factory() { return dynamic_cast<SkillFactory&>(*skills_->GetSkillFactory()); }
  const std::map<int64_t, std::shared_ptr<orvessa::ISkill>>& Dict() {
    return orvessa::SkillFactoryAccess::Dict(Factory());
  }
  std::shared_ptr<SkillBase> Registered(int64_t uuid) {
    const auto found = Dict().find(uuid);
    return found == Dict().end() ? nullptr : std::dynamic_pointer_cast<SkillBase>(found->second);
  }
  // The uuids reported ended since the last call (other script events are dropped).
  std::vector<int64_t> TakeOvers() {
    std::vector<int64_t> uuids;
    const std::string prefix = std::string(kOverEvent) + " ";
    for (const std::string& event : TakeEmitted()) {
      if (event.rfind(prefix, 0) == 0) uuids.push_back(std::stoll(event.substr(prefix.size())));
    }
    return uuids;
  }
  // The live objects of the name under the skill root.
  int ChildrenNamed(const std::string& name) {
    int count = 0;
    for (int i = 0; i < root_->GetTransform()->ChildCount(); ++i) {
      if (root_->GetTransform()->GetChild(i)->GetSceneObject()->GetName() == name) ++count;
    }
    return count;
  }
  int FrameObjects(int64_t uuid) { return ChildrenNamed("skill_" + std::to_string(uuid)); }
  engine::SceneObject* FrameObject(int64_t uuid) {
    engine::Transform* found = root_->GetTransform()->Find("skill_" + std::to_string(uuid));
    return found ? found->GetSceneObject() : nullptr;
  }

  engine::SceneObject* root_ = nullptr;
  orvessa::SkillMgr* skills_ = nullptr;
};

// A table without a uuid above 0 (or no table) is refused with a raised error, whether the
// script calls the factory or the creation event carries the table; nothing is made.
TEST_F(SkillFactoryTest, ATableWithoutAUuidAboveZeroRaisesAndMakesNothing) {
  struct Case {
    const char* table;
    const char* error;
  };
  const Case cases[] = {
      {"nil", "Error: Create skill fail! the create data(luatable) is null!"},
      {"Skill{ uuid = 0, position = {1, 0, 1} }",
       "Error: Create skill fail! the create uuid <= 0!"},
      {"Skill{ uuid = -5, position = {1, 0, 1} }",
       "Error: Create skill fail! the create uuid <= 0!"},
      {"Skill{ position = {1, 0, 1} }", "Error: Create skill fail! the create uuid <= 0!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_NE(ErrorOf(std::string("Create(") + c.table + ")").find(c.error), std::string::npos);
    const lua::LuaTable table = Run(std::string("return ") + c.table).at(0).AsTable();
    try {
      orvessa::GameEventMgr::Call(orvessa::EnumGameEvent::SkillCreate,
                                  orvessa::SkillEventArgs(table));
      // An empty handle carries no table: the event then names a skill by its fields (uuid 0,
      // no anchor), which is logged, not raised.
      EXPECT_TRUE(table.IsEmpty()) << "no error reached the raiser";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
    EXPECT_TRUE(Dict().empty());
    EXPECT_EQ(root_->GetTransform()->ChildCount(), 2) << "only the templates";
  }
}

// The skill type picks the class; other types (0, the common effects' 4, none given) are logged
// and nothing is made, without an error reaching the script.
TEST_F(SkillFactoryTest, TheSkillTypePicksTheClassAndOtherTypesAreOnlyLogged) {
  struct Case {
    const char* skillType;
    bool (*isClass)(const orvessa::ISkill*);
  };
  const Case cases[] = {
      {"1",
       [](const orvessa::ISkill* s) {
         return dynamic_cast<const orvessa::SkillActive*>(s) != nullptr;
       }},
      {"2",
       [](const orvessa::ISkill* s) {
         return dynamic_cast<const orvessa::SkillPassive*>(s) != nullptr;
       }},
      {"3",
       [](const orvessa::ISkill* s) {
         return dynamic_cast<const orvessa::SkillHalo*>(s) != nullptr;
       }},
      {"0", nullptr},
      {"4", nullptr},
      {"nil", nullptr},
  };
  int64_t uuid = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skillType);
    log_.Clear();
    ++uuid;
    EXPECT_EQ(ErrorOf("local t = Skill{ uuid = " + std::to_string(uuid) +
                      ", position = {1, 0, 1}, duration = -1 } t.skillType = " + c.skillType +
                      " Create(t)"),
              "");
    const std::shared_ptr<SkillBase> skill = Registered(uuid);
    if (c.isClass) {
      ASSERT_NE(skill, nullptr);
      EXPECT_TRUE(c.isClass(skill.get()));
      EXPECT_FALSE(log_.Contains("Error: create skill fail!"));
    } else {
      EXPECT_EQ(skill, nullptr);
      EXPECT_EQ(FrameObjects(uuid), 0);
      EXPECT_EQ(log_.CountContaining("Error: create skill fail!"), 1);
    }
  }
}

// Without "skillEffectParams" the table cannot be read: an error reaches the script and nothing
// is made, not even a skill object.
TEST_F(SkillFactoryTest, ATableWithoutEffectParametersRaisesAndMakesNothing) {
  for (const char* params : {"nil", "5"}) {
    SCOPED_TRACE(params);
    const std::string error = ErrorOf(
        std::string("local t = Skill{ uuid = 7, position = {1, 0, 1} } t.skillEffectParams = ") +
        params + " Create(t)");
    EXPECT_NE(error.find("'skillEffectParams'"), std::string::npos) << error;
    EXPECT_TRUE(Dict().empty());
    EXPECT_EQ(root_->GetTransform()->ChildCount(), 2) << "only the templates";
  }
}

// Without a skill root no frame object can be made: the error reaches the script, through the
// creation event too, and nothing is registered.
TEST_F(SkillFactoryTest, AFrameSkillWithoutASkillRootRaisesAndRegistersNothing) {
  engine::DestroyImmediate(root_);
  root_ = nullptr;
  EXPECT_NE(ErrorOf("Create(Skill{ uuid = 7, position = {1, 0, 1}, duration = -1 })"), "");
  const lua::LuaTable table =
      Run("return Skill{ uuid = 8, position = {1, 0, 1}, duration = -1 }").at(0).AsTable();
  EXPECT_ANY_THROW(orvessa::GameEventMgr::Call(orvessa::EnumGameEvent::SkillCreate,
                                               orvessa::SkillEventArgs(table)));
  EXPECT_TRUE(Dict().empty());
  EXPECT_TRUE(TakeOvers().empty());
}

// "Scale" defaults to 0, which shows the effect at zero size; 1 leaves the object's own scale.
TEST_F(SkillFactoryTest, WithoutScaleTheEffectShowsAtZeroSizeAndScaleOneKeepsItsOwn) {
  struct Case {
    const char* effectParams;
    float scale;
  };
  const Case cases[] = {{"{}", 0.0f}, {"{ Scale = 1 }", 1.0f}, {"{ Scale = 2.5 }", 2.5f}};
  int64_t uuid = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effectParams);
    ++uuid;
    Run("Create(Skill{ uuid = " + std::to_string(uuid) +
        ", position = {1, 0, 2}, duration = -1, skillEffectParams = " + c.effectParams + " })");
    engine::SceneObject* frame = FrameObject(uuid);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->GetTransform()->LocalScale().Equals({c.scale, c.scale, c.scale}));
    EXPECT_NE(Registered(uuid), nullptr);
  }
}

// Without "skillObjectType" the instance is registered without a skill object: it never plays
// or ends, and only removal by uuid (or clearing) disposes of it.
TEST_F(SkillFactoryTest, WithoutAnObjectTypeTheInstanceIsRegisteredButNeverPlays) {
  Run("local t = Skill{ uuid = 7, position = {1, 0, 1} } t.skillObjectType = nil Create(t)");
  EXPECT_TRUE(log_.Contains("Error: create skill obj fail!"));
  const std::shared_ptr<SkillBase> skill = Registered(7);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->GetSkillObj(), nullptr);
  EXPECT_EQ(root_->GetTransform()->ChildCount(), 2);
  StepFrames(100);
  EXPECT_TRUE(TakeOvers().empty());
  EXPECT_NE(Registered(7), nullptr);

  log_.Clear();
  Run("SkillMgr.Instance:DestroySkill(7)");
  EXPECT_TRUE(Dict().empty());
  EXPECT_EQ(log_.Count(), 0u);
  EXPECT_TRUE(TakeOvers().empty());
}

// A second instance under a live uuid is refused: the first stays registered and playing, the
// second is destroyed at once (even a frame skill whose animation already started), and the
// error names the uuid and the second's skill id.
TEST_F(SkillFactoryTest, ADuplicateUuidKeepsTheFirstAndDestroysTheSecond) {
  for (const char* objectType : {"1", "2"}) {
    SCOPED_TRACE(objectType);
    Run("Create(Skill{ uuid = 7, position = {1, 0, 1}, duration = -1 })");
    const std::shared_ptr<SkillBase> first = Registered(7);
    ASSERT_NE(first, nullptr);
    log_.Clear();
    Run(std::string("Create(Skill{ uuid = 7, skillID = 9, skillObjectType = ") + objectType +
        ", position = {2, 0, 2}, duration = -1 })");
    EXPECT_TRUE(log_.Contains("Error: (AddToDict) has same uuid skill! uuid=7, skillID=9"));
    EXPECT_EQ(Registered(7), first);
    StepFrames(30);
    EXPECT_EQ(Registered(7), first);
    EXPECT_EQ(first->GetSkillID(), 3);
    EXPECT_EQ(FrameObjects(7), 1);
    EXPECT_TRUE(FrameObject(7)->GetTransform()->LocalPosition().Equals({1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(TakeOvers().empty());
    Factory().Clear();
    Step();
  }
}

// A frame skill with neither carrier, position nor element ends inside its own construction:
// the scripts hear of its end and the removal warning names its uuid, but it is destroyed, not
// registered, so the uuid stays free. On a live uuid the live instance is left alone.
TEST_F(SkillFactoryTest, AnAnchorlessFrameSkillEndsInItsConstructionAndIsNotRegistered) {
  for (const bool liveUuid : {false, true}) {
    SCOPED_TRACE(liveUuid);
    if (liveUuid) Run("Create(Skill{ uuid = 7, position = {1, 0, 1}, duration = -1 })");
    const std::shared_ptr<SkillBase> live = Registered(7);
    log_.Clear();
    EXPECT_EQ(ErrorOf("Create(Skill{ uuid = 7, skillID = 9, duration = -1 })"), "");
    EXPECT_EQ(TakeOvers(), std::vector<int64_t>{7});
    EXPECT_TRUE(log_.Contains("Skill: RemoveFromDict fail! dict don't have the shill! uuid:7"));
    EXPECT_TRUE(log_.Contains("Warning: Init 'SkillBehaviour' is fail!"));
    EXPECT_FALSE(log_.Contains("has same uuid skill"));
    Step();
    EXPECT_EQ(Registered(7), live);
    EXPECT_EQ(FrameObjects(7), liveUuid ? 1 : 0);
    StepFrames(30);
    EXPECT_TRUE(TakeOvers().empty()) << "the live instance still plays";

    if (!liveUuid) {
      log_.Clear();
      Run("Create(Skill{ uuid = 7, position = {1, 0, 1}, duration = -1 })");
      EXPECT_NE(Registered(7), nullptr);
      EXPECT_FALSE(log_.Contains("has same uuid skill"));
      Factory().Clear();
      Step();
    }
  }
}

// An element anchor whose element does not exist sits at (0.01, 0.01, 0.01); its facing is the
// preset one unless the preset is -1, which keeps the element's facing: -1 for a missing march,
// 0 for a missing monster and for a direction-only march (no lookup).
TEST_F(SkillFactoryTest, AnElementAnchorWithoutItsElementSitsAtTheMarkerPointFacingAsPreset) {
  struct Case {
    const char* carrierElemType;
    float beforehandDire;
    float dire;
  };
  const Case cases[] = {
      {"EnumSkillCarrierElemType.Troops", -1.0f, -1.0f},
      {"EnumSkillCarrierElemType.Troops", 0.0f, 0.0f},
      {"EnumSkillCarrierElemType.Troops", 30.0f, 30.0f},
      {"EnumSkillCarrierElemType.Monster", -1.0f, 0.0f},
      {"EnumSkillCarrierElemType.Normal", -1.0f, 0.0f},
  };
  int64_t uuid = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.carrierElemType) + " " + std::to_string(c.beforehandDire));
    ++uuid;
    Run("Create(Skill{ uuid = " + std::to_string(uuid) +
        ", elemID = 555, carrierElemType = " + c.carrierElemType +
        ", beforehandDire = " + std::to_string(c.beforehandDire) + ", duration = -1 })");
    const std::shared_ptr<SkillBase> skill = Registered(uuid);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->effectAttrParams->dire, c.dire);
    ASSERT_NE(FrameObject(uuid), nullptr);
    EXPECT_TRUE(FrameObject(uuid)->GetTransform()->LocalPosition().Equals({0.01f, 0.01f, 0.01f}));
  }
}

// The record forms anchor on the first source given: the element (id and a carrier type), the
// carrier object (followed), a non-zero position; with none nothing is made. A record of uuid
// and skill id alone shows at zero size, facing 0.
TEST_F(SkillFactoryTest, TheRecordFormsAnchorOnTheFirstSourceGiven) {
  Make("Carrier")->GetTransform()->SetLocalPosition({2.0f, 0.0f, 1.0f});
  struct Case {
    const char* call;
    bool made;
    engine::Vector3 position;
  };
  const Case cases[] = {
      {"Create(EffectAttrParams.New(U, 3), 1, 1, 5, EnumSkillCarrierElemType.Troops, Carrier, "
       "{4, 0, 4})",
       true,
       {0.01f, 0.01f, 0.01f}},
      {"Create(EffectAttrParams.New(U, 3), 1, 1, 5, EnumSkillCarrierElemType.None, Carrier, "
       "{4, 0, 4})",
       true,
       {2.0f, 0.0f, 1.0f}},
      {"Create(EffectAttrParams.New(U, 3), 1, 1, 5, EnumSkillCarrierElemType.None, nil, {4, 0, 4})",
       true,
       {4.0f, 0.0f, 4.0f}},
      {"Create(EffectAttrParams.New(U, 3), 1, 1, 0, EnumSkillCarrierElemType.Troops, nil, "
       "{0, 0, 0})",
       false,
       {}},
      {"CreateByElementID(U, 3, 2, 1, 5, EnumSkillCarrierElemType.Troops)",
       true,
       {0.01f, 0.01f, 0.01f}},
      {"CreateByCarrierObj(U, 3, 3, 1, Carrier)", true, {2.0f, 0.0f, 1.0f}},
      {"CreateByPosition(U, 3, 1, 1, {4, 0, 4})", true, {4.0f, 0.0f, 4.0f}},
      {"CreateByPosition(U, 3, 1, 1, {0, 0, 0})", false, {}},
  };
  int64_t uuid = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    ++uuid;
    log_.Clear();
    Run("U = " + std::to_string(uuid) + " SkillMgr.Instance:GetSkillFactory():" + c.call);
    const std::shared_ptr<SkillBase> skill = Registered(uuid);
    if (!c.made) {
      EXPECT_EQ(skill, nullptr);
      EXPECT_EQ(log_.CountContaining("Error: create skill fail!"), 1);
      continue;
    }
    ASSERT_NE(skill, nullptr);
    engine::SceneObject* frame = FrameObject(uuid);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->GetTransform()->LocalPosition().Equals(c.position));
    EXPECT_TRUE(frame->GetTransform()->LocalScale().Equals(engine::Vector3::Zero()));
    EXPECT_EQ(skill->effectAttrParams->beforehandDire, 0.0f);
    EXPECT_EQ(skill->effectAttrParams->dire, 0.0f);
  }
}

// A particle skill is registered while its template loads; when the instance arrives it is
// turned by its facing (direType 1: the facing, 2: the facing - 90, other values: no turn),
// placed and played for its template's time. A template that cannot be made ends
// the skill when the cache answers.
TEST_F(SkillFactoryTest, AParticleSkillIsRegisteredWhileItLoadsThenTurnedPlayedAndEnded) {
  ASSERT_TRUE(packed_);
  struct Case {
    int64_t skillID;
    int direType;
    float yaw;
  };
  const Case cases[] = {{7, 1, 30.0f}, {7, 2, 300.0f}, {7, 0, 0.0f}, {3, 1, 0.0f}};
  int64_t uuid = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skillID) + " " + std::to_string(c.direType));
    ++uuid;
    const std::string name = "skill_particle_" + std::to_string(c.skillID);
    Run("Create(Skill{ uuid = " + std::to_string(uuid) +
        ", skillID = " + std::to_string(c.skillID) +
        ", skillObjectType = 2, position = {1, 0, 1}, beforehandDire = 30,"
        " skillEffectParams = { Scale = 1, DireType = " +
        std::to_string(c.direType) + " } })");
    ASSERT_NE(Registered(uuid), nullptr);
    EXPECT_EQ(ChildrenNamed(name), 0) << "the template instance comes in a later frame";
    if (c.skillID == 7) {
      ASSERT_TRUE(StepFramesUntil([&] { return ChildrenNamed(name) == 1; }, 50));
      engine::Transform* particle = root_->GetTransform()->Find(name);
      EXPECT_NEAR(particle->EulerAngles().y, c.yaw, 1e-3f);
      EXPECT_TRUE(particle->LocalPosition().Equals({1.0f, 0.0f, 1.0f}));
      EXPECT_TRUE(TakeOvers().empty());
    }
    const float start = engine::Time::TimeSeconds();
    ASSERT_TRUE(StepFramesUntil([&] { return Registered(uuid) == nullptr; }, 300));
    EXPECT_EQ(TakeOvers(), std::vector<int64_t>{uuid});
    if (c.skillID == 7) {
      EXPECT_NEAR(engine::Time::TimeSeconds() - start, 4.0f, 0.1f) << "3 s of template plus 1";
    }
    Step();
    EXPECT_EQ(ChildrenNamed(name), 0);
  }
}

// The facade's removal by uuid acts on uuids above 0 only, tells the scripts nothing, and the
// factory warns about a uuid it does not hold.
TEST_F(SkillFactoryTest, DestroySkillByUuidActsAboveZeroOnlyWithoutTellingTheScripts) {
  Run("Create(Skill{ uuid = 7, position = {1, 0, 1}, duration = -1 })");
  Run("SkillMgr.Instance:GetSkillFactory():Create(-3, Skill{ position = {1, 0, 1}, duration = -1 "
      "})");
  ASSERT_EQ(Dict().size(), 2u);
  struct Case {
    int64_t uuid;
    const char* warning;
    size_t left;
  };
  const Case cases[] = {
      {0, nullptr, 2},
      {-3, nullptr, 2},  // the units' death effects may have negative uuids
      {99, "Skill: RemoveFromDict fail! dict don't have the shill! uuid:99", 2},
      {7, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uuid);
    log_.Clear();
    Run("SkillMgr.Instance:DestroySkill(" + std::to_string(c.uuid) + ")");
    EXPECT_EQ(Dict().size(), c.left);
    if (c.warning) {
      EXPECT_EQ(log_.Warnings(), std::vector<std::string>{c.warning});
    } else {
      EXPECT_EQ(log_.Count(), 0u);
    }
    EXPECT_TRUE(TakeOvers().empty());
  }
  Step();
  EXPECT_EQ(FrameObjects(7), 0);
  EXPECT_EQ(FrameObjects(-3), 1);
}

// The creation event makes a skill from its table or from its fields (an argument of another
// class is ignored); the destruction event removes the uuid its array starts with, clears
// everything for -1, and does nothing without a value. Neither tells the scripts.
TEST_F(SkillFactoryTest, TheBusCreatesFromItsArgumentAndDestroysByUuidOrAll) {
  using orvessa::EnumGameEvent;
  using orvessa::GameEventMgr;
  GameEventMgr::Call(EnumGameEvent::SkillCreate,
                     orvessa::SkillEventArgs(
                         7, 3, orvessa::EnumSkillType::Passive, orvessa::EnumSkillObjectType::Frame,
                         0, orvessa::EnumSkillCarrierElemType::None, nullptr, {1.0f, 0.0f, 1.0f}));
  const lua::LuaTable table =
      Run("return Skill{ uuid = 8, position = {2, 0, 2}, duration = -1 }").at(0).AsTable();
  GameEventMgr::Call(EnumGameEvent::SkillCreate, orvessa::SkillEventArgs(table));
  GameEventMgr::Call(EnumGameEvent::SkillCreate, orvessa::GEventArgs());
  ASSERT_EQ(Dict().size(), 2u);
  EXPECT_NE(dynamic_cast<orvessa::SkillPassive*>(Registered(7).get()), nullptr);
  EXPECT_EQ(Registered(8)->GetSkillConfigData().Get("duration").AsInteger(), -1);

  log_.Clear();
  GameEventMgr::Call(EnumGameEvent::SkillDestroy, orvessa::ObjectArray{});
  EXPECT_EQ(Dict().size(), 2u);
  GameEventMgr::Call(EnumGameEvent::SkillDestroy, orvessa::ObjectArray{int64_t{0}});
  EXPECT_TRUE(log_.Contains("Error: (RemoveFromDict) uuid is 0!"));
  GameEventMgr::Call(EnumGameEvent::SkillDestroy, orvessa::ObjectArray{int64_t{7}});
  EXPECT_EQ(Registered(7), nullptr);
  EXPECT_EQ(Dict().size(), 1u);
  GameEventMgr::Call(EnumGameEvent::SkillDestroy, orvessa::ObjectArray{int64_t{-1}});
  EXPECT_TRUE(Dict().empty());
  Step();
  EXPECT_EQ(FrameObjects(7) + FrameObjects(8), 0);
  EXPECT_TRUE(TakeOvers().empty());
}

// A skill that ends by itself is reported with its uuid and then removed. Ending removes only
// the instance that ended: one made outside the factory on a live uuid leaves the registered
// one playing, and a script that removes the uuid while hearing of the end leaves nothing to do.
TEST_F(SkillFactoryTest, EndingReportsTheUuidAndRemovesOnlyTheInstanceThatEnded) {
  Run("Create(Skill{ uuid = 7, position = {1, 0, 1} })");  // no duration: ends on the next frame
  ASSERT_NE(Registered(7), nullptr);
  Step();
  EXPECT_EQ(TakeOvers(), std::vector<int64_t>{7});
  EXPECT_EQ(Registered(7), nullptr);
  Step();
  EXPECT_EQ(FrameObjects(7), 0);

  Run("Create(Skill{ uuid = 7, position = {1, 0, 1}, duration = -1 })");
  const std::shared_ptr<SkillBase> live = Registered(7);
  Run(R"(outside = SkillActive.New(7, Skill{ position = {2, 0, 2} }))");
  StepFrames(2);
  EXPECT_EQ(TakeOvers(), std::vector<int64_t>{7});
  EXPECT_EQ(Registered(7), live);
  EXPECT_EQ(Run("return outside:GetUUID()").at(0).AsInteger(), 0) << "destroyed and cleared";
  StepFrames(2);
  EXPECT_EQ(FrameObjects(7), 1);
  Run("outside = nil");

  Run(R"(
    local record = Events.Emit
    Events.Emit = function(self, name, uuid)
      record(self, name, uuid)
      SkillMgr.Instance:DestroySkill(uuid)
    end
    Create(Skill{ uuid = 8, position = {1, 0, 1} })
  )");
  log_.Clear();
  Step();
  EXPECT_EQ(TakeOvers(), std::vector<int64_t>{8});
  EXPECT_EQ(Registered(8), nullptr);
  EXPECT_EQ(log_.Errors().size(), 0u);
  EXPECT_EQ(log_.Warnings().size(), 0u);
  EXPECT_EQ(Registered(7), live);
}

// The manager's common effects are registered under their record's uuid (negative ones too),
// each with its own copy of the record; without a record the error is logged.
TEST_F(SkillFactoryTest, CommonEffectsAreRegisteredUnderTheirRecordsUuid) {
  Run(R"(
    params = EffectAttrParams.New(-12, 0)
    params.scale = 0.5
    params.beforehandDire = -1
    SkillMgr.Instance:CreateCommonEffect(params, EnumSkillObjectType.Frame, nil, {3, 0, 3})
    params.scale = 4
  )");
  const std::shared_ptr<SkillBase> effect = Registered(-12);
  ASSERT_NE(effect, nullptr);
  EXPECT_NE(dynamic_cast<orvessa::EffectCommon*>(effect.get()), nullptr);
  EXPECT_EQ(effect->skillType, orvessa::EnumSkillType::None);
  EXPECT_EQ(effect->effectAttrParams->scale, 0.5f) << "the instance keeps its own copy";
  EXPECT_TRUE(effect->position.Equals({3.0f, 0.0f, 3.0f}));

  log_.Clear();
  Run("SkillMgr.Instance:CreateCommonEffect(nil, EnumSkillObjectType.Frame, nil, {3, 0, 3})");
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{"Error: create common effect fail!"});
  EXPECT_EQ(Dict().size(), 1u);
  Run("params = nil");
}

// A factory answers the bus only while it lives: once its manager is gone the events are
// handled by nobody, and nothing is touched.
TEST_F(SkillFactoryTest, TheBusHandlersOfAGoneFactoryDoNothing) {
  Run("Create(Skill{ uuid = 7, position = {1, 0, 1}, duration = -1 })");
  engine::DestroyImmediate(skills_->GetSceneObject());
  skills_ = nullptr;
  Run("collectgarbage()");  // the scripts held the factory while its result was uncollected
  StepFrames(1);
  EXPECT_EQ(FrameObjects(7), 0) << "the gone factory's instances took their objects along";
  EXPECT_TRUE(orvessa::GameEventMgr::Call(orvessa::EnumGameEvent::SkillDestroy,
                                          orvessa::ObjectArray{int64_t{-1}}));
  const lua::LuaTable table = Run("return Skill{ uuid = 8, position = {1, 0, 1} }").at(0).AsTable();
  orvessa::GameEventMgr::Call(orvessa::EnumGameEvent::SkillCreate, orvessa::SkillEventArgs(table));
  StepFrames(3);
  EXPECT_EQ(FrameObjects(8), 0);
  EXPECT_TRUE(TakeOvers().empty());
}

}  // namespace
