#pragma once

#include <functional>

#include "core/Internal.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Scales the target (its local scale) from StartScale, or from where it is, to EndScale. A
// stored Lua function and a pop callback run after every completed play.
class Anim_NScale : public Anim_NBase {
  ENGINE_COMPONENT(Anim_NScale)

 public:
  using Action = std::function<void()>;

  engine::Vector3 StartScale{0.0f, 0.0f, 0.0f};
  // Starts from the current scale and runs only the part of the duration still ahead (by the
  // x scale).
  bool UseCurrentAsStart = false;
  engine::Vector3 EndScale{1.0f, 1.0f, 1.0f};
  // Spare scales kept with the component for templates and scripts.
  engine::Vector3 temps{1.0f, 1.0f, 1.0f};
  engine::Vector3 tempe{1.0f, 1.0f, 1.0f};

  // StartScale and EndScale under their script names.
  engine::Vector3 startValue() const { return StartScale; }
  void SetstartValue(engine::Vector3 scale) { StartScale = scale; }
  engine::Vector3 endValue() const { return EndScale; }
  void SetendValue(engine::Vector3 scale) { EndScale = scale; }

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_Scale;
  }
  void ResetValue(bool isEnd) override;

  // Stores the function run after every completed play (none clears it), then plays.
  void SetLuaFunction(const lua::LuaFunction& function);
  void ScaleParam(engine::Vector3 startScale, engine::Vector3 endScale);
  // Without a target nothing happens. Otherwise the target is set to the uniform start scale
  // at once, StartScale/EndScale become the uniform ends, the callback and the function
  // replace the stored ones (either may be empty), InvokeTime = delay, Duration = duration,
  // and a play starts.
  void DisplayUIPopAnim(float startScale, float endScale, float delay, float duration,
                        Action callback, const lua::LuaFunction& function);
  // Runs the stored Lua function, then the pop callback.
  void EndCallback();

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
  void OnAnim_Complete() override;

 private:
  lua::LuaFunction luaFunction_;
  Action displayUIPopAnimCallback_;
};

}  // namespace orvessa
