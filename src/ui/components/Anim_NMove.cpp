/*
 * Builds the movement part of a play and keeps the position it counts from. AddAnim captures the
 * target's position if that has not been done, works out where the move starts and ends, and joins
 * one tween on the world, anchored or local position to the sequence. OnStart and ResetStartProp
 * fill the same capture at other times, and ResetValue places the target from it. When a play
 * completes, the stored Lua function runs.
 */
#include "ui/components/Anim_NMove.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/PartTween.h"

namespace orvessa {

namespace {

engine::ui::RectTransform* RectOf(const engine::Transform& target) {
  return target.GetComponent<engine::ui::RectTransform>();
}

}  // namespace

const engine::TypeInfo& Anim_NMove::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NMove", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_NMove>(); });
    info.AddField(engine::MakeField("bUseWorldPos", &Anim_NMove::bUseWorldPos))
        .AddField(engine::MakeField("initStartPosOnStart", &Anim_NMove::initStartPosOnStart))
        .AddField(engine::MakeField("bUseStartPos", &Anim_NMove::bUseStartPos))
        .AddField(engine::MakeField("bMoveOffset", &Anim_NMove::bMoveOffset))
        .AddField(engine::MakeField("StartPos", &Anim_NMove::StartPos))
        .AddField(engine::MakeField("EndPos", &Anim_NMove::EndPos));
    info.AddMessage("EndCallback", &Anim_NMove::EndCallback);
    return info;
  }();
  return type;
}

// Has to pick the same coordinate space as SetPlacedPosition: a capture read as an anchored
// position and written back as a local one would land elsewhere.
engine::Vector3 Anim_NMove::PlacedPosition(const engine::Transform& target) {
  if (engine::ui::RectTransform* rect = RectOf(target)) return rect->GetAnchoredPosition3D();
  return target.LocalPosition();
}

void Anim_NMove::SetPlacedPosition(engine::Transform& target, engine::Vector3 position) {
  if (engine::ui::RectTransform* rect = RectOf(target)) {
    rect->SetAnchoredPosition3D(position);
  } else {
    target.SetLocalPosition(position);
  }
}

void Anim_NMove::Capture(engine::Transform& target) {
  startPos = PlacedPosition(target);
  startPosInited = true;
}

void Anim_NMove::OnStart() {
  engine::Transform* target = Target();
  // A play that came first has already captured; capturing again here could record a position from
  // the middle of its move.
  if (initStartPosOnStart && target && !startPosInited) Capture(*target);
}

void Anim_NMove::ResetStartProp() {
  engine::Transform* target = Target();
  if (!target) {
    engine::Debug::LogWarning(Format("Anim_NMove.ResetStartProp: no target on {0}", GetName()));
    return;
  }
  Capture(*target);
}

void Anim_NMove::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                         float duration, engine::tween::Ease ease) {
  // Comes before any placement below, or the capture would hold the placed start instead of where
  // the target stood.
  if (!startPosInited) Capture(*target);
  engine::Vector3 end = EndPos;
  if (bUseStartPos && bUseWorldPos) {
    const engine::Vector3 start = bMoveOffset ? target->Position() + StartPos : StartPos;
    target->SetPosition(start);
    // Position is read after the target was put at start, so EndPos counts from there: from x 10,
    // with StartPos 2 and EndPos 5, the move runs from 12 to 17. The branch below counts both from
    // the capture, so a captured x of 10 gives 12 to 15.
    if (bMoveOffset) end = target->Position() + EndPos;
  } else if (bUseStartPos) {
    SetPlacedPosition(*target, bMoveOffset ? startPos + StartPos : StartPos);
    if (bMoveOffset) end = startPos + EndPos;
  }

  const auto move = [&](auto get, auto set) {
    return engine::tween::Tweens::ToVector3(get, set, end, duration);
  };
  if (bUseWorldPos) {
    JoinPartTween<engine::Vector3>(sequence, target, &engine::Transform::Position,
                                   &engine::Transform::SetPosition, target, ease, move);
  } else if (engine::ui::RectTransform* rect = RectOf(*target)) {
    JoinPartTween<engine::Vector3>(
        sequence, rect, &engine::ui::RectTransform::GetAnchoredPosition3D,
        &engine::ui::RectTransform::SetAnchoredPosition3D, target, ease, move);
  } else {
    JoinPartTween<engine::Vector3>(sequence, target, &engine::Transform::LocalPosition,
                                   &engine::Transform::SetLocalPosition, target, ease, move);
  }
}

void Anim_NMove::ResetValue(bool isEnd) {
  engine::Transform* target = TargetForReset();
  if (!target) return;
  engine::Vector3 position = startPos;
  // A captured x of 100 with StartPos -50 and EndPos 20 gives 120 for the end and 50 for the
  // start.
  if (bMoveOffset) position = startPos + (isEnd ? EndPos : StartPos);
  SetPlacedPosition(*target, position);
}

void Anim_NMove::SetSEPosiion(engine::Vector3 start, engine::Vector3 end) {
  StartPos = start;
  EndPos = end;
}

void Anim_NMove::SetLuaFunction(const lua::LuaFunction& function) {
  // Stored before the play starts, so that its completion finds the new function.
  luaFunction_ = function;
  PlayAnim();
}

void Anim_NMove::EndCallback() {
  if (luaFunction_.IsEmpty()) return;
  // Held here: the function may destroy this component or replace the stored one.
  const lua::LuaFunction function = luaFunction_;
  function.Call();
}

void Anim_NMove::OnAnim_Complete() {
  const engine::Ref<Anim_NMove> self(this);
  // The base step may destroy this component; the reference then tests false and no member is
  // touched.
  Anim_NBase::OnAnim_Complete();
  if (self) EndCallback();
}

}  // namespace orvessa
