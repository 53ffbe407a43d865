#include "core/lua/TranslationSettings.h"

#include <utility>

namespace orvessa {
namespace {

TranslationSettings& Stored() {
  static TranslationSettings settings;
  return settings;
}

}  // namespace

const TranslationSettings& TranslationSettings::Current() {
  return Stored();
}

void TranslationSettings::Apply(TranslationSettings settings) {
  Stored() = std::move(settings);
}

}  // namespace orvessa
