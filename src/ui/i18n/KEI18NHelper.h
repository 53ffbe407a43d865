#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A scene component that chooses the language table's language: on wake it marks the table
// for re-reading, makes its language current and reads that language's file.
// Scene field: "_langName" (the language code, "cn" when left out).
class KEI18NHelper : public engine::Behaviour {
  ENGINE_COMPONENT(KEI18NHelper)

 public:
  // The text of a language id: always the empty text.
  static std::string GetTextByLangId(int id);

 protected:
  void OnWake() override;

 private:
  std::string _langName = "cn";
};

}  // namespace orvessa
