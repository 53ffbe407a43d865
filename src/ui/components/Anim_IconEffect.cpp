/*
 * Throws an icon outwards from its parent's origin in a random direction. DoAnim draws new values
 * through Init, resets the pose, then starts a scale tween and a move tween that run side by side
 * for the same time. If a fade is wanted, DoFade is called by name after its own delay, and its
 * completion deactivates the object through SetUnActive. The fade's timing is independent of the
 * move's.
 */
#include "ui/components/Anim_IconEffect.h"

#include <cmath>
#include <memory>

#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

namespace {

// The value of pi the direction is turned to radians with.
constexpr float kScatterPi = 3.14159f;

}  // namespace

const engine::TypeInfo& Anim_IconEffect::StaticType() {
  static const engine::TypeInfo type = [] {
    using Icon = Anim_IconEffect;
    engine::TypeInfo info("Anim_IconEffect", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Icon>(); });
    // The strings are the names the fields are known by, including the spellings "alphaDuaration"
    // and "duaration"; data stored under them depends on that spelling.
    info.AddField(engine::MakeField("moveMax", &Icon::moveMax))
        .AddField(engine::MakeField("moveMin", &Icon::moveMin))
        .AddField(engine::MakeField("angleMin", &Icon::angleMin))
        .AddField(engine::MakeField("angleMax", &Icon::angleMax))
        .AddField(engine::MakeField("rotationMax", &Icon::rotationMax))
        .AddField(engine::MakeField("rotationMin", &Icon::rotationMin))
        .AddField(engine::MakeField("scaleEnd", &Icon::scaleEnd))
        .AddField(engine::MakeField("scaleStart", &Icon::scaleStart))
        .AddField(engine::MakeField("alphaStart", &Icon::alphaStart))
        .AddField(engine::MakeField("alphaEnd", &Icon::alphaEnd))
        .AddField(engine::MakeField("alphaDelay", &Icon::alphaDelay))
        .AddField(engine::MakeField("alphaDuaration", &Icon::alphaDuaration))
        .AddField(
            MakeEnumField("moveEase", &Icon::moveEase, engine::tween::Ease::InOutFlash, "ease"))
        .AddField(
            MakeEnumField("scaleEase", &Icon::scaleEase, engine::tween::Ease::InOutFlash, "ease"))
        .AddField(engine::MakeField("moveLength", &Icon::moveLength))
        .AddField(engine::MakeField("angle", &Icon::angle))
        .AddField(engine::MakeField("rotation", &Icon::rotation))
        .AddField(engine::MakeField("count", &Icon::count))
        .AddField(engine::MakeField("duaration", &Icon::duaration));
    // DoAnim schedules DoFade by this name, so the two strings must match.
    info.AddMessage("DoAnim", &Icon::DoAnim)
        .AddMessage("Init", &Icon::Init)
        .AddMessage("DoFade", &Icon::DoFade)
        .AddMessage("SetUnActive", &Icon::SetUnActive);
    return info;
  }();
  return type;
}

void Anim_IconEffect::Init() {
  // The draws are kept in fields, and DoAnim overwrites them on every play; values set beforehand
  // have no effect on it.
  moveLength = engine::Random::Range(moveMin, moveMax);
  angle = engine::Random::Range(angleMin, angleMax);
  rotation = engine::Random::Range(rotationMin, rotationMax);
}

void Anim_IconEffect::DoAnim() {
  Init();
  engine::Transform* transform = GetTransform();
  // The pose is reset before the tweens are made, because they are given only an end value and
  // take their start from the getters. A second play thus begins at the origin again and not where
  // the last one stopped.
  transform->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, rotation));
  transform->SetLocalScale(engine::Vector3(scaleStart, scaleStart, scaleStart));
  transform->SetLocalPosition(engine::Vector3());

  // The tween callbacks hold a Ref and test it at each step, since a tween can still be running
  // when the object is gone.
  const engine::Ref<engine::Transform> moved(transform);
  engine::tween::Tweens::ToVector3(
      [moved] { return moved ? moved->LocalScale() : engine::Vector3(); },
      [moved](engine::Vector3 scale) {
        if (moved) moved->SetLocalScale(scale);
      },
      engine::Vector3(scaleEnd, scaleEnd, scaleEnd), duaration)
      ->SetTarget(transform)
      .SetEase(scaleEase);
  // Degrees to radians, with 0 along +x and 90 along +y: an angle of 90 gives about 1.5708, so a
  // moveLength of 100 ends near (0, 100, 0).
  const float radians = angle * 2.0f * kScatterPi / 360.0f;
  engine::tween::Tweens::ToVector3(
      [moved] { return moved ? moved->LocalPosition() : engine::Vector3(); },
      [moved](engine::Vector3 position) {
        if (moved) moved->SetLocalPosition(position);
      },
      engine::Vector3(moveLength * std::cos(radians), moveLength * std::sin(radians), 0.0f),
      duaration)
      ->SetTarget(transform)
      .SetEase(moveEase);
  // With equal alphas there is neither a fade nor a deactivation, and the icon stays active where
  // the move ends.
  if (alphaStart != alphaEnd) Invoke("DoFade", alphaDelay);
}

void Anim_IconEffect::DoFade() {
  auto* found = GetComponent<engine::ui::Image>();
  // Without an Image the method ends here, so SetUnActive is not reached and the object stays
  // active.
  if (!found) return;
  engine::Color color = found->GetColor();
  // Only the alpha is replaced; the image keeps its red, green and blue.
  color.a = alphaStart;
  found->SetColor(color);
  const engine::Ref<engine::ui::Image> image(found);
  const engine::Ref<Anim_IconEffect> self(this);
  engine::tween::Tweens::ToAlpha([image] { return image ? image->GetColor() : engine::Color(); },
                                 [image](engine::Color faded) {
                                   if (image) image->SetColor(faded);
                                 },
                                 alphaEnd, alphaDuaration)
      ->SetTarget(found)
      .OnComplete([self] {
        // With alphaDelay 0.5 and alphaDuaration 0.3 this comes about 0.8 seconds after DoAnim,
        // even if the move takes longer.
        if (self) self->SetUnActive();
      });
}

void Anim_IconEffect::SetUnActive() {
  // The object is kept, not destroyed. Nothing in this class activates it again, so that is up to
  // whoever replays it.
  GetSceneObject()->SetActive(false);
}

}  // namespace orvessa
