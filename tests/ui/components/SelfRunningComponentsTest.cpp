#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/engine/time/Time.h"
#include "ui/components/SelfDelayDisplay.h"
#include "ui/components/SelfFixRendQueue.h"
#include "ui/components/SelfOffsetInPlay.h"
#include "ui/components/SelfRotateComp.h"
#include "ui/components/SelfSortOrder.h"

namespace {

using engine::Material;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vector3;
using orvessa::SelfDelayDisplay;
using orvessa::SelfFixRendQueue;
using orvessa::SelfOffsetInPlay;
using orvessa::SelfRotateComp;
using orvessa::SelfSortOrder;

// How far apart two angles are on the circle, in [0, 180].
float CircleDistance(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

class SelfRunningComponentsTest : public orvessa_testing::ScriptFixture {
 protected:
  // Runs one frame whose real time since start-up is `seconds` (at least one frame ahead).
  void StepAtRealTime(double seconds) {
    const double now = engine::Time::RealtimeSinceStartupAsDouble();
    Clock().AdvanceMonotonic(seconds - now - kFrameDelta);
    Step();
  }

  static Material* NewMaterial(const std::string& name, int queue) {
    Material* material = Material::Create(engine::Shader::Find("Sprites/Default"));
    material->SetName(name);
    material->SetRenderQueue(queue);
    return material;
  }
};

// Stepped rotation follows the real clock: whole intervals since start-up times the speed,
// wrapped after the last whole step within a turn; game time (paused for the later cases) has
// no say. A speed beyond a full turn never wraps; a negative one mirrors its positive twin.
TEST_F(SelfRunningComponentsTest, SteppedRotationFollowsRealTimeAndWraps) {
  const struct {
    float interval;
    float speed;
    double realTime;  // the cases in the order of time
    float z;
  } cases[] = {
      {0.1f, 45.0f, 0.25, 90.0f},     // two steps
      {0.1f, 100.0f, 0.25, 200.0f},   // two steps of 100
      {0.1f, 400.0f, 0.25, 80.0f},    // 800: no whole step fits a turn, no wrap
      {0.1f, -45.0f, 0.25, 270.0f},   // -90
      {0.1f, -400.0f, 0.25, 280.0f},  // -800, mirrored, not stuck at 0
      {0.1f, 100.0f, 0.35, 0.0f},     // three steps of 100 wrap before 360
      {0.1f, 45.0f, 0.75, 315.0f},    // seven steps, the game paused
      {0.1f, 45.0f, 0.85, 0.0f},      // eight steps: a full turn
      {0.1f, 400.0f, 1.05, 40.0f},    // ten steps: 4000
      {0.5f, 45.0f, 1.2, 90.0f},      // two steps of half a second
  };
  std::vector<SceneObject*> objects;
  for (const auto& c : cases) {
    SceneObject* object = Make("Spinner");
    auto* rotate = object->AddComponent<SelfRotateComp>();
    rotate->rotateSpeed = Vector3(0.0f, 0.0f, c.speed);
    rotate->frameInterval = c.interval;
    objects.push_back(object);
  }
  double at = 0.0;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(testing::Message() << "interval " << c.interval << ", speed " << c.speed << ", at "
                                    << c.realTime << " s");
    if (c.realTime > 0.5) engine::Time::SetTimeScale(0.0f);
    if (c.realTime != at) StepAtRealTime(at = c.realTime);
    const float z = objects[i]->GetTransform()->LocalEulerAngles().z;
    EXPECT_LT(CircleDistance(z, c.z), 0.01f) << z;
  }
  engine::Time::SetTimeScale(1.0f);
}

// An axis whose speed is 0 keeps the angle it has; the stepped axis moves on its own.
TEST_F(SelfRunningComponentsTest, SteppedRotationLeavesAxesWithoutSpeed) {
  SceneObject* object = Make("Spinner");
  auto* rotate = object->AddComponent<SelfRotateComp>();
  rotate->rotateSpeed = Vector3(0.0f, 0.0f, 45.0f);
  rotate->frameInterval = 0.1f;
  object->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 30.0f, 0.0f));
  StepAtRealTime(0.25);
  const Vector3 euler = object->GetTransform()->LocalEulerAngles();
  EXPECT_LT(CircleDistance(euler.y, 30.0f), 0.01f) << euler.ToString();
  EXPECT_LT(CircleDistance(euler.z, 90.0f), 0.01f) << euler.ToString();
}

