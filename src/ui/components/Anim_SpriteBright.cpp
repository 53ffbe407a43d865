/*
 * Plays a brightness change by tweening the local z of an agent object and copying that number
 * into a material. AddAnim puts z at StartValue and joins the tween to the sequence, OnAnim_Begin
 * turns isRunning on, OnTick then writes the brightness each frame, and OnAnim_Complete writes it
 * a last time and turns the flag off. OnWake supplies the agent, so it has to run before a play is
 * built.
 */
#include "ui/components/Anim_SpriteBright.h"

#include <algorithm>
#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "ui/components/PartTween.h"

namespace orvessa {

namespace {

float LocalZ(const engine::Transform& transform) {
  return transform.LocalPosition().z;
}

// Reads the whole position back first, so x and y keep their values.
void SetLocalZ(engine::Transform& transform, float z) {
  engine::Vector3 position = transform.LocalPosition();
  position.z = z;
  transform.SetLocalPosition(position);
}

}  // namespace

const engine::TypeInfo& Anim_SpriteBright::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_SpriteBright", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_SpriteBright>(); });
    info.AddField(engine::MakeField("StartValue", &Anim_SpriteBright::StartValue))
        .AddField(engine::MakeField("EndValue", &Anim_SpriteBright::EndValue))
        .AddField(engine::MakeField("targetSprite", &Anim_SpriteBright::targetSprite));
    return info;
  }();
  return type;
}

void Anim_SpriteBright::OnWake() {
  agentObject = GetSceneObject();
}

void Anim_SpriteBright::OnTick() {
  CheckInvokeTime();
  if (isRunning) UpdateBrightness();
}

void Anim_SpriteBright::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                                float duration, engine::tween::Ease ease) {
  if (engine::SceneObject* agent = agentObject.Get()) {
    engine::Transform* carrier = agent->GetTransform();
    SetLocalZ(*carrier, StartValue);
    JoinPartTween<float>(sequence, carrier, &LocalZ, &SetLocalZ, carrier, ease,
                         [&](auto get, auto set) {
                           return engine::tween::Tweens::To(get, set, EndValue, duration);
                         });
  }
  // A renderer on the target replaces targetSprite; when the target has none, the one set earlier
  // stays in use.
  if (auto* sprite = target->GetComponent<engine::SpriteRenderer>()) targetSprite = sprite;
  engine::SpriteRenderer* sprite = targetSprite.Get();
  // Only a warning: the tween is already joined, so the play still takes its time while
  // UpdateBrightness returns early.
  if (!sprite || !sprite->GetSharedMaterial()) {
    engine::Debug::LogWarning(Format(
        "Anim_SpriteBright on {0}: no sprite renderer with a material to brighten.", GetName()));
  }
}

void Anim_SpriteBright::OnAnim_Begin() {
  // A listener may destroy this component.
  const engine::Ref<Anim_SpriteBright> self(this);
  Anim_NBase::OnAnim_Begin();
  if (self) isRunning = true;
}

void Anim_SpriteBright::OnAnim_Complete() {
  const engine::Ref<Anim_SpriteBright> self(this);
  Anim_NBase::OnAnim_Complete();
  if (!self) return;
  // Must come before the flag drops, since OnTick writes nothing afterwards and the end value
  // could be missed.
  UpdateBrightness();
  isRunning = false;
}

void Anim_SpriteBright::UpdateBrightness() {
  engine::SpriteRenderer* sprite = targetSprite.Get();
  if (!sprite) return;
  engine::Material* material = sprite->GetSharedMaterial().Get();
  if (!material) return;
  const engine::SceneObject* agent = agentObject.Get();
  const float value = agent ? LocalZ(*agent->GetTransform()) : 1.0f;
  // A z of 0.5 gives 2.5; a z of 2 is clamped to 1 and gives 4, the same as having no agent.
  material->SetFloat("_Bright", 1.0f + 3.0f * std::clamp(value, 0.0f, 1.0f));
}

}  // namespace orvessa
