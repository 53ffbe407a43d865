#pragma once

#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Types contentText into the text element on the target, character by character: a hidden
// second text element (hiddenText, set on the template) carries the typewriter tween, and the
// label shows the text it kept followed by what has been typed so far. With an interval above
// 0 the typing takes the content's length ÷ interval seconds (interval characters a second),
// otherwise the base's Duration. A target without a text element, or no hiddenText, types
// nothing.
class Anim_TextInput : public Anim_NBase {
  ENGINE_COMPONENT(Anim_TextInput)

 public:
  // The text element on the target; found when a play is built.
  engine::Ref<engine::ui::Text> label;
  // What to type; emptied once it has been typed.
  std::string contentText;
  // Characters a second.
  float interval = 100.0f;
  // Empties the label when a play is built.
  bool clearText = false;
  engine::Ref<engine::ui::Text> hiddenText;
  // Keeps what the label already shows and types only the rest: every occurrence of the
  // shown text is taken out of contentText.
  bool catchLastAdd = false;

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_Text;
  }

  void SetContentText(const std::string& text) { contentText = text; }
  // The seconds typing contentText takes: 0 for an empty text, its length ÷ interval, or the
  // base's Duration when interval is 0 or less (as a play then does).
  float GetDuration() const;

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
};

}  // namespace orvessa
