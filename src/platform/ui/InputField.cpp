/*
 * Holds an entry's text and its focus state. The setters, the text and limit scene fields and a
 * new limit all reach the text through Set, which cuts, stores, shows and then notifies. A click
 * turns focus on through ActivateInputField; submitting or disabling turns it off through
 * DeactivateInputField, which reports the end of the edit.
 */
#include "platform/ui/InputField.h"

#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetric.h"

namespace engine::ui {

const TypeInfo& InputField::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("InputField", &Selectable::StaticType(),
                  [] { return std::make_unique<InputField>(); });
    // The limit comes first so a template's text is cut to the template's limit.
    info.AddField(MakeProperty("characterLimit", &InputField::GetCharacterLimit,
                               &InputField::SetCharacterLimit))
        .AddField(MakeProperty("text", &InputField::GetText, &InputField::SetTextWithoutNotify))
        .AddField(MakeField("textComponent", &InputField::textComponent_))
        .AddField(MakeField("onValueChanged", &InputField::onValueChanged_))
        .AddField(MakeField("onEndEdit", &InputField::onEndEdit_));
    return info;
  }();
  return type;
}

void InputField::SetText(const std::string& text) {
  Set(text, true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  Set(text, false);
}

void InputField::Set(const std::string& text, bool notify) {
  std::string kept = characterLimit_ > 0 && TextMetric::Utf16Length(text) > characterLimit_
                         ? TextMetric::CutToUtf16Units(text, characterLimit_)
                         : text;
  // The cut text is what is compared, so a change lost in the cut stays silent: with a limit of 3
  // and "hel" stored, "help" is cut to "hel" and nothing fires.
  if (kept == text_) return;
  text_ = std::move(kept);
  Show();
  if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  if (limit < 0) {
    Debug::LogWarning("InputField: a character limit must be 0 or more, not " +
                      std::to_string(limit));
    return;
  }
  characterLimit_ = limit;
  // Passing text_ itself works because Set builds a separate string before it assigns. A limit
  // that cuts nothing fires no event.
  Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Show();
}

void InputField::Show() {
  if (Text* shown = textComponent_.Get()) shown->SetText(text_);
}

void InputField::ActivateInputField() {
  if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls this again returns at once instead of
  // firing it twice.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*data*/) {
  ActivateInputField();
}

void InputField::OnSubmit() {
  DeactivateInputField();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

}  // namespace engine::ui