// Smooth rotation turns by speed times game time; with no speed at all the rotation is not
// written, so an angle set from elsewhere stays exactly as it is.
TEST_F(SelfRunningComponentsTest, SmoothRotationUsesGameTimeAndZeroSpeedTouchesNothing) {
  const struct {
    float speed;
    float timeScale;
    float z;  // turned in ten frames
  } cases[] = {
      {90.0f, 1.0f, 18.0f},
      {90.0f, 0.5f, 9.0f},
      {90.0f, 0.0f, 0.0f},
      {-90.0f, 1.0f, -18.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", scale " << c.timeScale);
    SceneObject* object = Make("Spinner");
    auto* rotate = object->AddComponent<SelfRotateComp>();
    rotate->rotateSpeed = Vector3(0.0f, 0.0f, c.speed);
    Step();  // its start, and a first turn at the full scale
    const float before = object->GetTransform()->LocalEulerAngles().z;
    engine::Time::SetTimeScale(c.timeScale);
    StepFrames(10);
    const float z = object->GetTransform()->LocalEulerAngles().z;
    EXPECT_LT(CircleDistance(z, before + c.z), 0.05f) << before << " -> " << z;
    engine::Time::SetTimeScale(1.0f);
    engine::DestroyImmediate(object);
  }

  SceneObject* still = Make("Still");
  still->AddComponent<SelfRotateComp>();
  still->GetTransform()->SetLocalEulerAngles(Vector3(10.0f, 20.0f, 30.0f));
  const engine::Quaternion set = still->GetTransform()->LocalRotation();
  StepFrames(20);
  const engine::Quaternion now = still->GetTransform()->LocalRotation();
  EXPECT_EQ(now.x, set.x);
  EXPECT_EQ(now.y, set.y);
  EXPECT_EQ(now.z, set.z);
  EXPECT_EQ(now.w, set.w);
}

// Enabling starts from (0, 0, 0); disabling clears the trail below the object and puts the
// angles back to (0, 0, 0).
TEST_F(SelfRunningComponentsTest, DisablingClearsTheTrailAndResetsTheAngles) {
  SceneObject* object = Make("Comet");
  auto* trail = Make("Tail", object)->AddComponent<engine::TrailRenderer>();
  object->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 70.0f));
  auto* rotate = object->AddComponent<SelfRotateComp>();
  EXPECT_LT(CircleDistance(object->GetTransform()->LocalEulerAngles().z, 0.0f), 0.01f);
  rotate->rotateSpeed = Vector3(0.0f, 0.0f, 90.0f);
  StepFrames(10);
  trail->AddPosition(Vector3(1.0f, 0.0f, 0.0f));
  trail->AddPosition(Vector3(2.0f, 0.0f, 0.0f));
  ASSERT_GT(CircleDistance(object->GetTransform()->LocalEulerAngles().z, 0.0f), 1.0f);

  rotate->SetEnabled(false);
  EXPECT_EQ(trail->GetPositionCount(), 0);
  EXPECT_LT(CircleDistance(object->GetTransform()->LocalEulerAngles().z, 0.0f), 0.01f);

  // Without a trail, disabling only resets the angles.
  SceneObject* plain = Make("Plain");
  auto* bare = plain->AddComponent<SelfRotateComp>();
  bare->rotateSpeed = Vector3(0.0f, 0.0f, 90.0f);
  StepFrames(5);
  bare->SetEnabled(false);
  EXPECT_LT(CircleDistance(plain->GetTransform()->LocalEulerAngles().z, 0.0f), 0.01f);
  EXPECT_TRUE(log_.Errors().empty());
}

// A reveal comes once its game time has come; a later StartDelay replaces a pending one; a
// disable drops the pending reveal, and the renderer stays hidden even after re-enabling.
TEST_F(SelfRunningComponentsTest, DelayedDisplayRevealsOnceAndDisableDropsIt) {
  SceneObject* object = Make("Badge");
  auto* renderer = object->AddComponent<SpriteRenderer>();
  auto* display = object->AddComponent<SelfDelayDisplay>();
  Step();

  display->StartDelay(renderer, 0.5f);
  EXPECT_FALSE(renderer->IsEnabled());
  StepFrames(24);  // 0.48 s
  EXPECT_FALSE(renderer->IsEnabled());
  StepFrames(2);
  EXPECT_TRUE(renderer->IsEnabled());
  EXPECT_EQ(display->startTime, 0.0f);

  display->StartDelay(renderer, 1.0f);
  StepFrames(10);
  display->StartDelay(renderer, 0.5f);  // replaces the reveal due in 0.8 s
  StepFrames(26);
  EXPECT_TRUE(renderer->IsEnabled());

  display->StartDelay(renderer, 0.2f);
  StepFrames(5);
  display->SetEnabled(false);
  EXPECT_EQ(display->startTime, 0.0f);
  display->SetEnabled(true);
  StepFrames(100);
  EXPECT_FALSE(renderer->IsEnabled());

  // No renderer: the delay runs out without effect.
  display->StartDelay(nullptr, 0.1f);
  StepFrames(10);
  EXPECT_EQ(display->startTime, 0.0f);
  EXPECT_TRUE(log_.Errors().empty());
}

