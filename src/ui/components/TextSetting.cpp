/*
 * Fits a text's rectangle to its content, once by itself on the first tick and later for whatever
 * text a caller passes in. Both ways run through SetTextSize, which measures after setting the
 * content.
 */
#include "ui/components/TextSetting.h"

#include <cmath>
#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace orvessa {

const engine::TypeInfo& TextSetting::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TextSetting", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TextSetting>(); });
    info.AddField(engine::MakeField("textSizeMinWidth", &TextSetting::textSizeMinWidth))
        .AddField(engine::MakeField("textSizeMaxWidth", &TextSetting::textSizeMaxWidth));
    return info;
  }();
  return type;
}

void TextSetting::OnTick() {
  if (ticked_) return;
  ticked_ = true;
  if (auto* text = GetSceneObject()->GetComponent<engine::ui::Text>()) {
    // A copy, so the content stays intact while SetTextSize writes it back to the same text.
    const std::string content = text->GetText();
    SetTextSize(text, content);
  }
}

void TextSetting::SetTextSize(engine::ui::Text* text, const std::string& content) {
  if (!text) return;
  text->SetText(content);
  engine::ui::RectTransform* rect = text->GetRectTransform();
  if (!rect) return;
  const float width = text->GetPreferredWidth();
  // The rectangle is left alone here, so one widened by an earlier, longer content does not shrink
  // back.
  if (width <= static_cast<float>(textSizeMinWidth)) return;
  const float height = rect->GetSizeDelta().y;
  if (width <= static_cast<float>(textSizeMaxWidth)) {
    // With the default limits a preferred width of 300 gives a rectangle 300 wide at its old
    // height.
    rect->SetSizeDelta(engine::Vector2(width, height));
    return;
  }
  // At the maximum width first, so that the preferred height is that of the wrapped text.
  const auto maxWidth = static_cast<float>(textSizeMaxWidth);
  rect->SetSizeDelta(engine::Vector2(maxWidth, height));
  // Rounded up so the last line is not cut: 41.2 becomes 42.
  rect->SetSizeDelta(engine::Vector2(maxWidth, std::ceil(text->GetPreferredHeight())));
}

}  // namespace orvessa
