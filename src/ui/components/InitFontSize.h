#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Text.h"

namespace orvessa {

// Shrinks the font of the Text beside it until the text fits the rectangle it had on wake:
// on its first tick, while adaptive sizing is on, the font size drops by 1 as long as the
// text's preferred height (Vertical) or width (Horizontal) exceeds the recorded one, never
// below 1.
// Scene fields: "mAdaptiveSize" (false), "mStartAxis" (Horizontal 0, Vertical 1).
class InitFontSize : public engine::Behaviour {
  ENGINE_COMPONENT(InitFontSize)

 public:
  enum class StartAxisType { Horizontal = 0, Vertical = 1 };

  bool mAdaptiveSize = false;
  StartAxisType mStartAxis = StartAxisType::Horizontal;
  // Recorded on wake: the rectangle's size delta, the text and its font size (kept, not used).
  engine::Vector2 mRectSize;
  engine::Ref<engine::ui::Text> mText;
  int mBeginFontSize = 0;

 protected:
  void OnWake() override;
  void OnTick() override;

 private:
  void Shrink(engine::ui::Text& text) const;

  bool ticked_ = false;
};

}  // namespace orvessa
