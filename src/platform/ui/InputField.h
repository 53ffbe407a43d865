#pragma once

#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/event/Event.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class Text;

// A one-line text entry: its text, at most the character limit long (UTF-16 code units, as
// TextMetric::Utf16Length counts them; 0 means no limit), shown on its text component when one
// is set. Every change of the text fires the value-changed event with the new text. A click on
// it while it is interactable starts editing (it is then focused); "Submit" while it is
// selected, or DeactivateInputField, ends editing and fires the end-edit event with the text.
// Scene fields: "text", "characterLimit", "textComponent" (a reference), "onValueChanged",
// "onEndEdit" (template listeners), besides the selectable's.
class InputField : public Selectable {
  ENGINE_COMPONENT(InputField)

 public:
  const std::string& GetText() const { return text_; }
  // Cut to the character limit.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  int GetCharacterLimit() const { return characterLimit_; }
  // A limit below 0 is refused with a log line; a new limit cuts the text to it.
  void SetCharacterLimit(int limit);

  Text* GetTextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);

  bool IsFocused() const { return focused_; }
  // Starts editing while interactable.
  void ActivateInputField();
  // Ends editing; the end-edit event fires when it was being edited.
  void DeactivateInputField();

  Event<std::string>& OnValueChanged() { return onValueChanged_; }
  void SetOnValueChanged(const Event<std::string>& event) { onValueChanged_ = event; }
  Event<std::string>& OnEndEdit() { return onEndEdit_; }
  void SetOnEndEdit(const Event<std::string>& event) { onEndEdit_ = event; }

  unsigned HandledPointerEvents() const override {
    return Selectable::HandledPointerEvents() | kPointerClick | kSubmit;
  }
  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;

 protected:
  void OnDisable() override;

 private:
  void Set(const std::string& text, bool notify);
  void Show();

  std::string text_;
  int characterLimit_ = 0;
  Ref<Text> textComponent_;
  bool focused_ = false;
  Event<std::string> onValueChanged_;
  Event<std::string> onEndEdit_;
};

}  // namespace engine::ui
