/*
 * Emits drifting clouds from two pools filled once. OnStart clones the templates, OnTick turns
 * elapsed real time into a number of emit steps, and EmitOne picks the pool by zoom level, the
 * entry by a running index and the place by chance, then lets the entry's Replay restart its
 * animations there. Because entries are reused in turn, a cloud still drifting is cut short when
 * its turn comes round: with 10 entries and one cloud a second, after 10 seconds. OnDestroy
 * destroys the clones.
 */
#include "overlays/CloudsEmitMgr.h"

#include <memory>
#include <optional>

#include "camera/KEGUIToolsCamera.h"
#include "overlays/LodCurves.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

// The farthest zoom level that draws from the near pool.
constexpr int kLastNearLevel = 4;
// The drift of a cloud, in units along its mover's x.
constexpr float kMinDistance = 5.0f;
constexpr float kMaxDistance = 7.0f;

}  // namespace

const engine::TypeInfo& CloudsEmitMgr::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CloudsEmitMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CloudsEmitMgr>(); });
    info.AddField(engine::MakeField("group1", &CloudsEmitMgr::group1))
        .AddField(engine::MakeField("group2", &CloudsEmitMgr::group2))
        .AddField(engine::MakeField("emiteBox", &CloudsEmitMgr::emiteBox))
        .AddField(engine::MakeField("emiteBoxOb", &CloudsEmitMgr::emiteBoxOb))
        .AddField(engine::MakeField("emiteMaxCount", &CloudsEmitMgr::emiteMaxCount))
        .AddField(engine::MakeField("emiteSpeed", &CloudsEmitMgr::emiteSpeed))
        .AddField(engine::MakeField("scaleRate", &CloudsEmitMgr::scaleRate))
        .AddField(engine::MakeField("unitRate", &CloudsEmitMgr::unitRate));
    return info;
  }();
  return type;
}

CloudsEmitMgr::CloudEntity::CloudEntity(engine::SceneObject* cloud)
    : mainOb(cloud),
      animFade(cloud ? cloud->GetComponent<Anim_NFade>() : nullptr),
      animMover(cloud ? cloud->GetComponent<Anim_NMove>() : nullptr),
      trans(cloud ? cloud->GetTransform() : nullptr) {}

void CloudsEmitMgr::CloudEntity::Replay(engine::Vector3 pos, float distance, float scale) {
  engine::SceneObject* cloud = mainOb.Get();
  engine::Transform* transform = trans.Get();
  Anim_NMove* mover = animMover.Get();
  Anim_NFade* fade = animFade.Get();
  // Templates carry both animations; a cloud without them cannot be replayed.
  if (!cloud || !transform || !mover || !fade) return;
  // Both animations stop before the cloud is scaled and placed, so that the last run does not
  // carry on at the new place.
  mover->StopAnim();
  fade->StopAnim();
  transform->SetLocalScale(engine::Vector3(scale, scale, scale));
  transform->SetPosition(pos);
  mover->EndPos.x = distance;
  cloud->SetActive(true);
  // The reset follows the placement, as the move has to start from the new position and not from
  // that of the last run.
  mover->ResetStartProp();
  mover->PlayAnim();
  fade->PlayAnim();
}

// Each reference is tested by itself, so a cloud that lacks one animation is still hidden and has
// its other one stopped.
void CloudsEmitMgr::CloudEntity::Stop() {
  if (engine::SceneObject* cloud = mainOb.Get()) cloud->SetActive(false);
  if (Anim_NMove* mover = animMover.Get()) mover->StopAnim();
  if (Anim_NFade* fade = animFade.Get()) fade->StopAnim();
}

void CloudsEmitMgr::FillPool(const std::vector<engine::Ref<engine::SceneObject>>& templates,
                             int32_t count, std::vector<std::shared_ptr<CloudEntity>>& pool) {
  for (int32_t i = 0; i < count; ++i) {
    // The last template of a longer list is never drawn; a list of one always gives it.
    const int32_t last = static_cast<int32_t>(templates.size()) - 1;
    if (last < 0) return;
    // Three templates give a `last` of 2 and so an index of 0 or 1.
    const int32_t index = engine::Random::Range(0, last);
    engine::SceneObject* original = templates[static_cast<size_t>(index)].Get();
    // A missing template still uses up its turn, so the pool can end with fewer than `count`
    // entries.
    if (!original) continue;
    engine::SceneObject* cloud = engine::Instantiate(original);
    cloud->SetActive(false);
    pool.push_back(std::make_shared<CloudEntity>(cloud));
  }
}

