// The skill behaviour on real skill objects: frame steps, timed ends, loops, placement and the
// reset of a pooled instance's state.
#include "battle/SkillBehaviour.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SkillSceneFixture.h"
#include "battle/SkillFrame.h"
#include "battle/SkillParticle.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/time/Time.h"
#include "resources/cache/PrefabPool.h"

namespace {

using orvessa::EffectAttrParams;
using orvessa::EnumSkillObjectType;
using orvessa::SkillBehaviour;
using skill_scene_test::TestSkill;

class SkillBehaviourTest : public skill_scene_test::SkillSceneFixture {
 protected:
  // Parameters of skill 7 under the uuid, placed without any offset or scale change.
  static EffectAttrParams Params(int64_t uuid) {
    EffectAttrParams params;
    params.uuid = uuid;
    params.skillID = 7;
    params.scale = 1.0f;
    params.beforehandDire = -1.0f;
    params.isGlobalBattleSkillOffset = false;
    return params;
  }
  // The same with the configuration table `config` ("" for none).
  EffectAttrParams ParamsWith(int64_t uuid, const std::string& config) {
    EffectAttrParams params = Params(uuid);
    if (!config.empty()) params.cfgData = Table(config);
    return params;
  }

  // A frame skill whose object is made and ready.
  std::shared_ptr<TestSkill> FrameSkill(const EffectAttrParams& params) {
    auto skill = std::make_shared<TestSkill>(params, EnumSkillObjectType::Frame);
    skill->obj = std::make_shared<orvessa::SkillFrame>(params.uuid, params.skillID);
    skill->obj->Create(params.uuid, params.skillID, params.resName, nullptr);
    return skill;
  }
  // A particle skill whose instance of `resName` ("" for skill 7's own) has arrived.
  std::shared_ptr<TestSkill> ParticleSkill(const EffectAttrParams& params) {
    auto skill = std::make_shared<TestSkill>(params, EnumSkillObjectType::Particle);
    skill->obj = std::make_shared<orvessa::SkillParticle>(params.uuid, params.skillID);
    bool ready = false;
    skill->obj->Create(params.uuid, params.skillID, params.resName,
                       [&ready](engine::SceneObject*) { ready = true; });
    EXPECT_TRUE(StepFramesUntil([&ready] { return ready; }, 100));
    EXPECT_NE(skill->obj->GetObj(), nullptr);
    return skill;
  }
  static SkillBehaviour* Behaviour(TestSkill& skill) { return skill.obj->GetSkillBehaviour(); }
  static bool Start(TestSkill& skill, const engine::Vector3& position,
                    orvessa::LoaderResult::SharedSprites sprites,
                    engine::SceneObject* carrier = nullptr) {
    SkillBehaviour* behaviour = Behaviour(skill);
    if (behaviour == nullptr) return false;
    behaviour->Init(&skill, &skill.Params(), position, std::move(sprites), carrier);
    return behaviour->StartSkill();
  }
  static engine::Vector3 LocalPosition(TestSkill& skill) {
    return skill.obj->GetObj()->GetTransform()->LocalPosition();
  }
};

std::string Shown(const SkillBehaviour& behaviour) {
  const engine::Sprite* sprite = behaviour.sr ? behaviour.sr->GetSprite().Get() : nullptr;
  return sprite ? sprite->GetName() : "none";
}

// Ten frames, not looping: frame 0 shows at start, frames 1 to 9 follow at steps of at least
// 0.1 s, and the instance ends once, on the tenth step, about 1 s in (each step lands on the
// first frame past its 0.1 s); its object goes.
TEST_F(SkillBehaviourTest, TenFramesShowInOrderAndEndAboutOneSecondIn) {
  ASSERT_TRUE(packed_);
  auto skill = FrameSkill(Params(11));
  ASSERT_TRUE(Start(*skill, {1, 0, 1}, MakeSprites(10)));
  SkillBehaviour* behaviour = Behaviour(*skill);
  const float start = engine::Time::TimeSeconds();
  std::vector<std::string> shown = {Shown(*behaviour)};
  std::vector<float> changedAt;
  while (skill->overs == 0 && engine::Time::TimeSeconds() - start < 3.0f) {
    Step();
    if (skill->overs == 0 && Shown(*behaviour) != shown.back()) {
      shown.push_back(Shown(*behaviour));
      changedAt.push_back(engine::Time::TimeSeconds());
    }
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"}));
  for (size_t i = 1; i < changedAt.size(); ++i) {
    EXPECT_GE(changedAt[i] - changedAt[i - 1], 0.1f - 1e-4f) << "step " << i;
  }
  ASSERT_EQ(skill->overs, 1);
  // Each of the ten steps waits for the first frame at or past 0.1 s.
  EXPECT_GE(skill->overAt - start, 1.0f - 1e-3f);
  EXPECT_LE(skill->overAt - start, 1.0f + 10 * kFrameDelta + 1e-3f);
  EXPECT_EQ(TakeEmitted(), std::vector<std::string>{"EVT.Skill.PlayOver 11"});
  StepFrames(30);
  EXPECT_EQ(skill->overs, 1);
  EXPECT_EQ(skill->obj->GetObj(), nullptr);
}

// A "duration" of -1 loops: frames cycle back to the first, and an object without frames keeps
// playing; neither ever ends by itself.
TEST_F(SkillBehaviourTest, ALoopingDurationNeverEnds) {
  ASSERT_TRUE(packed_);
  auto frames = FrameSkill(ParamsWith(12, "{duration = -1}"));
  ASSERT_TRUE(Start(*frames, {1, 0, 1}, MakeSprites(3)));
  auto particle = ParticleSkill(ParamsWith(13, "{duration = -1}"));
  ASSERT_TRUE(Start(*particle, {2, 0, 2}, nullptr));
  int wraps = 0;
  std::string last = Shown(*Behaviour(*frames));
  for (int i = 0; i < 500; ++i) {
    Step();
    const std::string now = Shown(*Behaviour(*frames));
    if (now == "f0" && last == "f2") ++wraps;
    last = now;
  }
  EXPECT_GE(wraps, 10) << "ten seconds of 0.3 s cycles";
  EXPECT_EQ(frames->overs, 0);
  EXPECT_EQ(particle->overs, 0);
  EXPECT_TRUE(TakeEmitted().empty());
}

// Objects without frames end on the first frame at which their play time of game time has
// passed: the configured duration, else the particle's computed play time (skill 7's template
// lasts 3 s: 4 s); a frame skill whose sheet did not load ends at once without a duration.
TEST_F(SkillBehaviourTest, ObjectsWithoutFramesEndWhenTheirPlayTimeHasPassed) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* config;
    EnumSkillObjectType type;
    float expected;
  };
  const Case cases[] = {
      {"{duration = 2.5}", EnumSkillObjectType::Particle, 2.5f},
      {"{}", EnumSkillObjectType::Particle, 4.0f},
      {"", EnumSkillObjectType::Particle, 4.0f},
      {"{duration = 0.5}", EnumSkillObjectType::Frame, 0.5f},
      {"", EnumSkillObjectType::Frame, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.config) + (c.type == EnumSkillObjectType::Frame ? " frame" : ""));
    const EffectAttrParams params = ParamsWith(20, c.config);
    auto skill = c.type == EnumSkillObjectType::Frame ? FrameSkill(params) : ParticleSkill(params);
    ASSERT_TRUE(Start(*skill, {1, 0, 1}, nullptr));
    const float start = engine::Time::TimeSeconds();
    ASSERT_TRUE(StepFramesUntil([&skill] { return skill->overs > 0; }, 400));
    const float elapsed = skill->overAt - start;
    EXPECT_GE(elapsed, c.expected - 1e-3f);
    EXPECT_LT(elapsed, c.expected + kFrameDelta + 1e-3f) << "the first frame past the time";
    EXPECT_EQ(skill->overs, 1);
    TakeEmitted();
  }
}