// The queue fix runs once, a second of unscaled time after start (game time paused here), on
// each present target's own material: the source's queue plus the offset, or the offset
// itself without a source. SetSource re-arms it with its own delay.
TEST_F(SelfRunningComponentsTest, RenderQueuesAreFixedAfterTheirDelay) {
  Material* shared = NewMaterial("Glow", 2500);
  SceneObject* object = Make("Effect");
  auto* first = Make("A", object)->AddComponent<SpriteRenderer>();
  auto* second = Make("B", object)->AddComponent<SpriteRenderer>();
  first->SetSharedMaterial(shared);
  second->SetSharedMaterial(shared);
  auto* fix = object->AddComponent<SelfFixRendQueue>();
  fix->targets = {first, nullptr, second};
  fix->renderQueue = 3100;
  engine::Time::SetTimeScale(0.0f);
  Step();
  StepFrames(45);  // 0.9 s after start
  EXPECT_EQ(first->GetSharedMaterial()->GetRawRenderQueue(), 2500);
  StepFrames(10);
  EXPECT_EQ(first->GetSharedMaterial()->GetRawRenderQueue(), 3100);
  EXPECT_EQ(second->GetSharedMaterial()->GetRawRenderQueue(), 3100);
  EXPECT_NE(first->GetSharedMaterial().Get(), shared) << "each target gets its own material";
  EXPECT_EQ(shared->GetRawRenderQueue(), 2500);
  EXPECT_EQ(fix->updateTime, 0.0f);

  const struct {
    bool withSource;
    bool sourceHasMaterial;
    int offset;
    int queue;
  } cases[] = {
      {true, true, 2, 3002},
      {true, true, -5, 2995},
      {true, false, 7, 7},  // a source without a material counts as none
      {false, false, -1, -1},
  };
  SpriteRenderer* source = Make("Source")->AddComponent<SpriteRenderer>();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset);
    source->SetSharedMaterial(c.sourceHasMaterial ? NewMaterial("Base", 3000) : nullptr);
    fix->SetSource(c.withSource ? source : nullptr, c.offset, 0.3f);
    StepFrames(14);
    EXPECT_NE(first->GetSharedMaterial()->GetRawRenderQueue(), c.queue);
    StepFrames(2);
    EXPECT_EQ(first->GetSharedMaterial()->GetRawRenderQueue(), c.queue);
  }
  engine::Time::SetTimeScale(1.0f);
}

// Orders at start: an offset entry adds the source's order (10 + 2 = 12), a plain one is its
// own order, an offset entry without a source is skipped with a warning, an entry without a
// target is passed over. Refresh applies them again.
TEST_F(SelfRunningComponentsTest, SortingOrdersAddTheSourceOnlyForOffsets) {
  SceneObject* object = Make("Panel");
  auto* source = Make("Source", object)->AddComponent<SpriteRenderer>();
  source->SetSortingOrder(10);
  auto* offset = Make("Offset", object)->AddComponent<SpriteRenderer>();
  auto* plain = Make("Plain", object)->AddComponent<SpriteRenderer>();
  auto* sort = object->AddComponent<SelfSortOrder>();
  sort->source = source;
  sort->targets = {{offset, 2, true}, {nullptr, 4, true}, {plain, 5, false}};
  Step();
  EXPECT_EQ(offset->GetSortingOrder(), 12);
  EXPECT_EQ(plain->GetSortingOrder(), 5);
  EXPECT_TRUE(log_.Warnings().empty());

  source->SetSortingOrder(20);
  sort->Refresh();
  EXPECT_EQ(offset->GetSortingOrder(), 22);

  sort->source = nullptr;
  offset->SetSortingOrder(1);
  plain->SetSortingOrder(1);
  sort->Refresh();
  EXPECT_EQ(offset->GetSortingOrder(), 1) << "skipped";
  EXPECT_EQ(plain->GetSortingOrder(), 5) << "later entries still run";
  EXPECT_EQ(log_.CountContaining("Missing source render in SelfSortOrder.Refresh!\n"), 1);
}

