#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Fills the distance-field text beside it (a world-space label) from the language table by
// key: on wake when the key is set, and whenever SetText is called.
// Scene field: "LanguageId" (the key; empty for none).
class TextLanguageForSdf : public engine::Behaviour {
  ENGINE_COMPONENT(TextLanguageForSdf)

 public:
  std::string LanguageId;

  // The DistanceFieldText beside it shows I18NModule::Str(LanguageId); a warning and nothing
  // else when there is none.
  void SetText();

 protected:
  void OnWake() override;
};

}  // namespace orvessa