// Placement: the offset turns with the facing (preset facing first, then the record's; 360 and
// more reduced); a sideways offset moves the start the same but sets what a followed carrier
// is tracked with; the global battle offset is added at Init only, and lost once following.
TEST_F(SkillBehaviourTest, TheOffsetTurnsWithTheFacingAndAFollowedCarrierIsTracked) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* name;
    engine::Vector3 offset;
    float dire;
    float beforehandDire;
    bool globalOffset;
    bool follow;
    engine::Vector3 atStart;
    engine::Vector3 followed;  // carrier at (10, 0, 0) after the start
  };
  const engine::Vector3 anchor(5, 0, 5);
  const Case cases[] = {
      {"facing 90", {0, 0, 2}, 90, -1, false, false, {7, 0, 5}, {7, 0, 5}},
      {"preset 0 over the record's 90", {0, 0, 2}, 90, 0, false, false, {5, 0, 7}, {5, 0, 7}},
      {"facing 450 is 90", {0, 0, 2}, 450, -1, false, false, {7, 0, 5}, {7, 0, 5}},
      {"sideways at facing 90", {1, 0, 2}, 90, -1, false, false, {7, 0, 5}, {7, 0, 5}},
      {"following", {0, 0, 2}, 90, -1, false, true, {7, 0, 5}, {12, 0, 0}},
      {"following sideways", {1, 0, 2}, 90, -1, false, true, {7, 0, 5}, {10, 0, 1}},
      {"global offset at a point", {0, 0, 0}, 0, -1, true, false, {5, 2, 5}, {5, 2, 5}},
      {"global offset lost when following", {0, 0, 0}, 0, -1, true, true, {5, 2, 5}, {10, 0, 0}},
  };
  orvessa::SkillMgr::GlobalBattleSkillOffset = {0, 2, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* carrier = engine::SceneObject::Create("Carrier");
    carrier->GetTransform()->SetParent(Root()->GetTransform(), false);
    carrier->GetTransform()->SetLocalPosition(anchor);
    EffectAttrParams params = ParamsWith(30, "{duration = -1}");
    params.offset = c.offset;
    params.dire = c.dire;
    params.beforehandDire = c.beforehandDire;
    params.isGlobalBattleSkillOffset = c.globalOffset;
    auto skill = ParticleSkill(params);
    ASSERT_TRUE(Start(*skill, c.follow ? engine::Vector3::Zero() : anchor, nullptr,
                      c.follow ? carrier : nullptr));
    EXPECT_EQ(LocalPosition(*skill), c.atStart);
    carrier->GetTransform()->SetLocalPosition({10, 0, 0});
    Step();
    EXPECT_EQ(LocalPosition(*skill), c.followed);
    skill->Destroy();
  }
}