// Without a collider, or with its object switched off, `bounds` stays untouched and the callers go
// on with the emiteBox they have.
bool CloudsEmitMgr::BoxFromCollider(engine::Bounds& bounds) const {
  const engine::Collider* collider = emiteBoxOb.Get();
  if (!collider || !collider->GetSceneObject()->ActiveSelf()) return false;
  return collider->WorldBounds(bounds);
}

void CloudsEmitMgr::OnStart() {
  self = GetTransform();
  // Seeded from the UTC clock in 100-ns ticks, truncated to 32 bits, as at start-up.
  engine::Random::InitState(
      static_cast<int32_t>(static_cast<uint32_t>(engine::Clock::UtcNowTicks())));
  engine::Bounds bounds;
  if (BoxFromCollider(bounds)) emiteBox = bounds;
  // The pools are filled after the seeding, so the template picks already come from the new random
  // sequence.
  FillPool(group1, emiteMaxCount, cache1);
  FillPool(group2, emiteMaxCount, cache2);
}

void CloudsEmitMgr::OnTick() {
  const float now = engine::Time::RealtimeSinceStartup();
  // Zero means that no step has run yet: the first one comes at once instead of after emiteSpeed
  // seconds.
  if (lastEmiteTime == 0.0f) {
    lastEmiteTime = now;
    EmitOne();
    return;
  }
  const float elapsed = now - lastEmiteTime;
  // The first test also keeps a zero or negative interval out of the division below.
  if (emiteSpeed <= 0.0f || elapsed < emiteSpeed) return;
  // A long frame (or a time hidden) catches up with every cloud it missed.
  const auto missed = static_cast<int32_t>(elapsed / emiteSpeed);
  // Only whole intervals are added: with emiteSpeed 1 and 3.4 seconds elapsed, three clouds are
  // emitted and the remaining 0.4 seconds count towards the next, so the rate does not drift.
  lastEmiteTime += emiteSpeed * static_cast<float>(missed);
  for (int32_t i = 0; i < missed; ++i) EmitOne();
}

void CloudsEmitMgr::EmitOne() {
  const std::optional<float> value = LodCurves::Value(scaleRate, 0.0f, "CloudsEmitMgr.Emit");
  // Returns before the index moves, so a step that the curve turns down uses up no entry.
  if (!value || *value == 0.0f) return;
  const float v = *value;
  std::vector<std::shared_ptr<CloudEntity>>& pool =
      KEGUIToolsCamera::GetLod() <= kLastNearLevel ? cache1 : cache2;
  const int32_t index = lastIdx;
  ++lastIdx;
  if (lastIdx >= static_cast<int32_t>(cache1.size())) lastIdx = 0;
  engine::Bounds bounds;
  if (BoxFromCollider(bounds)) {
    // The bounds were just read from the collider, so the widening does not build up: an extent of
    // 20 at a curve value of 1.5 becomes 30 in every step. The height keeps its extent.
    bounds.extents.x *= v;
    bounds.extents.z *= v;
    emiteBox = bounds;
  }
  if (index < 0 || index >= static_cast<int32_t>(pool.size())) return;
  const engine::Vector3& e = emiteBox.extents;
  // Extents are half sizes, so an extent of 30 gives offsets from -30 to 30 about the centre.
  const float x = engine::Random::Range(-e.x, e.x);
  const float y = engine::Random::Range(-e.y, e.y);
  const float z = engine::Random::Range(-e.z, e.z);
  const float distance = engine::Random::Range(kMinDistance, kMaxDistance);
  pool[static_cast<size_t>(index)]->Replay(emiteBox.center + engine::Vector3(x, y, z), distance,
                                           v * unitRate);
}

void CloudsEmitMgr::ShowAll(bool visible) {
  GetSceneObject()->SetActive(visible);
  if (visible) return;
  for (const std::shared_ptr<CloudEntity>& cloud : cache2) cloud->Stop();
  for (const std::shared_ptr<CloudEntity>& cloud : cache1) cloud->Stop();
  // lastEmiteTime is kept, so the time spent hidden counts as elapsed in the next tick.
  lastIdx = 0;
}

void CloudsEmitMgr::OnDestroy() {
  for (const auto* pool : {&cache1, &cache2}) {
    for (const std::shared_ptr<CloudEntity>& cloud : *pool) {
      if (engine::SceneObject* object = cloud->mainOb.Get()) engine::Destroy(object);
    }
  }
}

}  // namespace orvessa
