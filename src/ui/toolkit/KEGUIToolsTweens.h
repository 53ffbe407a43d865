#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/Value.h"

namespace engine {
class AudioSource;
class Object;
class Transform;
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace engine::tween {
class Tween;
}  // namespace engine::tween

namespace orvessa {

// The static toolkit's tweens family: moves, scales, rotations, shakes, flights, number rolls, the
// widgets' fade lists and sound fades. Its members are statics of the scripts' "KEGUITools" table,
// bound in KEGUIToolsTweens_lua.cpp. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsTweens {
 public:
  KEGUIToolsTweens() = delete;

  // --- tweens and animation ---
  // Durations are seconds of scaled game time unless a member says otherwise. Complaints go to
  // the scripts' log (LuaLog) in the words given; after one the call has no effect. Flights,
  // moves and number rolls run in sequences named by TweenHelper (ETT_Move, ETT_Text), so the
  // next call of the kind on the object finds and stops them; the other tweens carry no id and
  // have the transform (or rectangle) they animate as their target.

  // The Anim_Widget on the transform, else the first active one below it, plays its fade-in
  // list. With a function, the widget's one-shot completion action becomes function(value);
  // without, the action set earlier stays.
  static void PlayAnimFadeIn(engine::Transform* trans, const lua::LuaFunction& function,
                             const lua::Value& value);
  // As PlayAnimFadeIn with the fade-out list, after the rectangle's layout is brought up to
  // date; nothing without a transform.
  static void PlayAnimFadeOut(engine::Transform* trans, const lua::LuaFunction& function,
                              const lua::Value& value);
  // The widget of the object's transform loses its completion action; its fade goes on. The
  // function and value are not used.
  static void StopAnimFade(engine::Object* object, const lua::LuaFunction& function,
                           const lua::Value& value);
  // The widget on the transform itself stops the last played lists and resets both to start.
  static void StopAndResetAnim(engine::Transform* trans);
  // The widget on the transform itself stops the last played lists and applies ResetFadeState
  // (state index); nothing for an object tagged "Icon".
  static void SetAnimFadeInit(engine::Transform* trans, int stateIndex);
  // The first active Anim_NMove on or below the transform gets the start and end positions.
  static void SetAniNMoveEndPos(engine::Transform* trans, const engine::Vector3& start,
                                const engine::Vector3& end);

  // The local position by `distance`, linear; with choose false the transform jumps to the end
  // and moves back. function(value) at the end.
  static void MoveTransform(engine::Transform* trans, const engine::Vector3& distance, float time,
                            bool choose, const lua::LuaFunction& function, const lua::Value& value);
  // The local position along the points (a Catmull-Rom curve of 10 samples a segment, x and y
  // only), linear; function(value) at the end.
  static void TransformDoLocalCurvePath(engine::Transform* trans,
                                        const std::vector<engine::Vector3>& points, float duration,
                                        const lua::LuaFunction& function, const lua::Value& value);
  // The local scale to `endScale`, linear (choose false: backwards); with loop back and forth
  // for ever and never calling back, else function(value) at the end.
  static void ScaleTransform(engine::Transform* trans, const engine::Vector3& endScale, float time,
                             bool choose, const lua::LuaFunction& function, const lua::Value& value,
                             bool loop);
  // The rotation to the end angles, turning the whole amount (720 is two turns); ease InExpo
  // for choose true, OutExpo for false; function(value) at the end.
  static void RotateTransform(engine::Transform* trans, const engine::Vector3& endAngles,
                              float time, bool choose, const lua::LuaFunction& function,
                              const lua::Value& value);
  // Shakes the anchored position (randomness 90, no snapping, fading out).
  static void ShakeTransform(engine::ui::RectTransform& rect, float duration, float strength,
                             int vibrato);
  // Hops the local position to `endPosition`.
  static void JumpTransform(engine::ui::RectTransform& rect, const engine::Vector3& endPosition,
                            float jumpPower, int jumpCount, float duration, bool snapping);
  // The size delta to `endSize`, linear; function() at the end.
  static void SetTransWidthByTween(engine::ui::RectTransform& rect, const engine::Vector2& endSize,
                                   float time, const lua::LuaFunction& function);
  // Stops every tween of the rectangle, then moves its anchored y up by `rise` and back for
  // ever. The tween comes back as a handle that does nothing once the tween is gone.
  static std::shared_ptr<engine::tween::Tween> SetObjPingPong(engine::ui::RectTransform& rect,
                                                              float rise, float time);
  // Stops every tween of the rectangle, then a sequence carrying `id` moves the anchored y up by
  // `rise` while the image's colour goes to `endColor`, back and forth for ever.
  static void SetObjBreath(engine::ui::RectTransform& rect, float rise,
                           const engine::Color& endColor, float time, const std::string& id);
  // Stops, without completing, every tween whose target is the component.
  static void DoKill(engine::Object* component);
  // Stops every tween carrying the id, completing it first when asked.
  static void DOKillSequeue(const std::string& id, bool complete);

  // Flies the object to the destination along a cubic curve bent by `offset`, with the ease
  // number; a running flight stops where it is. The action runs at the end while the object
  // exists.
  static void PlayBezierAnim(engine::Object* object, const engine::Vector3& offset, float time,
                             engine::Object* destination, int ease, const lua::LuaFunction& action);
  // Lifts the object by `offset` (time1, OutSine), rests time1, then flies to the destination
  // (time2, linear) and runs the action; a running flight completes first.
  static void PlayFlyAnim(engine::Object* object, const engine::Vector3& offset, float time1,
                          engine::Object* destination, float time2, const lua::LuaFunction& action);
  // Moves the object by `offset` (OutSine); function(end position) at the end. A running flight
  // completes first.
  static void PlayMoveAnim(engine::Object* object, const engine::Vector3& offset, float duration,
                           const lua::LuaFunction& function);
  // Counts the label behind the object from `from` to `to`, writing FormatNumText of each value
  // when its text changes and exactly `to` at the end; a duration of 0 or less writes `to` at
  // once. A running roll of the label stops in either case.
  static void PlayAnimNumRoll(engine::Object* object, float duration, int64_t from, int64_t to,
                              const lua::LuaFunction& format);
  // A playing source fades to silence over `time` seconds of unscaled time and stops, then
  // function(); otherwise function() at once.
  static void FadeSound(engine::AudioSource* source, float time, const lua::LuaFunction& function);
};

}  // namespace orvessa