// Scale: 1 leaves the object's scale and its particle systems alone; any other value scales
// the object on all three axes (0: zero size) with hierarchy scaling; the variable-size flag
// asks for hierarchy scaling at scale 1 too.
TEST_F(SkillBehaviourTest, ScaleAndVariableSizeSwitchToHierarchyScaling) {
  ASSERT_TRUE(packed_);
  using Mode = engine::ParticleSystemScalingMode;
  struct Case {
    float scale;
    bool variableSize;
    engine::Vector3 localScale;
    Mode mode;
  };
  const Case cases[] = {
      {1.0f, false, {1, 1, 1}, Mode::Local},
      {0.0f, false, {0, 0, 0}, Mode::Hierarchy},
      {2.5f, false, {2.5f, 2.5f, 2.5f}, Mode::Hierarchy},
      {1.0f, true, {1, 1, 1}, Mode::Hierarchy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << (c.variableSize ? " variable" : ""));
    EffectAttrParams params = Params(40);
    params.scale = c.scale;
    params.bVariableSize = c.variableSize;
    auto skill = ParticleSkill(params);
    ASSERT_TRUE(Start(*skill, {1, 0, 1}, nullptr));
    engine::SceneObject* obj = skill->obj->GetObj();
    EXPECT_EQ(obj->GetTransform()->LocalScale(), c.localScale);
    EXPECT_EQ(obj->GetComponent<engine::ParticleSystem>()->GetScalingMode(), c.mode);
    skill->Destroy();
  }
}

