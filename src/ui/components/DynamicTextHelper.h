#pragma once

#include <cstdint>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/text/DistanceFieldText.h"
#include "sprites/fonts/DynamicGlyphMgr.h"

namespace orvessa {

// A distance-field label that makes its characters present before it shows a text: the glyph
// manager adds them to the dynamic fonts of the label's chain, or starts loading extension
// fonts for them. While such a font loads the label shows nothing; once fonts change (the
// manager's pulse rises) the label sets its text again in its late tick.
// Scene fields: "label" (the label; the one on the same object when left empty), "text".
class DynamicTextHelper : public engine::Behaviour {
  ENGINE_COMPONENT(DynamicTextHelper)

 public:
  // The one glyph manager of the process.
  ORVESSA_PROPERTY static DynamicGlyphMgr& GlyphMgr();

  // Adds the glyphs the text needs, then sets it on the label.
  void SetText(const std::string& text);
  const std::string& Text() const { return text_; }
  void SetColor(engine::Color color);

  engine::text::DistanceFieldText* Label() const { return label_.Get(); }
  void SetLabel(engine::text::DistanceFieldText* label) { label_ = label; }

 protected:
  void OnWake() override;
  void OnLateTick() override;

 private:
  void Show();

  engine::Ref<engine::text::DistanceFieldText> label_;
  std::string text_;
  // The manager's pulse when the text was last set.
  uint32_t pulseTick_ = 0;
};

}  // namespace orvessa
