#pragma once

#include <optional>
#include <string>

namespace Larkspan {

// The result of a language-table lookup: the text shown to the player and the key it came
// from. Its text form is the translated text.
class I18N {
 public:
  I18N(std::string translated, std::string origin);
  // One text that is both the translation and the key.
  explicit I18N(const std::string& text);

  std::string Translated;
  std::string Origin;

  const std::string& ToString() const { return Translated; }
  operator const std::string&() const { return Translated; }

  // The translated text of the key (I18NModule::Str).
  static std::string Str(const std::optional<std::string>& key);
};

// The text extension: the translated text of the key (I18NModule::Str). Scripts call it on a
// string: ("Day"):ToI18N().
std::string ToI18N(const std::string& key);

}  // namespace Larkspan

namespace orvessa {

// The scripts' own name for the lookup result, made the same two ways.
class I18N : public Larkspan::I18N {
 public:
  I18N(std::string translated, std::string origin);
  explicit I18N(const std::string& text);
};

}  // namespace orvessa
