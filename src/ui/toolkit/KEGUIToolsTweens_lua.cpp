#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "core/lua/bindings/TweenTypes.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "platform/ui/RectTransform.h"
#include "ui/toolkit/KEGUIToolsArguments.h"
#include "ui/toolkit/KEGUIToolsTweens.h"
#include "ui/toolkit/UiToolkit.h"

namespace orvessa {

namespace {

using engine::Object;
using engine::Vector3;
using toolkit_detail::OptionalTransformArgument;

}  // namespace

// Transform arguments are checked: another kind is Lua's argument error, nil ends the call as
// the member says; rectangle arguments must be rectangles.
void BindKEGUIToolsTweens(lua::ClassBinder<>& binder) {
  binder
      .Static("PlayAnimFadeIn",
              [](Object* trans, const lua::LuaFunction& function, const lua::Value& value) {
                KEGUIToolsTweens::PlayAnimFadeIn(
                    OptionalTransformArgument(trans, 1, "PlayAnimFadeIn"), function, value);
              })
      .Static("PlayAnimFadeOut",
              [](Object* trans, const lua::LuaFunction& function, const lua::Value& value) {
                KEGUIToolsTweens::PlayAnimFadeOut(
                    OptionalTransformArgument(trans, 1, "PlayAnimFadeOut"), function, value);
              })
      .Static("StopAnimFade", &KEGUIToolsTweens::StopAnimFade)
      .Static("StopAndResetAnim",
              [](Object* trans) {
                KEGUIToolsTweens::StopAndResetAnim(
                    OptionalTransformArgument(trans, 1, "StopAndResetAnim"));
              })
      .Static("SetAnimFadeInit",
              [](Object* trans, int stateIndex) {
                KEGUIToolsTweens::SetAnimFadeInit(
                    OptionalTransformArgument(trans, 1, "SetAnimFadeInit"), stateIndex);
              })
      .Static("SetAniNMoveEndPos",
              [](Object* trans, const Vector3& start, const Vector3& end) {
                KEGUIToolsTweens::SetAniNMoveEndPos(
                    OptionalTransformArgument(trans, 1, "SetAniNMoveEndPos"), start, end);
              })
      .Static("MoveTransform",
              [](Object* trans, const Vector3& distance, float time, bool choose,
                 const lua::LuaFunction& function, const lua::Value& value) {
                KEGUIToolsTweens::MoveTransform(
                    OptionalTransformArgument(trans, 1, "MoveTransform"), distance, time, choose,
                    function, value);
              })
      .Static("TransformDoLocalCurvePath",
              [](Object* trans, const lua::LuaTable& points, float duration,
                 const lua::LuaFunction& function, const lua::Value& value) {
                KEGUIToolsTweens::TransformDoLocalCurvePath(
                    OptionalTransformArgument(trans, 1, "TransformDoLocalCurvePath"),
                    Vector3sOf(points, 2, "TransformDoLocalCurvePath"), duration, function, value);
              })
      .Static("ScaleTransform",
              [](Object* trans, const Vector3& endScale, float time, bool choose,
                 const lua::LuaFunction& function, const lua::Value& value, bool loop) {
                KEGUIToolsTweens::ScaleTransform(
                    OptionalTransformArgument(trans, 1, "ScaleTransform"), endScale, time, choose,
                    function, value, loop);
              })
      .Static("RotateTransform",
              [](Object* trans, const Vector3& endAngles, float time, bool choose,
                 const lua::LuaFunction& function, const lua::Value& value) {
                KEGUIToolsTweens::RotateTransform(
                    OptionalTransformArgument(trans, 1, "RotateTransform"), endAngles, time, choose,
                    function, value);
              })
      .Static("ShakeTransform", &KEGUIToolsTweens::ShakeTransform)
      .Static("JumpTransform", &KEGUIToolsTweens::JumpTransform)
      .Static("SetTransWidthByTween", &KEGUIToolsTweens::SetTransWidthByTween)
      .Static("SetObjPingPong", &KEGUIToolsTweens::SetObjPingPong)
      .Static("SetObjBreath", &KEGUIToolsTweens::SetObjBreath)
      .Static("DoKill", &KEGUIToolsTweens::DoKill)
      .Static("DOKillSequeue", &KEGUIToolsTweens::DOKillSequeue)
      .Static("PlayBezierAnim", &KEGUIToolsTweens::PlayBezierAnim)
      .Static("PlayFlyAnim", &KEGUIToolsTweens::PlayFlyAnim)
      .Static("PlayMoveAnim", &KEGUIToolsTweens::PlayMoveAnim)
      .Static("PlayAnimNumRoll", &KEGUIToolsTweens::PlayAnimNumRoll)
      .Static("FadeSound", &KEGUIToolsTweens::FadeSound);
}

}  // namespace orvessa