// Frame sprites tilt 45 degrees about x and, with a facing type, turn by 90 - facing about z;
// particles turn by facing + rotation - 90 about y only for a rotation above 0.
TEST_F(SkillBehaviourTest, FramesTiltAndParticlesTurnByTheirRotation) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* name;
    EnumSkillObjectType type;
    int32_t direType;
    float rotation;
    engine::Quaternion expected;
  };
  const Case cases[] = {
      {"frame", EnumSkillObjectType::Frame, 0, 0, engine::Quaternion::Euler(45, 0, 0)},
      {"frame turned", EnumSkillObjectType::Frame, 1, 0,
       engine::Quaternion::Euler(45, 0, 0) * engine::Quaternion::Euler(0, 0, 60)},
      {"particle", EnumSkillObjectType::Particle, 1, 0, engine::Quaternion::Identity()},
      {"particle rotated", EnumSkillObjectType::Particle, 0, 20,
       engine::Quaternion::Euler(0, -40, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EffectAttrParams params = Params(50);
    params.dire = 30;
    params.direType = c.direType;
    params.rotation = c.rotation;
    auto skill = c.type == EnumSkillObjectType::Frame ? FrameSkill(params) : ParticleSkill(params);
    ASSERT_TRUE(Start(*skill, {1, 0, 1}, MakeSprites(2)));
    const engine::Quaternion rotation = skill->obj->GetObj()->GetTransform()->LocalRotation();
    EXPECT_NEAR(engine::Quaternion::Angle(rotation, c.expected), 0.0f, 0.05f);
    skill->Destroy();
  }
}

// Init refuses a missing instance or record and an instance of no object type; a frame skill
// without sprites is refused but, once started, ends as a timed object; an empty sheet shows
// nothing and does not fail. Start without an instance fails.
TEST_F(SkillBehaviourTest, InitAndStartRefuseWhatTheyCannotPlay) {
  ASSERT_TRUE(packed_);
  auto frames = FrameSkill(ParamsWith(60, "{duration = 0.2}"));
  SkillBehaviour* behaviour = Behaviour(*frames);
  ASSERT_NE(behaviour, nullptr);

  EXPECT_FALSE(behaviour->Init(nullptr, &frames->Params(), {1, 0, 1}, MakeSprites(2), nullptr));
  EXPECT_TRUE(log_.Contains("Error: Init skill fail! m_skill is null"));
  EXPECT_FALSE(behaviour->StartSkill());
  EXPECT_TRUE(log_.Contains("Error: Start skill fail!"));
  EXPECT_FALSE(behaviour->Init(frames.get(), nullptr, {1, 0, 1}, MakeSprites(2), nullptr));

  TestSkill none(Params(61), EnumSkillObjectType::None);
  EXPECT_FALSE(behaviour->Init(&none, &none.Params(), {1, 0, 1}, nullptr, nullptr));
  EXPECT_TRUE(
      log_.Contains("Error: you want init 'SkillBehaviour' but the 'EnumSkillObjectType' is None"));

  log_.Clear();
  EXPECT_FALSE(behaviour->Init(frames.get(), &frames->Params(), {1, 0, 1}, nullptr, nullptr));
  EXPECT_TRUE(
      log_.Contains("Error: frame skill 'SpriteRenderer' or list 'sprites' is null! "
                    "SpriteRenderer=skill_60, sprites=null"));
  ASSERT_TRUE(behaviour->StartSkill());
  ASSERT_TRUE(StepFramesUntil([&frames] { return frames->overs > 0; }, 50));

  auto empty = FrameSkill(ParamsWith(62, "{duration = 0.2}"));
  EXPECT_TRUE(Start(*empty, {1, 0, 1}, MakeSprites(0)));
  EXPECT_EQ(Shown(*Behaviour(*empty)), "none");
  ASSERT_TRUE(StepFramesUntil([&empty] { return empty->overs > 0; }, 50));
}

// Switching the object off stops play: the instance is forgotten and never ended.
TEST_F(SkillBehaviourTest, DisablingTheObjectStopsPlay) {
  ASSERT_TRUE(packed_);
  auto skill = ParticleSkill(ParamsWith(70, "{duration = 0.3}"));
  ASSERT_TRUE(Start(*skill, {1, 0, 1}, nullptr));
  skill->obj->GetObj()->SetActive(false);
  skill->obj->GetObj()->SetActive(true);
  StepFrames(50);
  EXPECT_EQ(skill->overs, 0);
}

// A pooled particle instance comes back with its behaviour's earlier state; Init and StartSkill
// start it afresh: a looping, carrier-following first use leaves a timed second use at its own
// point, ending after its play time (0.5 s template: 1.5 s).
TEST_F(SkillBehaviourTest, AReusedPooledTimedParticleDoesNotLoopOrFollow) {
  ASSERT_TRUE(packed_);
  engine::SceneObject* carrier = engine::SceneObject::Create("Carrier");
  carrier->GetTransform()->SetParent(Root()->GetTransform(), false);
  carrier->GetTransform()->SetLocalPosition({3, 0, 3});
  EffectAttrParams looping = ParamsWith(80, "{duration = -1}");
  looping.resName = "flame";
  looping.offset = {1, 0, 2};
  looping.dire = 90;
  auto first = ParticleSkill(looping);
  ASSERT_TRUE(Start(*first, engine::Vector3::Zero(), nullptr, carrier));
  StepFrames(5);
  engine::SceneObject* instance = first->obj->GetObj();
  first->Destroy();
  ASSERT_FALSE(instance->ActiveSelf()) << "back in the pool";

  EffectAttrParams timed = ParamsWith(81, "{}");
  timed.resName = "flame";
  auto second = ParticleSkill(timed);
  ASSERT_EQ(second->obj->GetObj(), instance) << "the pooled instance is reused";
  ASSERT_TRUE(Start(*second, {4, 0, 4}, nullptr));
  const float start = engine::Time::TimeSeconds();
  carrier->GetTransform()->SetLocalPosition({9, 0, 9});
  Step();
  EXPECT_EQ(LocalPosition(*second), engine::Vector3(4, 0, 4));
  ASSERT_TRUE(StepFramesUntil([&second] { return second->overs > 0; }, 200));
  EXPECT_NEAR(second->overAt - start, 1.5f, kFrameDelta + 1e-3f);
  EXPECT_EQ(first->overs, 0);
}

}  // namespace