// Every enable puts the object at the first noted position plus the offset; the offset never
// adds up, also when the object was moved in between.
TEST_F(SelfRunningComponentsTest, TheOffsetIsAppliedFromTheFirstPositionAtEachEnable) {
  SceneObject* object = Make("Marker");
  object->SetActive(false);
  object->GetTransform()->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
  auto* offset = object->AddComponent<SelfOffsetInPlay>();
  offset->posOffset = Vector3(10.0f, -1.0f, 0.5f);
  EXPECT_FALSE(offset->posInited);
  for (int enable = 1; enable <= 3; ++enable) {
    SCOPED_TRACE(enable);
    object->SetActive(true);
    EXPECT_TRUE(offset->posInited);
    EXPECT_TRUE(offset->startPos.Equals(Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_TRUE(object->GetTransform()->LocalPosition().Equals(Vector3(11.0f, 1.0f, 3.5f)));
    object->SetActive(false);
    object->GetTransform()->SetLocalPosition(Vector3(-4.0f, 0.0f, 0.0f));
  }
}

// The scripts reach the components in their fields and operations; a template sets them up,
// and a copy orders and fixes its own renderers.
TEST_F(SelfRunningComponentsTest, ScriptsAndTemplatesSetTheComponentsUp) {
  SceneObject* object = Make("Panel");
  auto* source = Make("Source", object)->AddComponent<SpriteRenderer>();
  source->SetSortingOrder(10);
  source->SetSharedMaterial(NewMaterial("Base", 3000));
  auto* target = Make("Target", object)->AddComponent<SpriteRenderer>();
  target->SetSharedMaterial(NewMaterial("Glow", 2000));
  Run(R"(
    local src = Source:GetComponent('SpriteRenderer')
    local tgt = Target:GetComponent('SpriteRenderer')
    local sort = SelfSortOrder.New(Panel)
    sort.source = src
    sort.targets = {{target = tgt, order = 2, isOffset = true}}
    sort:Refresh()
    entries = sort.targets
    local fix = SelfFixRendQueue.New(Panel)
    fix.targets = {tgt}
    fix:SetSource(src, 5, 0.1)
    fixCount = #fix.targets
    local display = SelfDelayDisplay.New(Panel)
    display:StartDelay(tgt, 1)
    hidden = not tgt.Enabled
    local rotate = SelfRotateComp.New(Panel)
    rotate.rotateSpeed = Vector3.New(0, 0, 45)
    rotate.frameInterval = 0.1
    local offset = SelfOffsetInPlay.New(Source)
    offset.posOffset = Vector3.New(0, 3, 0)
    offset.startPos = Vector3.New(1, 0, 0)
    offset.posInited = true
  )");
  EXPECT_EQ(target->GetSortingOrder(), 12);
  EXPECT_EQ(Global("entries").AsTable().Get(1).AsTable().TryGet<int64_t>("order", 0), 2);
  EXPECT_EQ(Global("fixCount").AsInteger(), 1);
  EXPECT_TRUE(Global("hidden").AsBool());
  // The component's start, in the next frame, arms the refresh again for a second later.
  StepFrames(45);
  EXPECT_EQ(target->GetSharedMaterial()->GetRawRenderQueue(), 2000);
  StepFrames(10);
  EXPECT_EQ(target->GetSharedMaterial()->GetRawRenderQueue(), 3005);
  EXPECT_NE(ErrorOf("SelfSortOrder.New(Panel).targets = {{target = Panel}}").find("targets"),
            std::string::npos)
      << "a target that is no renderer";
  auto* offset = engine::SceneObject::Find("Source")->GetComponent<SelfOffsetInPlay>();
  offset->SetEnabled(false);
  offset->SetEnabled(true);
  EXPECT_TRUE(offset->GetTransform()->LocalPosition().Equals(Vector3(1.0f, 3.0f, 0.0f)));

  SceneObject* loaded = engine::TemplateFormat::Load("panel", R"({"format": 1, "root": {
      "name": "Panel2", "components": [
        {"type": "SelfSortOrder", "fields": {
          "source": {"ref": "Back", "component": "SpriteRenderer"},
          "targets": [{"target": {"ref": "Front", "component": "SpriteRenderer"},
                       "order": 3, "isOffset": true}]}},
        {"type": "SelfFixRendQueue", "fields": {"renderQueue": 3300,
          "targets": [{"ref": "Front", "component": "SpriteRenderer"}]}},
        {"type": "SelfRotateComp", "fields": {"rotateSpeed": [0, 0, 30],
                                              "frameInterval": 0.25}},
        {"type": "SelfOffsetInPlay", "fields": {"posOffset": [0, 5, 0]}}],
      "children": [
        {"name": "Back", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 7}}]},
        {"name": "Front", "components": [{"type": "SpriteRenderer"}]}]}})",
                                                     {});
  ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  SceneObject* copy = engine::Instantiate(loaded);
  engine::DestroyImmediate(loaded);
  Step();
  auto* front =
      copy->GetTransform()->Find("Front")->GetSceneObject()->GetComponent<SpriteRenderer>();
  EXPECT_EQ(front->GetSortingOrder(), 10);
  EXPECT_EQ(copy->GetComponent<SelfFixRendQueue>()->targets.at(0).Get(), front);
  EXPECT_EQ(copy->GetComponent<SelfRotateComp>()->frameInterval, 0.25f);
  EXPECT_TRUE(copy->GetTransform()->LocalPosition().Equals(Vector3(0.0f, 5.0f, 0.0f)));
}

}  // namespace
