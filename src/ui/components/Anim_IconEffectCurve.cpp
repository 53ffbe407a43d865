/*
 * Flies an icon to a target while a sub node swings sideways. DoAnim stores the flight's data in
 * fields and places the icon near the start; after the delay Init draws the duration and the
 * sideways vector and starts both tweens. When the straight move completes, Arrived either passes
 * the object to the callback or destroys it. The fields hold one flight at a time, so a new DoAnim
 * belongs after the arrival of the last.
 */
#include "ui/components/Anim_IconEffectCurve.h"

#include <memory>
#include <utility>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& Anim_IconEffectCurve::StaticType() {
  static const engine::TypeInfo type = [] {
    using Curve = Anim_IconEffectCurve;
    engine::TypeInfo info("Anim_IconEffectCurve", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Curve>(); });
    info.AddField(engine::MakeField("offsetRandom", &Curve::offsetRandom))
        .AddField(engine::MakeField("end", &Curve::end))
        .AddField(engine::MakeField("start", &Curve::start))
        .AddField(engine::MakeField("durationMin", &Curve::durationMin))
        .AddField(engine::MakeField("durationMax", &Curve::durationMax))
        .AddField(engine::MakeField("duration", &Curve::duration))
        .AddField(engine::MakeField("randomLengthMin", &Curve::randomLengthMin))
        .AddField(engine::MakeField("randomLengthMax", &Curve::randomLengthMax))
        .AddField(engine::MakeField("randomPointNormalizeMin", &Curve::randomPointNormalizeMin))
        .AddField(engine::MakeField("randomPointNormalizeMax", &Curve::randomPointNormalizeMax))
        .AddField(engine::MakeField("controlPoint", &Curve::controlPoint))
        .AddField(engine::MakeField("subNode", &Curve::subNode))
        .AddField(engine::MakeField("subNodeSprite", &Curve::subNodeSprite))
        .AddField(engine::MakeField("subNodeBorder", &Curve::subNodeBorder))
        .AddField(engine::MakeField("subBG", &Curve::subBG))
        .AddField(
            MakeEnumField("easeType", &Curve::easeType, engine::tween::Ease::InOutFlash, "ease"));
    // Init is started by this name from DoAnim, so the string must match the one given to Invoke.
    info.AddMessage("Init", &Curve::Init);
    return info;
  }();
  return type;
}

void Anim_IconEffectCurve::DoAnim(engine::Vector2 _start, engine::Vector2 _end, float delay,
                                  Callback cb) {
  // Init is called later without arguments, so the callback and both points have to wait in
  // fields.
  callback = std::move(cb);
  start = _start;
  end = _end;
  // An offsetRandom of (10, 5) places the icon up to 10 units left or right of the start and up to
  // 5 above or below it.
  const float x = engine::Random::Range(-offsetRandom.x, offsetRandom.x);
  const float y = engine::Random::Range(-offsetRandom.y, offsetRandom.y);
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) {
    rect->SetAnchoredPosition(start + engine::Vector2(x, y));
  }
  // The icon is already in place while the delay runs, so it waits visibly near the start if its
  // object is active.
  Invoke("Init", delay);
}

void Anim_IconEffectCurve::Init() {
  duration = engine::Random::Range(durationMin, durationMax);
  const float length = engine::Random::Range(randomLengthMin, randomLengthMax);
  const int32_t n = engine::Random::Range(0, 1000);
  engine::ui::RectTransform* rect = GetComponent<engine::ui::RectTransform>();
  // Without a RectTransform there is no flight, so Arrived is not called and the callback stays
  // stored.
  if (!rect) return;
  // Measured from where the icon really is, random offset included, and not from `start`.
  const engine::Vector2 toEnd = end - rect->GetAnchoredPosition();
  // Swapping the parts and negating one turns the direction by 90 degrees. A toEnd of (30, 40)
  // gives (40, -30), normalized (0.8, -0.6), and with length 100 a controlPoint of (80, -60).
  controlPoint = engine::Vector2(toEnd.y, -toEnd.x).Normalized() * length;
  // Flips the swing to the other side in about half of the flights; the example becomes (-80, 60).
  if (n <= 500) controlPoint = -controlPoint;

  if (engine::ui::RectTransform* node = subNode.Get()) {
    const engine::Ref<engine::ui::RectTransform> swinging(node);
    // Runs for the same duration as the move below, so the swing and the flight end together.
    // Below the moving icon, the node's path is the sum of the two.
    engine::tween::Tweens::Shake(
        [swinging] { return swinging ? swinging->GetAnchoredPosition3D() : engine::Vector3(); },
        [swinging](engine::Vector3 at) {
          if (swinging) swinging->SetAnchoredPosition3D(at);
        },
        duration, engine::Vector3(controlPoint.x, controlPoint.y, 0.0f), 1, 0.0f, false, true)
        ->SetTarget(node);
  }
  const engine::Ref<engine::ui::RectTransform> moving(rect);
  const engine::Ref<Anim_IconEffectCurve> self(this);
  engine::tween::Tweens::ToVector2(
      [moving] { return moving ? moving->GetAnchoredPosition() : engine::Vector2(); },
      [moving](engine::Vector2 at) {
        if (moving) moving->SetAnchoredPosition(at);
      },
      end, duration)
      ->SetTarget(rect)
      .SetEase(easeType)
      .OnComplete([self] {
        if (self) self->Arrived();
      });
}

void Anim_IconEffectCurve::Arrived() {
  // Taken before the call: the callback may start the next flight with a callback of its own.
  Callback done = std::move(callback);
  // Emptied explicitly, since a move need not leave its source empty, and a leftover would be
  // called by a later flight.
  callback = nullptr;
  if (done) {
    // From here the object belongs to the callback, which may keep it for another flight; this
    // class does not touch it afterwards.
    done(GetSceneObject());
  } else {
    engine::Destroy(GetSceneObject());
  }
}

}  // namespace orvessa
