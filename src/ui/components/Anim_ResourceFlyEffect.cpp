/*
 * Flies an object along a parabola by computing its position from the elapsed time, not by adding
 * up small moves. A flight is set up by placing the object and drawing a time and two start
 * speeds, from which the accelerations follow; the fixed steps then advance t0 and place the
 * object until the time is up. All of this state sits in public fields, which the setup overwrites
 * at each flight.
 */
#include "ui/components/Anim_ResourceFlyEffect.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& Anim_ResourceFlyEffect::StaticType() {
  static const engine::TypeInfo type = [] {
    using Fly = Anim_ResourceFlyEffect;
    engine::TypeInfo info("Anim_ResourceFlyEffect", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Fly>(); });
    info.AddField(engine::MakeField("rotationMax", &Fly::rotationMax))
        .AddField(engine::MakeField("rotationMin", &Fly::rotationMin))
        .AddField(engine::MakeField("scaleStart", &Fly::scaleStart))
        .AddField(engine::MakeField("rotation", &Fly::rotation))
        .AddField(engine::MakeField("endpoint", &Fly::endpoint))
        .AddField(engine::MakeField("startpoint", &Fly::startpoint))
        .AddField(engine::MakeField("v1", &Fly::v1))
        .AddField(engine::MakeField("a1", &Fly::a1))
        .AddField(engine::MakeField("v2", &Fly::v2))
        .AddField(engine::MakeField("a2", &Fly::a2))
        .AddField(engine::MakeField("speedXMin", &Fly::speedXMin))
        .AddField(engine::MakeField("speedXMax", &Fly::speedXMax))
        .AddField(engine::MakeField("timeMin", &Fly::timeMin))
        .AddField(engine::MakeField("timeMax", &Fly::timeMax))
        .AddField(engine::MakeField("speedYMin", &Fly::speedYMin))
        .AddField(engine::MakeField("speedYMax", &Fly::speedYMax))
        .AddField(engine::MakeField("t", &Fly::t))
        .AddField(engine::MakeField("t0", &Fly::t0))
        .AddField(engine::MakeField("bDoMove", &Fly::bDoMove));
    // InitData, Move and TestFly can be called by name; DoFlyAnim, which takes arguments, is not
    // among the messages.
    info.AddMessage("InitData", &Fly::InitData)
        .AddMessage("Move", &Fly::Move)
        .AddMessage("TestFly", &Fly::TestFly);
    return info;
  }();
  return type;
}

// The endpoints must be stored before InitData, which derives the accelerations from their
// difference. A call during a flight restarts it, since t0 returns to 0 and the object goes back
// to `start`.
void Anim_ResourceFlyEffect::DoFlyAnim(engine::Vector2 start, engine::Vector2 end) {
  t0 = 0.0f;
  startpoint = start;
  endpoint = end;
  engine::Transform* transform = GetTransform();
  // Uses the turn drawn by the previous InitData, or the configured one on the first flight,
  // because the next draw happens only at the end of this method.
  transform->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, rotation));
  transform->SetLocalScale(engine::Vector3(scaleStart, scaleStart, scaleStart));
  transform->SetLocalPosition(engine::Vector3(start.x, start.y, 0.0f));
  InitData();
}

// Neither resets t0 nor places the object; DoFlyAnim does both first. Called alone, it gives new
// draws to whatever time t0 already holds.
void Anim_ResourceFlyEffect::InitData() {
  v1 = engine::Random::Range(speedXMin, speedXMax);
  t = engine::Random::Range(timeMin, timeMax);
  v2 = engine::Random::Range(speedYMin, speedYMax);
  engine::Debug::Log(Format("v1={0}v2={1}t={2}", v1, v2, t));
  rotation = engine::Random::Range(rotationMin, rotationMax);
  const engine::Vector2 moveTo = endpoint - startpoint;
  engine::Debug::Log(Format("moveto.x={0}moveto.y={1}", moveTo.x, moveTo.y));
  // The accelerations divide by the flight time squared: without a positive time there is
  // no flight to make.
  if (!(t > 0.0f)) {
    bDoMove = false;
    engine::Debug::LogWarning(
        Format("Anim_ResourceFlyEffect: flight time {0} on {1}, nothing flies", t, GetName()));
    return;
  }
  // Solves d = v * t + a * t * t / 2 for a. With d = 900, v1 = 300 and t = 2, a1 = (1800 - 1200) /
  // 4 = 150, and indeed 300 * 2 + 150 * 4 / 2 = 900. A start speed too high for the distance gives
  // a negative value, which slows the object and can turn it back.
  a1 = (2.0f * moveTo.x - 2.0f * v1 * t) / (t * t);
  a2 = (2.0f * moveTo.y - 2.0f * v2 * t) / (t * t);
  engine::Debug::Log(Format("a1={0}a2={1}", a1, a2));
  bDoMove = true;
}

// Works from startpoint and t0 alone, so rounding does not build up in the position from step to
// step. It is computed in double and narrowed at the end; the local z is set to 0.
void Anim_ResourceFlyEffect::Move() {
  const double at = t0;
  const double x = static_cast<double>(v1) * at + 0.5 * static_cast<double>(a1) * at * at;
  const double y = static_cast<double>(v2) * at + 0.5 * static_cast<double>(a2) * at * at;
  GetTransform()->SetLocalPosition(engine::Vector3(static_cast<float>(startpoint.x + x),
                                                   static_cast<float>(startpoint.y + y), 0.0f));
}

void Anim_ResourceFlyEffect::TestFly() {
  DoFlyAnim(engine::Vector2(0.0f, 0.0f), engine::Vector2(900.0f, 500.0f));
}

void Anim_ResourceFlyEffect::OnFixedStep() {
  if (!bDoMove) return;
  t0 += engine::Time::FixedDeltaTime();
  // The flag drops before the last Move, so the step that passes t still places the object, at a
  // t0 slightly beyond t. With t = 1 and steps of 0.4 the positions are those at 0.4, 0.8 and 1.2.
  if (t0 > t) bDoMove = false;
  Move();
}

}  // namespace orvessa
