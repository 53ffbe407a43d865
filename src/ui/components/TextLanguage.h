#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Fills the interface text beside it from the language table by key: on wake when the key is
// set, and again whenever SetText is called (the environment reset does after the language
// files changed). On its first tick it warns designers about a text whose rectangle is too
// low for its font (height - 14 below the font size, while the text neither overflows
// downwards nor fits itself); nothing is changed.
// Scene field: "LanguageId" (the key; empty for none).
class TextLanguage : public engine::Behaviour {
  ENGINE_COMPONENT(TextLanguage)

 public:
  std::string LanguageId;

  // The Text beside it shows I18NModule::Str(LanguageId); a warning and nothing else when
  // there is no Text.
  void SetText();

 protected:
  void OnWake() override;
  void OnTick() override;

 private:
  void WarnAboutLowRectangle() const;

  bool ticked_ = false;
};

}  // namespace orvessa
