#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleMapGrid.h"
#include "battle/CEffect.h"
#include "battle/CIndependentParticleSystem.h"
#include "battle/ColliderAnimTrigger.h"
#include "battle/RealTimeParticle.h"
#include "marches/MapBiologyOperation.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/Animation.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaState.h"
#include "support/PlayerFixture.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using engine::Animation;
using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vector3;

constexpr float kPlacementTolerance = 1e-4f;
const Vector3 kFarAway{50.0f, 0.0f, 0.0f};

class EffectComponentsTest : public testing_support::PlayerFixture {
 protected:
  ~EffectComponentsTest() override { engine::Time::SetTimeScale(1.0f); }

  // An object with a 1 × 1 × 1 box collider at `position`; a march also has a creature mover.
  static SceneObject* Body(const std::string& name, const Vector3& position, bool march) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider>();
    if (march) object->AddComponent<orvessa::MapBiologyOperation>();
    return object;
  }

  // A trigger volume at the origin with a 1.5 s clip "Open" on its animation.
  Animation* Gate() {
    SceneObject* gate = SceneObject::Create("Gate");
    auto* box = gate->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(Vector3{2.0f, 2.0f, 2.0f});
    auto* animation = gate->AddComponent<Animation>();
    animation->SetClips({"Open"});
    animation->SetClipLength("Open", 1.5f);
    gate->AddComponent<orvessa::ColliderAnimTrigger>();
    StepFrames(2);
    return animation;
  }

  // An effect object with a particle system of its own and two below it, in that order.
  static std::vector<ParticleSystem*> EffectSystems(SceneObject* effect) {
    std::vector<ParticleSystem*> systems{effect->AddComponent<ParticleSystem>()};
    for (const char* name : {"Sparks", "Smoke"}) {
      SceneObject* child = SceneObject::Create(name);
      child->GetTransform()->SetParent(effect->GetTransform(), false);
      systems.push_back(child->AddComponent<ParticleSystem>());
    }
    for (ParticleSystem* system : systems) system->Stop();
    return systems;
  }
};

