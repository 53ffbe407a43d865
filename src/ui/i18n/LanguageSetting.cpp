/*
 * Registers the language index as a setting made of three functions: one here that changes it, and
 * two of I18NModule that read and initialise it.
 */
#include "ui/i18n/LanguageSetting.h"

#include <cstdint>

#include "core/helper/TextFormat.h"
#include "core/settings/SettingProviders.h"
#include "platform/engine/app/Debug.h"
#include "ui/i18n/I18NModule.h"

namespace orvessa {
namespace {

void ChangeLanguage(int32_t index) {
  // Choosing the current language again stops here, so the table is not reset for nothing.
  if (index == I18NModule::LangIndex()) return;
  I18NModule::Reset();
  I18NModule::SetLang(I18NModule::GetLangByIndex(index));
  engine::Debug::Log(Format("--Change Lang {0}\n", index));
}

}  // namespace

void ProvideLanguageSetting() {
  ProvideSetting("LangIndex",
                 {&ChangeLanguage, &I18NModule::LangIndex, &I18NModule::InitLangIndex});
}

}  // namespace orvessa
