/*
 * Puts a translated string on the interface text of the same object and checks once whether the
 * text's rectangle is high enough. Waking and outside callers share SetText, which looks the
 * string up anew each time, so a changed language table shows after the next call.
 */
#include "ui/components/TextLanguage.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "core/settings/SceneObjectExtensions.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/i18n/I18NModule.h"

namespace orvessa {

namespace {

// The room a text line needs above its font size before the layout warning stays quiet.
constexpr float kLineRoom = 14.0f;

}  // namespace

const engine::TypeInfo& TextLanguage::StaticType() {
  // Built once, on the first call; the parent's type is fetched during that, so it exists before
  // this one.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TextLanguage", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TextLanguage>(); });
    info.AddField(engine::MakeField("LanguageId", &TextLanguage::LanguageId));
    // Registered by name as well, so that SetText can be sent as a message.
    info.AddMessage("SetText", &TextLanguage::SetText);
    return info;
  }();
  return type;
}

void TextLanguage::OnWake() {
  if (!LanguageId.empty()) SetText();
}

void TextLanguage::SetText() {
  engine::ui::Text* text = GetSceneObject()->GetComponent<engine::ui::Text>();
  if (!text) {
    engine::Debug::LogWarning(Format("TextLanguage.SetText: no Text beside {0}; key {1} not shown",
                                     SceneObjectExtensions::GetUri(GetSceneObject()), LanguageId));
    return;
  }
  text->SetText(I18NModule::Str(LanguageId));
}

void TextLanguage::OnTick() {
  if (ticked_) return;
  // Set before the check, so a text that is missing or too low is looked at once and not every
  // tick.
  ticked_ = true;
  WarnAboutLowRectangle();
}

void TextLanguage::WarnAboutLowRectangle() const {
  const engine::ui::Text* text = GetSceneObject()->GetComponent<engine::ui::Text>();
  // Overflowing or self-fitting text is exempt, since its rectangle does not cut it off.
  if (!text || text->GetVerticalOverflow() == engine::ui::VerticalWrapMode::Overflow ||
      text->GetResizeTextForBestFit()) {
    return;
  }
  const engine::ui::RectTransform* rect = text->GetRectTransform();
  if (!rect) return;
  const float height = rect->GetRect().height;
  // At font size 30 a height of 40 leaves 26 and warns; a height of 44 leaves exactly 30 and does
  // not.
  if (height - kLineRoom < static_cast<float>(text->GetFontSize())) {
    engine::Debug::LogWarning(Format("Text not preferred display! rsz:{0} sz:{1} fntsz:{2} {3}\n",
                                     height, rect->GetSizeDelta().y, text->GetFontSize(),
                                     SceneObjectExtensions::GetUri(GetSceneObject())));
  }
}

}  // namespace orvessa
