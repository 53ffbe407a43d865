#pragma once

#include <cstdint>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/text/DistanceFieldText.h"
#include "platform/text/DistanceFieldWorldText.h"
#include "sprites/fonts/DynamicGlyphMgr.h"

namespace orvessa {

// A distance-field label that makes its characters present before it shows a text: the glyph
// manager adds them to the dynamic fonts of the label's chain, or starts loading extension
// fonts for them. While such a font loads the label shows nothing; once fonts change (the
// manager's pulse rises) the label sets its text again after the frame's updates.
// The label is `label2` (an interface text) when set, else `label` (a world text), else the
// world text on the same object, else the interface text on the same object.
// Scene fields: "label", "label2", "content", "forceUpdate".
class DynamicTextHelper : public engine::Behaviour {
  ENGINE_COMPONENT(DynamicTextHelper)

 public:
  // The one glyph manager of the process, made when the class is first used; the extension
  // font loader uses it too.
  ORVESSA_PROPERTY static DynamicGlyphMgr& dynamic();

  // Adds the glyphs the text needs, then sets it on the label (blank while a font it needs
  // is loading).
  void SetText(const std::string& text);
  void SetColor(engine::Color color);
  // Sets `content` again when it is not empty.
  void RefreshText();
  // Has the glyph manager map every font to its chain again.
  void RefreshFontMap();

  engine::Ref<engine::text::DistanceFieldWorldText> label;
  engine::Ref<engine::text::DistanceFieldText> label2;
  // The last text asked for, kept while the label shows a blank.
  std::string content;
  // Apply the next text even if the label already shows it.
  bool forceUpdate = false;

 protected:
  void OnLateTick() override;

 private:
  // Whichever label the helper draws with; at most one is set.
  struct LabelRef {
    engine::text::DistanceFieldWorldText* world = nullptr;
    engine::text::DistanceFieldText* ui = nullptr;
    explicit operator bool() const { return world || ui; }
  };

  LabelRef FindLabel();

  // The manager's pulse count last answered.
  uint32_t pulseFlag_ = 0;
};

}  // namespace orvessa
