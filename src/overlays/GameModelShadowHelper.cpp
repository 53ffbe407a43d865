/*
 * Runs a dissolve by writing one float into a list of materials frame by frame. Waking collects
 * the renderers and their materials, SetDeadEffect starts a run, OnTick advances and ends it, and
 * ResetDeadEffect abandons it. The tick does nothing unless both deadEffect and hasMate are set,
 * and waking derives hasMate from the materials it found.
 */
#include "overlays/GameModelShadowHelper.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

// The shader value the dissolve writes: 0 whole, 1 gone.
constexpr const char* kDissolveThreshold = "_DissolveThreshold";

}  // namespace

const engine::TypeInfo& GameModelShadowHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("GameModelShadowHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<GameModelShadowHelper>(); });
    info.AddField(
            engine::MakeField("skinnedMeshRenderers", &GameModelShadowHelper::skinnedMeshRenderers))
        .AddField(engine::MakeField("dTime", &GameModelShadowHelper::dTime));
    return info;
  }();
  return type;
}

void GameModelShadowHelper::OnWake() {
  // Each renderer's own instance, so that dissolving this model leaves every other model that
  // shares the material whole.
  if (skinnedMeshRenderers.empty()) {
    for (engine::SkinnedMeshRenderer* renderer :
         GetSceneObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
      skinnedMeshRenderers.emplace_back(renderer);
    }
  }
  engine::SceneObject* lightObject = engine::SceneObject::Find("DirectionalLight");
  mLight = engine::Ref<engine::Light>(lightObject ? lightObject->GetComponent<engine::Light>()
                                                  : nullptr);
  // Emptied first, so waking again does not list a material twice.
  mMatList.clear();
  for (const engine::Ref<engine::SkinnedMeshRenderer>& ref : skinnedMeshRenderers) {
    engine::SkinnedMeshRenderer* renderer = ref.Get();
    // Renderers that are gone or have no material add nothing, so mMatList can be shorter than
    // skinnedMeshRenderers and the two do not match by index.
    if (!renderer) continue;
    if (engine::Material* material = renderer->GetMaterial()) mMatList.emplace_back(material);
  }
  hasMate = !mMatList.empty();
}

void GameModelShadowHelper::SetDeadEffect(bool bActive, EndCallback endCallback, float duration) {
  if (bActive != deadEffect) {
    deadEffect = bActive;
    if (!bActive) {
      bEndCallback = nullptr;
      return;
    }
    // NaN fails every ordered comparison, so testing for a negative value alone would let it
    // through.
    if (!std::isfinite(duration) || duration < 0.0f) {
      engine::Debug::LogWarning(
          "GameModelShadowHelper.SetDeadEffect: the duration is negative "
          "or no number; the dissolve ends on the next frame");
      duration = 0.0f;
    }
    dTime = duration;
    dTimer = 0.0f;
    dcv = 0.0f;
    SetThreshold(dcv);
  }
  bEndCallback = std::move(endCallback);
}

void GameModelShadowHelper::ResetDeadEffect() {
  // dTime and dTimer may keep old values: with the flag off, the next switch-on sets both again.
  deadEffect = false;
  bEndCallback = nullptr;
  dcv = 0.0f;
  SetThreshold(dcv);
}

void GameModelShadowHelper::OnTick() {
  if (!deadEffect || !hasMate) return;
  const float delta = engine::Time::DeltaTime();
  dTimer += delta;
  // With dTime 2 and frames of 0.5 s, dcv goes 0.25, 0.5, 0.75, and the fourth frame takes the end
  // path below. A run started with duration 0 goes straight to that path and never reaches the
  // division.
  if (dTimer < dTime) {
    dcv += delta / dTime;
    SetThreshold(dcv);
    return;
  }
  // Fully dissolved. The run is over before the callback runs, so a callback that starts a new
  // dissolve (or resets this one) keeps what it asked for.
  dcv = 1.0f;
  SetThreshold(dcv);
  deadEffect = false;
  dTime = 1.0f;
  EndCallback finished = std::move(bEndCallback);
  // A moved-from std::function has an unspecified state, so it is cleared explicitly.
  bEndCallback = nullptr;
  if (finished) finished();
}

void GameModelShadowHelper::SetThreshold(float value) {
  for (const engine::Ref<engine::Material>& ref : mMatList) {
    if (engine::Material* material = ref.Get()) material->SetFloat(kDissolveThreshold, value);
  }
}

}  // namespace orvessa
