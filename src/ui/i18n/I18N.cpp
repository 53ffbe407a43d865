#include "ui/i18n/I18N.h"

#include <utility>

#include "ui/i18n/I18NModule.h"

namespace Larkspan {

I18N::I18N(std::string translated, std::string origin)
    : Translated(std::move(translated)), Origin(std::move(origin)) {}

I18N::I18N(const std::string& text) : Translated(text), Origin(text) {}

std::string I18N::Str(const std::optional<std::string>& key) {
  return orvessa::I18NModule::Str(key);
}

std::string ToI18N(const std::string& key) {
  return orvessa::I18NModule::Str(key);
}

}  // namespace Larkspan

namespace orvessa {

I18N::I18N(std::string translated, std::string origin)
    : Larkspan::I18N(std::move(translated), std::move(origin)) {}

I18N::I18N(const std::string& text) : Larkspan::I18N(text) {}

}  // namespace orvessa