// The animation plays forward when the first march comes in, stays while one is left and
// plays backward from the clip's end only once the last one is gone, however it goes.
// Objects without a creature mover do not count.
TEST_F(EffectComponentsTest, TwoMarchesInATrigger) {
  struct Case {
    const char* name;
    std::function<void(SceneObject*)> leave;
  };
  const std::vector<Case> cases = {
      {"walks out", [](SceneObject* m) { m->GetTransform()->SetPosition(kFarAway); }},
      {"is destroyed", [](SceneObject* m) { engine::DestroyImmediate(m); }},
      {"is deactivated", [](SceneObject* m) { m->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Animation* animation = Gate();
    SceneObject* crate = Body("Crate", kFarAway, false);
    SceneObject* first = Body("First", kFarAway, true);
    SceneObject* second = Body("Second", kFarAway, true);
    const engine::Ref<SceneObject> secondLeft(second);
    StepFrames(2);

    crate->GetTransform()->SetPosition(Vector3{});
    StepFrames(2);
    EXPECT_FALSE(animation->IsPlaying());

    first->GetTransform()->SetPosition(Vector3{0.5f, 0.0f, 0.0f});
    StepFrames(2);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(animation->GetClipSpeed("Open"), 1.0f);
    // Halfway through its clip: a second forward play or an early backward one would show.
    animation->SetClipTime("Open", 0.7f);

    second->GetTransform()->SetPosition(Vector3{-0.5f, 0.0f, 0.0f});
    StepFrames(2);
    first->GetTransform()->SetPosition(kFarAway);
    StepFrames(2);
    EXPECT_FLOAT_EQ(animation->GetClipSpeed("Open"), 1.0f);
    EXPECT_FLOAT_EQ(animation->GetClipTime("Open"), 0.7f);

    c.leave(second);
    StepFrames(3);
    EXPECT_FLOAT_EQ(animation->GetClipSpeed("Open"), -1.0f);
    EXPECT_FLOAT_EQ(animation->GetClipTime("Open"), 1.5f);
    EXPECT_TRUE(animation->IsPlaying());

    engine::DestroyImmediate(animation->GetSceneObject());
    engine::DestroyImmediate(crate);
    engine::DestroyImmediate(first);
    if (secondLeft) engine::DestroyImmediate(secondLeft.Get());
    StepFrames(2);
  }
}

// Enabling rewinds to the first pose (time 0, backward); without an animation nothing plays.
TEST_F(EffectComponentsTest, EnablingATriggerRewindsIt) {
  Animation* animation = Gate();
  auto* trigger = animation->GetSceneObject()->GetComponent<orvessa::ColliderAnimTrigger>();
  EXPECT_EQ(trigger->_animation.Get(), animation);
  animation->SetClipTime("Open", 1.0f);
  trigger->SetEnabled(false);
  trigger->SetEnabled(true);
  EXPECT_FLOAT_EQ(animation->GetClipTime("Open"), 0.0f);
  EXPECT_FLOAT_EQ(animation->GetClipSpeed("Open"), -1.0f);

  // A trigger without an animation hears its march come and go and plays nothing.
  const Vector3 aside{20.0f, 0.0f, 0.0f};
  SceneObject* bare = SceneObject::Create("Bare");
  bare->GetTransform()->SetPosition(aside);
  bare->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  bare->AddComponent<orvessa::ColliderAnimTrigger>();
  SceneObject* march = Body("March", aside, true);
  StepFrames(3);
  march->GetTransform()->SetPosition(kFarAway);
  StepFrames(3);
  EXPECT_EQ(bare->GetComponent<Animation>(), nullptr);
  EXPECT_TRUE(log_.Contains("ColliderAnimTrigger exit Bare"));
}

// With playDuration 0 the effect plays until stopped; with 2 it stops itself 2 s of game time
// after it started: every particle system under it stops and clears, the last one found
// included, the object goes inactive and the stop event hears of it once.
TEST_F(EffectComponentsTest, AnEffectPlaysForItsDuration) {
  struct Case {
    float playDuration;
    int framesUntilStop;  // 0: never stops by itself
  };
  const Case cases[] = {{0.0f, 0}, {2.0f, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playDuration);
    SceneObject* object = SceneObject::Create("Blast");
    std::vector<ParticleSystem*> systems = EffectSystems(object);
    auto* effect = object->AddComponent<orvessa::CEffect>();
    effect->playDuration = c.playDuration;
    std::vector<double> stops;
    effect->onStopEvent = [&stops, effect](orvessa::CEffect& stopped) {
      EXPECT_EQ(&stopped, effect);
      stops.push_back(engine::Time::TimeAsDouble());
    };
    object->SetActive(false);
    const double start = engine::Time::TimeAsDouble();
    effect->Play();
    EXPECT_TRUE(object->ActiveInHierarchy());
    for (ParticleSystem* system : systems) EXPECT_TRUE(system->IsPlaying());

    StepFrames(150);
    if (c.framesUntilStop == 0) {
      EXPECT_TRUE(stops.empty());
      EXPECT_TRUE(object->ActiveInHierarchy());
      effect->Stop();
    } else {
      ASSERT_EQ(stops.size(), 1u);
      EXPECT_NEAR(stops[0], start + c.playDuration, kFrameDelta + 1e-6);
    }
    EXPECT_EQ(stops.size(), 1u);
    EXPECT_FALSE(object->ActiveInHierarchy());
    for (ParticleSystem* system : systems) {
      EXPECT_FALSE(system->IsPlaying());
      EXPECT_EQ(system->GetClearCount(), 1);
    }
    engine::DestroyImmediate(object);
  }
}

// Enabling plays when playInEnabled is set; ResetAll forgets the stop time and the deletion.
TEST_F(EffectComponentsTest, AnEffectPlaysOnEnableAndResets) {
  SceneObject* object = SceneObject::Create("Glow");
  std::vector<ParticleSystem*> systems = EffectSystems(object);
  auto* effect = object->AddComponent<orvessa::CEffect>();
  effect->playInEnabled = true;
  effect->playDuration = 0.1f;
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(systems.back()->IsPlaying());
  effect->needDeleted = true;
  effect->ResetAll();
  EXPECT_FALSE(effect->needDeleted);
  EXPECT_EQ(systems.front()->GetClearCount(), 1);
  StepFrames(20);
  EXPECT_TRUE(object->ActiveInHierarchy());
  engine::DestroyImmediate(object);
}

// A glide reaches its end over playDuration; a new glide replaces the running one; an unknown
// ease moves nothing.
TEST_F(EffectComponentsTest, AnEffectGlidesToAPoint) {
  SceneObject* object = SceneObject::Create("Bolt");
  auto* effect = object->AddComponent<orvessa::CEffect>();
  effect->playDuration = 0.1f;
  effect->TweenMoveTo(Vector3{5.0f, 0.0f, 0.0f}, 1);
  Step();
  effect->TweenMoveTo(Vector3{0.0f, 0.0f, 4.0f}, 1);
  StepFrames(10);
  const Vector3 end = object->GetTransform()->Position();
  EXPECT_NEAR(end.z, 4.0f, kPlacementTolerance);
  EXPECT_NEAR(end.x, 0.0f, kPlacementTolerance);

  log_.Clear();
  effect->TweenMoveTo(Vector3{9.0f, 9.0f, 9.0f}, 9999);
  StepFrames(10);
  EXPECT_TRUE(log_.Contains("unknown ease 9999"));
  EXPECT_NEAR(object->GetTransform()->Position().z, 4.0f, kPlacementTolerance);
  engine::DestroyImmediate(object);
}

TEST_F(EffectComponentsTest, IndependentParticlesRunOnRealTimeWhileEnabled) {
  SceneObject* object = SceneObject::Create("Aura");
  std::vector<ParticleSystem*> systems = EffectSystems(object);
  SceneObject* model = SceneObject::Create("Model");
  model->GetTransform()->SetParent(object->GetTransform(), false);
  auto* animator = model->AddComponent<engine::Animator>();
  auto* independent = object->AddComponent<orvessa::CIndependentParticleSystem>();
  for (bool enabled : {true, false, true}) {
    SCOPED_TRACE(enabled);
    independent->SetEnabled(enabled);
    for (ParticleSystem* system : systems) EXPECT_EQ(system->GetUseUnscaledTime(), enabled);
    EXPECT_EQ(animator->GetUpdateMode(), enabled ? engine::AnimatorUpdateMode::UnscaledTime
                                                 : engine::AnimatorUpdateMode::Normal);
  }
  engine::DestroyImmediate(object);
}

// Only while the time scale is below 0.000001 are the systems advanced, by real time, and set
// playing; at any other scale they are left to themselves.
TEST_F(EffectComponentsTest, RealTimeParticlesAdvanceOnlyWhileTimeStands) {
  struct Case {
    float timeScale;
    bool advances;
  };
  const Case cases[] = {{1.0f, false}, {0.5f, false}, {0.0f, true}, {0.0000005f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeScale);
    SceneObject* object = SceneObject::Create("Frozen");
    std::vector<ParticleSystem*> systems = EffectSystems(object);
    object->AddComponent<orvessa::RealTimeParticle>();
    engine::Time::SetTimeScale(c.timeScale);
    StepFrames(10);
    for (ParticleSystem* system : systems) {
      EXPECT_EQ(system->IsPlaying(), c.advances);
      EXPECT_NEAR(system->GetTime(), c.advances ? 10 * kFrameDelta : 0.0, 1e-4);
    }
    engine::Time::SetTimeScale(1.0f);
    engine::DestroyImmediate(object);
  }
}

// Positions: index c × length + r, x along the rows, z down the columns, centred on the root's
// world position; rows of one parity shifted by the offset value.
TEST_F(EffectComponentsTest, GridPositions) {
  using Offset = orvessa::BattleMapGrid::OffsetType;
  struct Case {
    const char* name;
    int width;
    int length;
    Offset offsetType;
    std::vector<Vector3> expected;  // before the root's position
  };
  const float h = 0.25f;
  const std::vector<Case> cases = {
      {"3 x 3",
       3,
       3,
       Offset::None,
       {{-0.5f, 0, 0.5f},
        {0, 0, 0.5f},
        {0.5f, 0, 0.5f},
        {-0.5f, 0, 0},
        {0, 0, 0},
        {0.5f, 0, 0},
        {-0.5f, 0, -0.5f},
        {0, 0, -0.5f},
        {0.5f, 0, -0.5f}}},
      {"width 2",
       2,
       3,
       Offset::None,
       {{-0.5f, 0, h}, {0, 0, h}, {0.5f, 0, h}, {-0.5f, 0, -h}, {0, 0, -h}, {0.5f, 0, -h}}},
      {"2 x 2, odd rows shifted",
       2,
       2,
       Offset::Odd,
       {{-h, 0, h}, {h, 0, h + 0.1f}, {-h, 0, -h}, {h, 0, -h + 0.1f}}},
      {"1 x 3, even rows shifted",
       1,
       3,
       Offset::Even,
       {{-0.5f, 0, 0.1f}, {0, 0, 0}, {0.5f, 0, 0.1f}}},
  };
  const Vector3 origin{10.0f, 1.0f, 20.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* object = SceneObject::Create("Grid");
    object->GetTransform()->SetPosition(origin);
    auto* grid = object->AddComponent<orvessa::BattleMapGrid>();
    grid->width = c.width;
    grid->length = c.length;
    grid->offsetType = c.offsetType;
    grid->offsetValue = 0.1f;
    grid->RefreshPoint();
    ASSERT_EQ(grid->vectors.size(), c.expected.size());
    EXPECT_TRUE(grid->points.empty());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      SCOPED_TRACE(i);
      const Vector3 expected = c.expected[i] + origin;
      EXPECT_NEAR(grid->vectors[i].x, expected.x, kPlacementTolerance);
      EXPECT_NEAR(grid->vectors[i].y, expected.y, kPlacementTolerance);
      EXPECT_NEAR(grid->vectors[i].z, expected.z, kPlacementTolerance);
    }
    engine::DestroyImmediate(object);
  }
}

// As objects: the first width × length children stay, renamed by index, further ones go at
// once, missing ones are added; the points follow the index and sit at the local positions.
TEST_F(EffectComponentsTest, GridObjects) {
  struct Case {
    int childrenBefore;
  };
  for (const Case& c : {Case{12}, Case{4}, Case{0}}) {
    SCOPED_TRACE(c.childrenBefore);
    SceneObject* object = SceneObject::Create("Grid");
    SceneObject* root = SceneObject::Create("Root");
    root->GetTransform()->SetPosition(Vector3{100.0f, 0.0f, 0.0f});
    std::vector<SceneObject*> before;
    for (int i = 0; i < c.childrenBefore; ++i) {
      before.push_back(SceneObject::Create("old" + std::to_string(i)));
      before.back()->GetTransform()->SetParent(root->GetTransform(), false);
    }
    auto* grid = object->AddComponent<orvessa::BattleMapGrid>();
    grid->root = root->GetTransform();
    grid->needCreateObj = true;
    grid->vectors = {Vector3{}};
    grid->RefreshPoint();
    engine::Transform* rootTransform = root->GetTransform();
    ASSERT_EQ(rootTransform->ChildCount(), 9);
    ASSERT_EQ(grid->points.size(), 9u);
    EXPECT_TRUE(grid->vectors.empty());
    for (int i = 0; i < 9; ++i) {
      SCOPED_TRACE(i);
      engine::Transform* point = grid->points[static_cast<size_t>(i)].Get();
      EXPECT_EQ(point, rootTransform->GetChild(i));
      EXPECT_EQ(point->GetSceneObject()->GetName(), std::to_string(i));
      if (i < c.childrenBefore) {
        EXPECT_EQ(point->GetSceneObject(), before[static_cast<size_t>(i)]);
      }
      const Vector3 local = point->LocalPosition();
      const int column = i % 3;
      const int row = i / 3;
      EXPECT_NEAR(local.x, 0.5f * static_cast<float>(column) - 0.5f, kPlacementTolerance);
      EXPECT_NEAR(local.z, 0.5f - 0.5f * static_cast<float>(row), kPlacementTolerance);
    }
    // The children in their order become the points again after they were shuffled.
    rootTransform->GetChild(8)->SetSiblingIndex(0);
    grid->ReorderChildren();
    EXPECT_EQ(grid->points[0]->GetSceneObject()->GetName(), "8");

    log_.Clear();
    grid->width = -1;
    grid->RefreshPoint();
    EXPECT_TRUE(log_.Contains("make no grid"));
    EXPECT_EQ(rootTransform->ChildCount(), 9);
    engine::DestroyImmediate(object);
    engine::DestroyImmediate(root);
  }
}

// The scripts set the fields and call the members; the stop event is a script function that
// gets the effect.
TEST_F(EffectComponentsTest, ScriptsDriveGridsAndEffects) {
  lua::LuaState lua;
  testing_support::GameScriptScope scripts(lua, true);
  SceneObject* object = SceneObject::Create("Scripted");
  lua.SetGlobal("grid", lua::Value(object->AddComponent<orvessa::BattleMapGrid>()));
  lua.SetGlobal("effect", lua::Value(object->AddComponent<orvessa::CEffect>()));
  testing_support::RunChunk(lua, R"(
    grid.width = 2
    grid.offsetType = BattleMapGrid.OffsetType.Odd
    grid.offsetValue = 1
    grid:RefreshPoint()
    count = #grid.vectors
    shifted = grid.vectors[2].z
    stoppedWith = nil
    effect.onStopEvent = function(e) stoppedWith = e end
    effect.playDuration = 0.04
    effect:Play()
  )");
  EXPECT_EQ(lua.GetGlobal("count").AsInteger(), 6);
  EXPECT_NEAR(lua.GetGlobal("shifted").AsNumber(), 1.25, kPlacementTolerance);
  StepFrames(3);
  EXPECT_TRUE(testing_support::RunChunk(lua, "return stoppedWith == effect")[0].AsBool());
  EXPECT_FALSE(object->ActiveInHierarchy());
  lua.SetGlobal("grid", lua::Value());
  lua.SetGlobal("effect", lua::Value());
  engine::DestroyImmediate(object);
}

}  // namespace
