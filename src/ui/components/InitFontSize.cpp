/*
 * Shrinks a text's font once until the text fits the rectangle measured on wake. OnWake records
 * the size and finds the text, and the first tick does the fitting along the chosen axis.
 */
#include "ui/components/InitFontSize.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

const engine::TypeInfo& InitFontSize::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("InitFontSize", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<InitFontSize>(); });
    info.AddField(engine::MakeField("mAdaptiveSize", &InitFontSize::mAdaptiveSize))
        .AddField(engine::MakeField("mStartAxis", &InitFontSize::mStartAxis));
    return info;
  }();
  return type;
}

void InitFontSize::OnWake() {
  engine::SceneObject* owner = GetSceneObject();
  if (const auto* rect = owner->GetComponent<engine::ui::RectTransform>()) {
    mRectSize = rect->GetSizeDelta();
  }
  mText = owner->GetComponent<engine::ui::Text>();
  if (const engine::ui::Text* text = mText.Get()) mBeginFontSize = text->GetFontSize();
}

void InitFontSize::OnTick() {
  if (ticked_) return;
  // Set before the checks below, so a missing text or a switched-off mAdaptiveSize also uses up
  // the single attempt.
  ticked_ = true;
  engine::ui::Text* text = mText.Get();
  if (mAdaptiveSize && text) Shrink(*text);
}

void InitFontSize::Shrink(engine::ui::Text& text) const {
  if (mStartAxis == StartAxisType::Vertical) {
    engine::Debug::Log(Format("InitFontSize preferred height {0}", text.GetPreferredHeight()));
    // Measures again after each step of one: if size 20 is too tall and 18 is the first that fits,
    // it stops at 18. The font never grows, and the loop ends at size 1 even if the text is still
    // too tall.
    while (text.GetFontSize() > 1 && text.GetPreferredHeight() > mRectSize.y) {
      text.SetFontSize(text.GetFontSize() - 1);
    }
  } else {
    while (text.GetFontSize() > 1 && text.GetPreferredWidth() > mRectSize.x) {
      text.SetFontSize(text.GetFontSize() - 1);
    }
  }
}

}  // namespace orvessa
