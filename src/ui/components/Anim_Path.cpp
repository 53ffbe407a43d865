/*
 * Runs a transform along a list of points with a single path tween. The tween reaches the
 * transform only through a pair of read and write closures, which choose world or local space and
 * tolerate the transform being destroyed while the tween runs. Settings are taken when a play
 * starts, either from the start hook or from a direct call.
 */
#include "ui/components/Anim_Path.h"

#include <memory>
#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

namespace {

// Samples per curved segment of the path.
constexpr int kPathResolution = 5;

}  // namespace

const engine::TypeInfo& Anim_Path::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_Path", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Anim_Path>(); });
    info.AddField(engine::MakeField("target", &Anim_Path::target))
        .AddField(engine::MakeField("PlayOnStart", &Anim_Path::PlayOnStart))
        .AddField(engine::MakeField("LoopThisAnim", &Anim_Path::LoopThisAnim))
        .AddField(MakeEnumField("AnimLoopType", &Anim_Path::AnimLoopType,
                                engine::tween::LoopType::Incremental, "loop type"))
        .AddField(engine::MakeField("UseWorldPos", &Anim_Path::UseWorldPos))
        .AddField(engine::MakeField("Duration", &Anim_Path::Duration))
        .AddField(MakeEnumField("Pathtype", &Anim_Path::Pathtype,
                                engine::tween::PathType::CatmullRom, "path type"))
        .AddField(engine::MakeField("ClosePath", &Anim_Path::ClosePath))
        .AddField(engine::MakeField("Paths", &Anim_Path::Paths));
    // Registered as a message, so Play can also be called by name.
    info.AddMessage("Play", &Anim_Path::Play);
    return info;
  }();
  return type;
}

void Anim_Path::OnStart() {
  if (PlayOnStart) Play();
}

void Anim_Path::SetOnComplete(Callback callback) {
  completeCallBack = std::move(callback);
}

void Anim_Path::Play() {
  // The fallback is chosen at each play and not stored, so setting target later takes effect at
  // the next play.
  engine::Transform* moved = target ? target.Get() : GetTransform();
  if (!moved) return;
  // This test must come before Paths.front(), which is undefined on an empty vector. It also comes
  // before the kill, so a play without points leaves a running tween alone.
  if (Paths.empty()) {
    engine::Debug::LogWarning(Format("Anim_Path.Play: no points in Paths on {0}", GetName()));
    return;
  }
  // Earlier tweens have to stop before the first point is written, or they would go on moving the
  // same transform against the new path.
  engine::tween::Tweens::Kill(moved, false);
  const engine::Ref<engine::Transform> ref(moved);
  // Copied for the closures: switching UseWorldPos during a run does not change the space of that
  // run, and read and write cannot disagree.
  const bool world = UseWorldPos;
  // The closures hold a Ref and ask it at each call, so a destroyed transform reads as the zero
  // vector and is no longer written.
  auto read = [ref, world] {
    engine::Transform* alive = ref.Get();
    if (!alive) return engine::Vector3{};
    return world ? alive->Position() : alive->LocalPosition();
  };
  auto write = [ref, world](engine::Vector3 position) {
    engine::Transform* alive = ref.Get();
    if (!alive) return;
    if (world) {
      alive->SetPosition(position);
    } else {
      alive->SetLocalPosition(position);
    }
  };
  // Done before the tween exists, so the object is already on the first point when the path starts
  // from its current position.
  write(Paths.front());
  auto tween =
      engine::tween::Tweens::Path(read, write, Paths, Duration, Pathtype,
                                  engine::tween::PathMode::Full3D, kPathResolution, ClosePath);
  tween->SetTarget(moved);
  if (completeCallBack) tween->OnComplete(completeCallBack);
  // A loop count of -1 means endless; without this call the tween makes one run.
  if (LoopThisAnim) tween->SetLoops(-1, AnimLoopType);
}

}  // namespace orvessa
