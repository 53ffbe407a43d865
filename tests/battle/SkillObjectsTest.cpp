// The frame and particle skill objects: where their scene objects come from, how they are named
// and parented, when they are ready, and where they go when destroyed.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SkillSceneFixture.h"
#include "battle/SkillBehaviour.h"
#include "battle/SkillFrame.h"
#include "battle/SkillParticle.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "resources/cache/PrefabPool.h"

namespace {

using orvessa::SkillBehaviour;
using orvessa::SkillFrame;
using orvessa::SkillParticle;

using SkillObjectsTest = skill_scene_test::SkillSceneFixture;

// A frame object clones the frame template under the root as "skill_<uuid>", with the
// behaviour and a renderer, and is ready before Create returns; it knows no uuid. Destroyed,
// it stops its behaviour and its clone goes.
TEST_F(SkillObjectsTest, AFrameObjectIsAClonedTemplateReadyAtOnce) {
  ASSERT_TRUE(packed_);
  SkillFrame frame(5, 9);
  std::vector<engine::SceneObject*> ready;
  frame.Create(5, 9, "fireball", [&ready](engine::SceneObject* obj) { ready.push_back(obj); });
  ASSERT_EQ(ready.size(), 1U);
  engine::SceneObject* obj = ready[0];
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(frame.GetObj(), obj);
  EXPECT_EQ(frame.GetUUID(), 0);
  EXPECT_EQ(obj->GetName(), "skill_5");
  EXPECT_EQ(obj->GetTransform()->GetParent(), Root()->GetTransform());
  EXPECT_EQ(obj->GetTransform()->LocalPosition(), engine::Vector3::Zero());
  EXPECT_EQ(obj->GetTransform()->LocalScale(), engine::Vector3::One());
  EXPECT_NE(obj->GetComponent<engine::SpriteRenderer>(), nullptr);
  SkillBehaviour* behaviour = frame.GetSkillBehaviour();
  ASSERT_NE(behaviour, nullptr);
  EXPECT_EQ(behaviour, obj->GetComponent<SkillBehaviour>());
  EXPECT_EQ(Manager().GetFrameSkillObj()->GetName(), "FrameTemplate") << "the template stays";

  engine::Ref<engine::SceneObject> kept(obj);
  frame.Destroy();
  EXPECT_EQ(frame.GetObj(), nullptr);
  EXPECT_EQ(frame.GetSkillBehaviour(), nullptr);
  Step();
  EXPECT_FALSE(kept);
}

// Without a root, or a root without a frame template, a frame object cannot be made: the
// caller gets an error (the scripts a Lua error; the root lookup logs its line); the ready
// callback is not called.
TEST_F(SkillObjectsTest, AFrameObjectWithoutTemplateRaises) {
  ASSERT_TRUE(packed_);
  Manager().m_frameSkillObj = nullptr;
  Root()->GetTransform()->GetChild(0)->SetParent(nullptr);
  Root()->GetTransform()->GetChild(0)->SetParent(nullptr);
  bool called = false;
  SkillFrame frame(5, 9);
  EXPECT_THROW(frame.Create(5, 9, "", [&called](engine::SceneObject*) { called = true; }),
               std::runtime_error);
  EXPECT_TRUE(log_.Contains("the skill root has no child 0"));

  engine::DestroyImmediate(Root());
  Manager().m_skillRoot = nullptr;
  EXPECT_THROW(frame.Create(5, 9, "", nullptr), std::runtime_error);
  EXPECT_TRUE(log_.Contains("Error:Game Scene have not bod: 'SkillRoot'!"));
  EXPECT_FALSE(called);
  EXPECT_EQ(frame.GetObj(), nullptr);

  // From the scripts the same failure is a Lua error.
  const std::vector<lua::Value> result = Run(R"(
    return pcall(function() SkillFrame.New(5, 9):Create(5, 9, '', nil) end)
  )");
  ASSERT_EQ(result.size(), 2U);
  EXPECT_FALSE(result[0].AsBool());
  EXPECT_NE(result[1].AsString().find("frame template"), std::string::npos);
}

// A particle object keeps its uuid only when both ids are above 0; its instance arrives in a
// later frame, parented under the root as "skill_particle_<skill id>" with the behaviour.
TEST_F(SkillObjectsTest, AParticleObjectIsReadyWhenItsInstanceArrives) {
  ASSERT_TRUE(packed_);
  struct Case {
    int64_t uuid;
    int64_t skillID;
    int64_t kept;
  };
  const Case cases[] = {{8, 7, 8}, {8, 0, 0}, {0, 7, 0}, {-3, 7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uuid << " " << c.skillID);
    auto particle = std::make_shared<SkillParticle>(c.uuid, c.skillID);
    EXPECT_EQ(particle->GetUUID(), c.kept);
    std::vector<engine::SceneObject*> ready;
    particle->Create(c.uuid, c.skillID, c.skillID == 7 ? "" : "se_7",
                     [&ready](engine::SceneObject* obj) { ready.push_back(obj); });
    EXPECT_TRUE(ready.empty()) << "a clone of a template arrives later";
    ASSERT_TRUE(StepFramesUntil([&ready] { return !ready.empty(); }, 100));
    ASSERT_EQ(ready.size(), 1U);
    engine::SceneObject* obj = ready[0];
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(particle->GetObj(), obj);
    EXPECT_EQ(obj->GetName(), "skill_particle_" + std::to_string(c.skillID));
    EXPECT_EQ(obj->GetTransform()->GetParent(), Root()->GetTransform());
    EXPECT_NE(particle->GetSkillBehaviour(), nullptr);
    particle->Destroy();
    EXPECT_EQ(particle->GetUUID(), 0);
    EXPECT_EQ(particle->GetObj(), nullptr);
  }
}

// A template that cannot be instantiated answers the ready callback with no object.
TEST_F(SkillObjectsTest, AParticleWithoutTemplateIsReadyWithNothing) {
  ASSERT_TRUE(packed_);
  auto particle = std::make_shared<SkillParticle>(8, 7);
  std::vector<engine::SceneObject*> ready;
  particle->Create(8, 7, "missing", [&ready](engine::SceneObject* obj) { ready.push_back(obj); });
  ASSERT_TRUE(StepFramesUntil([&ready] { return !ready.empty(); }, 300));
  EXPECT_EQ(ready, std::vector<engine::SceneObject*>{nullptr});
  EXPECT_EQ(particle->GetObj(), nullptr);
  EXPECT_EQ(particle->GetSkillBehaviour(), nullptr);
}

// An instance arriving after its object was destroyed, or after the object itself is gone, is
// handed back to the asset cache at once (a pooled one rests in its pool) and nobody is called.
TEST_F(SkillObjectsTest, AnInstanceArrivingTooLateGoesBackToTheCache) {
  ASSERT_TRUE(packed_);
  const std::string pool = "Prefabs/Effects/flame.prefab";
  for (const bool dropObject : {false, true}) {
    SCOPED_TRACE(dropObject ? "object dropped" : "object destroyed");
    orvessa::PrefabPool::ResetStatics();
    auto particle = std::make_shared<SkillParticle>(8, 7);
    bool called = false;
    particle->Create(8, 7, "flame", [&called](engine::SceneObject*) { called = true; });
    if (dropObject) {
      particle.reset();
    } else {
      particle->Destroy();
    }
    ASSERT_TRUE(
        StepFramesUntil([&pool] { return orvessa::PrefabPool::GetStackCount(pool) == 1; }, 100));
    EXPECT_FALSE(called);
    if (particle) {
      EXPECT_EQ(particle->GetObj(), nullptr);
    }
  }
}

// The skill objects and their behaviour are reachable from the scripts.
TEST_F(SkillObjectsTest, ScriptsMakeAndReadSkillObjects) {
  ASSERT_TRUE(packed_);
  Run(R"(
    frame = SkillFrame.New(4, 9)
    frame:Create(4, 9, '', function(obj) readyName = obj.Name end)
    behaviour = frame:GetSkillBehaviour()
    particle = SkillParticle.New(6, 7)
    particle:Create(6, 7, '', function(obj) particleName = obj.Name end)
  )");
  const std::vector<lua::Value> read = Run(R"(
    return readyName, frame:GetUUID(), behaviour.rate, behaviour.index, behaviour.sprites,
      particle:GetUUID()
  )");
  ASSERT_EQ(read.size(), 6U);
  EXPECT_EQ(read[0].AsString(), "skill_4");
  EXPECT_EQ(read[1].AsInteger(), 0);
  EXPECT_NEAR(read[2].AsNumber(), 0.1, 1e-6);
  EXPECT_EQ(read[3].AsInteger(), 0);
  EXPECT_TRUE(read[4].IsNil());
  EXPECT_EQ(read[5].AsInteger(), 6);
  ASSERT_TRUE(StepFramesUntil([this] { return !lua_.GetGlobal("particleName").IsNil(); }, 100));
  EXPECT_EQ(lua_.GetGlobal("particleName").AsString(), "skill_particle_7");
  Run("particle:Destroy() frame:Destroy()");
}

}  // namespace
