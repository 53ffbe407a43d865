/*
 * Starts and stops the tweens, widget fades, number rolls and sound fades that scripts ask for. A
 * call checks its objects, wraps what it animates in a Ref and hands getter and setter closures to
 * Tweens, so the work goes on after the call returns and turns into no-ops once the object is
 * destroyed. Flights, moves and rolls are stopped by KillTweener and rebuilt in the TweenHelper
 * sequence for that transform and kind. The other tweens are found again by their target or id. In
 * a flight or move the order counts: stop the earlier one, pulse the follower, then read
 * positions.
 */
#include "ui/toolkit/KEGUIToolsTweens.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "camera/SceneManager.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/TweenHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/UIFollowObject.h"
#include "ui/toolkit/KEGUIToolsNumbers.h"
#include "ui/toolkit/KEGUIToolsObjects.h"
#include "ui/toolkit/KEGUIToolsTexts.h"

namespace orvessa {

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tween;
using engine::tween::Tweens;
using engine::ui::RectTransform;
using Kind = TweenHelper::ETweenType;

constexpr const char* kWidgetMissing = "Not found Anim_Widget Component.";
constexpr const char* kTransformMissing = "!Input param1[Transform] is null.";
constexpr const char* kRotateTransformMissing = "!Input parm1[Transform] is null.";
constexpr const char* kTargetMissing = "Not found target, in PlayFlyAnim";
constexpr const char* kFlyerMissing = "Not found Transform opt, in PlayFlyAnim";
constexpr const char* kDestinationMissing = "Not found Transform dst, in PlayFlyAnim";

// A non-null pointer is not enough: an engine object can be destroyed while a pointer to it
// remains, so both tests are made, null first.
bool Alive(const engine::Object* object) {
  return object && object->IsAlive();
}

// Gives null for a missing or destroyed transform, which lets the component lookups below test one
// pointer instead of two.
engine::SceneObject* OwnerOf(const Transform* trans) {
  return Alive(trans) ? trans->GetSceneObject() : nullptr;
}

// Adds the object's hierarchy to the message so the log tells which object lacks the widget.
// PlayAnimFadeIn also gets here with a missing transform, in which case the owner handed to
// GetHierarchy is null.
void ReportMissingWidget(const Transform* trans) {
  KEGUITools::LuaLog(std::string(kWidgetMissing) + KEGUITools::GetHierarchy(OwnerOf(trans)) + "\n");
}

// The widget on the object itself.
Anim_Widget* OwnWidget(const Transform* trans) {
  engine::SceneObject* owner = OwnerOf(trans);
  return owner ? owner->GetComponent<Anim_Widget>() : nullptr;
}

// The widget on the object itself, else the first active one below it.
Anim_Widget* WidgetOf(const Transform* trans) {
  if (Anim_Widget* own = OwnWidget(trans)) return own;
  engine::SceneObject* owner = OwnerOf(trans);
  return owner ? owner->GetComponentInChildren<Anim_Widget>() : nullptr;
}

// Hands function(value) to the widget as its completion action; no function keeps the one it
// has.
void SetCompletion(Anim_Widget& widget, const lua::LuaFunction& function, const lua::Value& value) {
  if (function.IsEmpty()) return;
  // The closure captures the function and value by copy, because the fade ends long after the
  // caller's references are gone.
  widget.SetOnAnimComplete([function, value] { function.Call1(value); });
}

// function(value) for a tween's completion; nothing without a function.
Tween::Action CallWithValue(const lua::LuaFunction& function, const lua::Value& value) {
  // An empty function gives an empty action, so callers can pass the result straight to OnComplete
  // without a check of their own.
  if (function.IsEmpty()) return nullptr;
  return [function, value] { function.Call({value}); };
}

Tween::Action CallWithoutArguments(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return nullptr;
  return [function] { function.Call(); };
}

// A position as the table {x, y, z} the scripts read vectors as; nil without a script state.
lua::Value VectorValue(const Vector3& v) {
  // The state is looked up when the table is built. PlayMoveAnim does that inside its completion,
  // so a script state that has gone away by then gives nil rather than a table made in a dead
  // state.
  lua::LuaState* state = ToolkitLuaState();
  if (!state) return lua::Value();
  lua::LuaTable table = lua::LuaTable::New(*state);
  table.Set("x", lua::Value(v.x));
  table.Set("y", lua::Value(v.y));
  table.Set("z", lua::Value(v.z));
  return lua::Value(table);
}

// Readers and writers of one transform's properties, holding it by a reference that reads
// none once it is destroyed.
struct LocalPosition {
  Ref<Transform> trans;
  // The two call operators differ in their arguments, so one object can be passed to the tween
  // library twice, as getter and as setter. With the transform gone, reading gives zero and
  // writing does nothing.
  Vector3 operator()() const { return trans ? trans->LocalPosition() : Vector3{}; }
  void operator()(Vector3 v) const {
    if (trans) trans->SetLocalPosition(v);
  }
};

struct WorldPosition {
  // Same shape as LocalPosition but in world space, which the flights need because flyer and
  // destination may have different parents.
  Ref<Transform> trans;
  Vector3 operator()() const { return trans ? trans->Position() : Vector3{}; }
  void operator()(Vector3 v) const {
    if (trans) trans->SetPosition(v);
  }
};

struct LocalScale {
  Ref<Transform> trans;
  Vector3 operator()() const { return trans ? trans->LocalScale() : Vector3{}; }
  void operator()(Vector3 v) const {
    if (trans) trans->SetLocalScale(v);
  }
};

// A linear tween of a 3D property to `end`; backwards (choose false) the property jumps to
// `end` now and the tween brings it back to where it was.
template <class Property>
std::shared_ptr<Tween> LinearVectorTween(const Property& property, Vector3 end, float time,
                                         bool forwards) {
  // The current value must be read before the jump, or the way back would be lost. With x at 10
  // and an end of 15, forwards runs from 10 to 15; backwards keeps 10 as the goal, puts x at 15 at
  // once and runs from 15 to 10.
  Vector3 to = end;
  if (!forwards) {
    to = property();
    property(end);
  }
  auto tween = Tweens::ToVector3(property, property, to, time);
  tween->SetEase(Ease::Linear);
  return tween;
}

// Puts the transform's follower where it follows now, so the flight reads its true position.
void PulseFollower(Transform& trans) {
  // Has to run before a flight reads the flyer's position, since a position read earlier could be
  // one the follower is about to replace. An object without a follower is left as it is.
  engine::SceneObject* owner = trans.GetSceneObject();
  auto* follower = owner ? owner->GetComponent<UIFollowObject>() : nullptr;
  if (!follower) return;
  follower->pulse = true;
  follower->PulseUpdate();
}

// The flyer and its destination of a curve or lifted flight, after the shared checks; none
// (after the complaint) when the call ends.
struct Flight {
  Transform* flyer = nullptr;
  Transform* destination = nullptr;
};

// The destination is checked first, so when both objects are missing the complaint is about the
// target. The pointers returned are plain ones for use within the call; closures that outlive it
// must hold a Ref instead.
std::optional<Flight> FlightOf(engine::Object* object, engine::Object* destination) {
  if (!Alive(destination)) {
    KEGUITools::LuaLog(kTargetMissing);
    return std::nullopt;
  }
  // Without a scene manager the call ends silently, unlike the other checks, which each log a
  // message.
  if (!SceneManager::Instance()) return std::nullopt;
  Flight flight;
  flight.flyer = KEGUIToolsObjects::GetComponentByObj<Transform>(object);
  if (!flight.flyer) {
    KEGUITools::LuaLog(kFlyerMissing);
    return std::nullopt;
  }
  flight.destination = KEGUIToolsObjects::GetComponentByObj<Transform>(destination);
  if (!flight.destination) {
    KEGUITools::LuaLog(kDestinationMissing);
    return std::nullopt;
  }
  return flight;
}

Vector3 CubicBezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                    float t) {
  // The four weights add up to 1 for any t. At t = 0.5 they are 0.125, 0.375, 0.375 and 0.125; at
  // 0 and 1 the result is exactly p0 and p3. An ease that overshoots takes t outside 0 to 1, and
  // the point then runs past the ends of the curve.
  const float u = 1.0f - t;
  return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// The roll's value at t: from + the floored share of the way, the share taken in single
// precision. The floor is held to the 32-bit range, and the sum cannot leave the 64-bit one.
int64_t RolledValue(float t, int64_t from, int64_t to) {
  // The subtraction is done in double because the difference of two 64-bit integers can overflow.
  // From 10 to 0 at t = 0.25 the way is -10, the share -2.5, its floor -3 and the value 7: a
  // falling count rounds away from its start.
  const float way = static_cast<float>(static_cast<double>(to) - static_cast<double>(from));
  // As the step is held to 32 bits, a roll from 0 to 10000000000 stands at 2147483647 from about t
  // = 0.215 on. The completion in PlayAnimNumRoll then writes the real end value.
  const int64_t step = toolkit_detail::FloorToInt32(static_cast<double>(t * way));
  int64_t value = 0;
  // The built-in reports overflow instead of leaving it undefined; the result is then pinned to
  // the limit on the side the step points to.
  if (__builtin_add_overflow(from, step, &value))
    return step < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return value;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Fade groups

void KEGUIToolsTweens::PlayAnimFadeIn(Transform* trans, const lua::LuaFunction& function,
                                      const lua::Value& value) {
  Anim_Widget* widget = WidgetOf(trans);
  if (!widget) {
    ReportMissingWidget(trans);
    return;
  }
  // The action is set before the fade starts, so it is in place however soon the fade finishes.
  SetCompletion(*widget, function, value);
  widget->FadeIn();
}

void KEGUIToolsTweens::PlayAnimFadeOut(Transform* trans, const lua::LuaFunction& function,
                                       const lua::Value& value) {
  // Returns without a log entry, whereas PlayAnimFadeIn reports a missing transform as a missing
  // widget.
  if (!Alive(trans)) return;
  // The rebuild comes before the fade starts, so the fade works on current layout sizes and not on
  // ones still waiting for the next layout pass.
  if (auto* rect = trans->GetSceneObject()->GetComponent<RectTransform>()) {
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
  Anim_Widget* widget = WidgetOf(trans);
  if (!widget) {
    ReportMissingWidget(trans);
    return;
  }
  SetCompletion(*widget, function, value);
  widget->FadeOut();
}

void KEGUIToolsTweens::StopAnimFade(engine::Object* object, const lua::LuaFunction& /*function*/,
                                    const lua::Value& /*value*/) {
  if (!Alive(object)) {
    KEGUITools::LuaWarning("Stop Animi failed, parm 1# obj is null.");
    return;
  }
  Transform* trans = KEGUIToolsObjects::GetObjTransform(object);
  Anim_Widget* widget = WidgetOf(trans);
  if (!widget) {
    ReportMissingWidget(trans);
    return;
  }
  // This is the way to clear the action: passing an empty function to the fade calls keeps the old
  // one.
  widget->SetOnAnimComplete(nullptr);
}

void KEGUIToolsTweens::StopAndResetAnim(Transform* trans) {
  // Looks at the object itself and not below it, so a widget nested in a child is not reset
  // through its parent. A missing widget is no error here.
  Anim_Widget* widget = OwnWidget(trans);
  if (!widget) return;
  // Stop before reset: a list still running would write over the values the reset puts back.
  widget->StopAllAnim(false);
  widget->ResetAll(false);
}

void KEGUIToolsTweens::SetAnimFadeInit(Transform* trans, int stateIndex) {
  engine::SceneObject* owner = OwnerOf(trans);
  // The tag is tested before the widget lookup, so icons without a widget cause no log entries.
  if (owner && owner->CompareTag("Icon")) return;
  Anim_Widget* widget = OwnWidget(trans);
  if (!widget) {
    engine::Debug::Log("-- Missing Anim_Widget\n");
    ReportMissingWidget(trans);
    return;
  }
  widget->StopAllAnim(false);
  widget->ResetFadeState(stateIndex);
}

void KEGUIToolsTweens::SetAniNMoveEndPos(Transform* trans, const Vector3& start,
                                         const Vector3& end) {
  engine::SceneObject* owner = OwnerOf(trans);
  auto* move = owner ? owner->GetComponentInChildren<Anim_NMove>() : nullptr;
  if (!move) return;
  // Just stores the two positions; no animation is started or stopped here.
  move->StartPos = start;
  move->EndPos = end;
}

// ---------------------------------------------------------------------------------------------
// Transform tweens

void KEGUIToolsTweens::MoveTransform(Transform* trans, const Vector3& distance, float time,
                                     bool choose, const lua::LuaFunction& function,
                                     const lua::Value& value) {
  if (!Alive(trans)) {
    KEGUITools::LuaLog(kTransformMissing);
    return;
  }
  const LocalPosition position{Ref<Transform>(trans)};
  // The goal is fixed now from the current local position, so a second call during a move counts
  // from wherever the transform is at that moment. Earlier moves are not stopped here; DoKill with
  // this transform does that, as it is the tween's target.
  auto tween = LinearVectorTween(position, trans->LocalPosition() + distance, time, choose);
  tween->SetTarget(trans).OnComplete(CallWithValue(function, value));
}

void KEGUIToolsTweens::TransformDoLocalCurvePath(Transform* trans,
                                                 const std::vector<Vector3>& points, float duration,
                                                 const lua::LuaFunction& function,
                                                 const lua::Value& value) {
  // An empty path ends the call with the same message as a missing transform, so that log line can
  // mean either.
  if (!Alive(trans) || points.empty()) {
    KEGUITools::LuaLog(kTransformMissing);
    return;
  }
  const LocalPosition position{Ref<Transform>(trans)};
  auto tween =
      Tweens::Path(position, position, points, duration, engine::tween::PathType::CatmullRom,
                   engine::tween::PathMode::Sideways2D, 10);
  tween->SetEase(Ease::Linear).SetTarget(trans).OnComplete(CallWithValue(function, value));
}

void KEGUIToolsTweens::ScaleTransform(Transform* trans, const Vector3& endScale, float time,
                                      bool choose, const lua::LuaFunction& function,
                                      const lua::Value& value, bool loop) {
  if (!Alive(trans)) {
    KEGUITools::LuaLog(kTransformMissing);
    return;
  }
  // Backwards and looping combine: with scale 1 and an end of 2, choose false sets 2 at once and
  // then swings between 2 and 1.
  auto tween = LinearVectorTween(LocalScale{Ref<Transform>(trans)}, endScale, time, choose);
  tween->SetTarget(trans);
  if (loop) {
    // An endless tween never completes, so the function would never run: none is set.
    tween->SetLoops(-1, LoopType::Yoyo);
  } else {
    tween->OnComplete(CallWithValue(function, value));
  }
}

void KEGUIToolsTweens::RotateTransform(Transform* trans, const Vector3& endAngles, float time,
                                       bool choose, const lua::LuaFunction& function,
                                       const lua::Value& value) {
  if (!Alive(trans)) {
    KEGUITools::LuaLog(kRotateTransformMissing);
    return;
  }
  const Ref<Transform> held(trans);
  auto tween = Tweens::Rotate([held] { return held ? held->EulerAngles() : Vector3{}; },
                              [held](Vector3 angles) {
                                if (held) held->SetEulerAngles(angles);
                              },
                              endAngles, time, engine::tween::RotateMode::FastBeyond360);
  // Here choose picks the ease and not the direction, unlike in MoveTransform and ScaleTransform:
  // the rotation runs to the end angles in both cases.
  tween->SetEase(choose ? Ease::InExpo : Ease::OutExpo)
      .SetLoops(1)
      .SetTarget(trans)
      .OnComplete(CallWithValue(function, value));
}

void KEGUIToolsTweens::ShakeTransform(RectTransform& rect, float duration, float strength,
                                      int vibrato) {
  // The z strength is 0, so the shake leaves the depth alone. The target is the rectangle, which
  // means a later SetObjPingPong or SetObjBreath on it ends the shake.
  const Ref<RectTransform> held(&rect);
  auto tween =
      Tweens::Shake([held] { return held ? held->GetAnchoredPosition3D() : Vector3{}; },
                    [held](Vector3 position) {
                      if (held) held->SetAnchoredPosition3D(position);
                    },
                    duration, Vector3{strength, strength, 0.0f}, vibrato, 90.0f, false, true);
  tween->SetTarget(&rect);
}

void KEGUIToolsTweens::JumpTransform(RectTransform& rect, const Vector3& endPosition,
                                     float jumpPower, int jumpCount, float duration,
                                     bool snapping) {
  // The tween moves the transform's local position but has the rectangle as its target, so DoKill
  // must be given the rectangle to stop it.
  const LocalPosition position{Ref<Transform>(rect.GetTransform())};
  auto tween =
      Tweens::Jump(position, position, endPosition, jumpPower, jumpCount, duration, snapping);
  tween->SetTarget(&rect);
}

void KEGUIToolsTweens::SetTransWidthByTween(RectTransform& rect, const Vector2& endSize, float time,
                                            const lua::LuaFunction& function) {
  const Ref<RectTransform> held(&rect);
  auto tween = Tweens::ToVector2([held] { return held ? held->GetSizeDelta() : Vector2{}; },
                                 [held](Vector2 size) {
                                   if (held) held->SetSizeDelta(size);
                                 },
                                 endSize, time);
  tween->SetEase(Ease::Linear).SetTarget(&rect).OnComplete(CallWithoutArguments(function));
}

namespace {

// The anchored y of a rectangle, as a breathing or ping-pong tween moves it.
std::shared_ptr<Tween> AnchoredYTween(RectTransform& rect, float rise, float time) {
  // The end is taken from y at the time of the call. The setter reads the whole position again on
  // each step and replaces y alone, so changes made to x meanwhile survive. Loops and target are
  // left to the caller, because SetObjBreath puts this tween inside a sequence that carries them.
  const Ref<RectTransform> held(&rect);
  const float end = rect.GetAnchoredPosition().y + rise;
  auto tween = Tweens::To([held] { return held ? held->GetAnchoredPosition().y : 0.0f; },
                          [held](float y) {
                            if (!held) return;
                            Vector2 position = held->GetAnchoredPosition();
                            position.y = y;
                            held->SetAnchoredPosition(position);
                          },
                          end, time);
  tween->SetEase(Ease::Linear);
  return tween;
}

}  // namespace

std::shared_ptr<Tween> KEGUIToolsTweens::SetObjPingPong(RectTransform& rect, float rise,
                                                        float time) {
  // Must come before the new tween reads y, or two endless tweens would fight over it. The swing
  // starts where the rectangle stands: stopped at y = 12 and given a rise of 20, it moves between
  // 12 and 32.
  Tweens::Kill(&rect);
  auto tween = AnchoredYTween(rect, rise, time);
  tween->SetLoops(-1, LoopType::Yoyo).SetTarget(&rect);
  // A shared handle of the library: once the tween is stopped and recycled, every call on it
  // does nothing, so a script holding it on cannot touch the tween reusing its place.
  return tween;
}

void KEGUIToolsTweens::SetObjBreath(RectTransform& rect, float rise, const engine::Color& endColor,
                                    float time, const std::string& id) {
  Tweens::Kill(&rect);
  auto sequence = Tweens::Sequence();
  sequence->Append(AnchoredYTween(rect, rise, time));
  engine::SceneObject* owner = rect.GetSceneObject();
  // The colour part is optional: without an Image on the object the sequence moves y alone.
  if (auto* image = owner ? owner->GetComponent<engine::ui::Image>() : nullptr) {
    const Ref<engine::ui::Image> held(image);
    auto colour = Tweens::ToColor([held] { return held ? held->GetColor() : engine::Color{}; },
                                  [held](engine::Color c) {
                                    if (held) held->SetColor(c);
                                  },
                                  endColor, time);
    colour->SetEase(Ease::Linear);
    sequence->Join(colour);
  }
  // The loop is set on the sequence rather than on its parts, which keeps rise and colour in step.
  // The id serves DOKillSequeue, the target below serves kills by rectangle.
  sequence->SetLoops(-1, LoopType::Yoyo).SetId(id);
  sequence->SetTarget(&rect);
}

void KEGUIToolsTweens::DoKill(engine::Object* component) {
  if (!Alive(component)) return;
  Tweens::Kill(component, false);
}

void KEGUIToolsTweens::DOKillSequeue(const std::string& id, bool complete) {
  Tweens::Kill(id, complete);
}

// ---------------------------------------------------------------------------------------------
// Flights and counters

void KEGUIToolsTweens::PlayBezierAnim(engine::Object* object, const Vector3& offset, float time,
                                      engine::Object* destination, int ease,
                                      const lua::LuaFunction& action) {
  const std::optional<Flight> flight = FlightOf(object, destination);
  if (!flight) return;
  // Checked before the running flight is stopped, so a bad number leaves that flight untouched,
  // and before the cast to Ease further down.
  if (!engine::tween::IsEase(ease)) {
    KEGUITools::LuaLog(Format("PlayBezierAnim: {0} is no ease number.", ease));
    return;
  }
  Transform& flyer = *flight->flyer;
  // An earlier flight stops where it is.
  TweenHelper::KillTweener(&flyer, Kind::ETT_Move, false);
  PulseFollower(flyer);

  // Both ends are sampled once. A destination that moves during the flight is not followed.
  const Vector3 p0 = flyer.Position();
  const Vector3 p3 = flight->destination->Position();
  // The control points sit a quarter and three quarters along the straight line, both shifted by
  // the offset. From (0, 0) to (100, 0) with offset (0, 40) they are (25, 40) and (75, 40), and at
  // t = 0.5 the flyer is at (50, 30), so the curve peaks at three quarters of the offset.
  const Vector3 p1 = p0 + (p3 - p0) * 0.25f + offset;
  const Vector3 p2 = p0 + (p3 - p0) * 0.75f + offset;

  const Ref<Transform> held(&flyer);
  // Getter, setter and update closure must see the same number after this call returns, hence a
  // shared one on the heap.
  auto t = std::make_shared<float>(0.0f);
  auto parameter = Tweens::To([t] { return *t; }, [t](float value) { *t = value; }, 1.0f, time);
  parameter->SetEase(static_cast<Ease>(ease));
  parameter->OnUpdate([held, t, p0, p1, p2, p3] {
    if (!held) return;
    Vector3 point = CubicBezier(p0, p1, p2, p3, *t);
    // z stays constant for the whole flight at the first control point's depth: with z going from
    // 0 to 8 and no z offset, it is 2 throughout.
    point.z = p1.z;
    held->SetPosition(point);
  });
  parameter->OnComplete([held, action] {
    if (held && !action.IsEmpty()) action.Call();
  });
  auto sequence = TweenHelper::GetSequence(&flyer, Kind::ETT_Move);
  sequence->Append(parameter);
}

void KEGUIToolsTweens::PlayFlyAnim(engine::Object* object, const Vector3& offset, float time1,
                                   engine::Object* destination, float time2,
                                   const lua::LuaFunction& action) {
  const std::optional<Flight> flight = FlightOf(object, destination);
  if (!flight) return;
  Transform& flyer = *flight->flyer;
  // An earlier flight ends first, so the object stands at its end.
  TweenHelper::KillTweener(&flyer, Kind::ETT_Move, true);
  PulseFollower(flyer);

  // Read after the earlier flight has been completed and the follower pulsed, so the lift starts
  // from that flight's end.
  const Vector3 lifted = flyer.Position() + offset;
  const Vector3 arrival = flight->destination->Position();
  const WorldPosition position{Ref<Transform>(&flyer)};
  auto lift = Tweens::ToVector3(position, position, lifted, time1);
  lift->SetEase(Ease::OutSine);
  auto fly = Tweens::ToVector3(position, position, arrival, time2);
  fly->SetEase(Ease::Linear).OnComplete(CallWithoutArguments(action));

  auto sequence = TweenHelper::GetSequence(&flyer, Kind::ETT_Move);
  // The rest reuses time1, so the whole takes twice time1 plus time2. With 0.5 and 1 the lift ends
  // at 0.5, the flight starts at 1 and arrives at 2.
  sequence->Append(lift).AppendInterval(time1).Append(fly);
}

void KEGUIToolsTweens::PlayMoveAnim(engine::Object* object, const Vector3& offset, float duration,
                                    const lua::LuaFunction& function) {
  Transform* trans = KEGUIToolsObjects::GetObjTransform(object);
  if (!trans) return;
  TweenHelper::KillTweener(trans, Kind::ETT_Move, true);
  PulseFollower(*trans);

  // Because the earlier move is completed first, offsets add up in full: two quick calls with 10
  // from x = 0 end at 20, even if the first had barely begun.
  const Vector3 target = trans->Position() + offset;
  const WorldPosition position{Ref<Transform>(trans)};
  auto move = Tweens::ToVector3(position, position, target, duration);
  move->SetEase(Ease::OutSine);
  auto sequence = TweenHelper::GetSequence(trans, Kind::ETT_Move);
  sequence->Append(move);
  if (!function.IsEmpty()) {
    // The script receives the goal computed above, not a position read back at the end.
    sequence->OnComplete([function, target] { function.Call({VectorValue(target)}); });
  }
}

void KEGUIToolsTweens::PlayAnimNumRoll(engine::Object* object, float duration, int64_t from,
                                       int64_t to, const lua::LuaFunction& format) {
  auto* label = KEGUIToolsObjects::GetComponentByObj<engine::ui::Text>(object);
  if (!label) {
    KEGUITools::LuaLog("PlayAnimNumRoll faild, Not found target by param 1#");
    return;
  }
  // The roll is keyed by the label's own transform, so calls that reach the same label through
  // different objects still replace each other's roll.
  Transform* trans = label->GetTransform();
  // An earlier roll stops first, also before an immediate write: left running, it would
  // overwrite the end value written now with its own numbers.
  TweenHelper::KillTweener(trans, Kind::ETT_Text, false);
  // Written as a negated comparison so that a NaN duration also takes the immediate path.
  if (!(duration > 0.0f)) {
    label->SetText(KEGUIToolsTexts::FormatNumText(to, format));
    return;
  }

  // State shared by the tween's closures. lastText starts as the label's present text, so a first
  // value that formats to the same text causes no write.
  struct Roll {
    Ref<engine::ui::Text> label;
    lua::LuaFunction format;
    std::string lastText;
    float t = 0.0f;

    void Show(int64_t value) {
      // Tested before formatting, so the script's format function is not called for a label that
      // no longer exists.
      if (!label) return;
      std::string text = KEGUIToolsTexts::FormatNumText(value, format);
      // Many steps give the same text, for instance when 3 to 5 is rolled over a second, and
      // skipping them spares the label needless updates. The comparison is with the last text
      // written by the roll, not with what the label shows now.
      if (text == lastText) return;
      label->SetText(text);
      lastText = std::move(text);
    }
  };
  auto roll = std::make_shared<Roll>(Roll{Ref<engine::ui::Text>(label), format, label->GetText()});

  auto parameter =
      Tweens::To([roll] { return roll->t; }, [roll](float t) { roll->t = t; }, 1.0f, duration);
  parameter->SetEase(Ease::Linear);
  parameter->OnUpdate([roll, from, to] { roll->Show(RolledValue(roll->t, from, to)); });
  // Floored shares and single precision can leave the last step short of the goal, so the end
  // value is written directly from the integer.
  parameter->OnComplete([roll, to] { roll->Show(to); });
  auto sequence = TweenHelper::GetSequence(trans, Kind::ETT_Text);
  sequence->Append(parameter);
}

void KEGUIToolsTweens::FadeSound(engine::AudioSource* source, float time,
                                 const lua::LuaFunction& function) {
  if (!Alive(source) || !source->IsPlaying()) {
    if (!function.IsEmpty()) function.Call();
    return;
  }
  // Stops an earlier fade of this source without completing it, so the new one carries on from the
  // volume reached so far.
  Tweens::Kill(source, false);
  const Ref<engine::AudioSource> held(source);
  auto fade = Tweens::To([held] { return held ? held->Volume() : 0.0f; },
                         [held](float volume) {
                           if (held) held->SetVolume(volume);
                         },
                         0.0f, time);
  // Unscaled time lets the fade finish while the game's time scale is 0, as in a pause.
  fade->SetUpdate(true).SetTarget(source).OnComplete([held, function] {
    // The source stops before the function runs, so a function that plays it again is not cut off.
    // The function runs even if the source is gone by then. The volume stays at 0 afterwards.
    if (held) held->Stop();
    if (!function.IsEmpty()) function.Call();
  });
}

}  // namespace orvessa
