/*
 * Fills hooks held elsewhere with functions of the language module: a lookup passed to DateEx and
 * two function pointers in the installed ResetEnvServices. Installing translates nothing; the work
 * happens when a hook is called.
 */
#include "ui/i18n/LanguageServices.h"

#include <string>

#include "core/settings/DateEx.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/update/DownLoadHelperResetEnv.h"
#include "ui/components/TextLanguage.h"
#include "ui/i18n/I18NModule.h"

namespace orvessa {

namespace {

void ApplyLanguageTexts(engine::SceneObject& root) {
  for (TextLanguage* text : root.GetComponentsInChildren<TextLanguage>(true)) {
    // A text without a key keeps what it shows, as there is nothing to look up.
    if (!text->LanguageId.empty()) text->SetText();
  }
}

}  // namespace

void InstallLanguageServices() {
  DateEx::SetLanguageLookup([](const std::string& key) { return I18NModule::Str(key); });
  // Taken by reference, so the pointers land in the installed object and not in a copy.
  ResetEnvServices& services = ResetEnvServices::Installed();
  services.resetLanguages = &I18NModule::Reset;
  services.applyLanguageTexts = &ApplyLanguageTexts;
}

}  // namespace orvessa
