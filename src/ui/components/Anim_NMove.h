#pragma once

#include "core/Internal.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Moves the target: its world position, or its anchored position when it is an interface
// element, else its local position. The position the target has when first played is
// captured; in offset mode the start and end positions are offsets from it.
class Anim_NMove : public Anim_NBase {
  ENGINE_COMPONENT(Anim_NMove)

 public:
  // Moves the world position (StartPos and EndPos are world positions or offsets).
  bool bUseWorldPos = false;
  // Captures the start position on the first frame after the component is first enabled.
  bool initStartPosOnStart = false;
  // Puts the target at StartPos before moving; without it a play moves from where the
  // target is straight to EndPos (no offset, even in offset mode).
  bool bUseStartPos = false;
  // StartPos and EndPos are offsets: from the captured position, or (world moves) from the
  // current world position.
  bool bMoveOffset = false;
  engine::Vector3 StartPos{0.0f, 0.0f, 0.0f};
  engine::Vector3 EndPos{0.0f, 0.0f, 0.0f};
  // The captured position: anchored 3D for an interface element, else local.
  engine::Vector3 startPos{0.0f, 0.0f, 0.0f};
  bool startPosInited = false;

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_Move;
  }
  // Captures the target's position again, whether or not it was captured.
  void ResetStartProp() override;
  // Offset mode: the captured position plus EndPos (true) or StartPos (false); otherwise the
  // captured position itself. The world flag is not consulted.
  void ResetValue(bool isEnd) override;

  void SetSEPosiion(engine::Vector3 start, engine::Vector3 end);
  // The next play captures the start position again.
  void ResetStartPosFlag() { startPosInited = false; }
  // Stores the function run after every completed play (none clears it), then plays.
  void SetLuaFunction(const lua::LuaFunction& function);
  // Runs the stored Lua function.
  void EndCallback();

 protected:
  void OnStart() override;
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
  void OnAnim_Complete() override;

 private:
  void Capture(engine::Transform& target);
  // The anchored 3D position of an interface element, else the local position.
  static engine::Vector3 PlacedPosition(const engine::Transform& target);
  static void SetPlacedPosition(engine::Transform& target, engine::Vector3 position);

  lua::LuaFunction luaFunction_;
};

}  // namespace orvessa
