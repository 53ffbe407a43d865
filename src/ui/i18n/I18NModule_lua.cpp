#include <string>
#include <vector>

#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/i18n/I18NModule.h"

namespace orvessa {

void RegisterI18NModule(lua::LuaState& state) {
  lua::ClassBinder<>(state, "I18NModule")
      .StaticField("ConfigSection", [] { return std::string(I18NModule::ConfigSection); })
      .StaticField("LanguagesKey", [] { return std::string(I18NModule::LanguagesKey); })
      .StaticField("LanguageHook", [] { return std::string(I18NModule::LanguageHook); })
      .StaticField("FallbackLanguage", [] { return std::string(I18NModule::FallbackLanguage); })
      // An array of the codes.
      .Static("LangList",
              [] {
                const std::vector<std::string> list = I18NModule::LangList();
                return std::vector<lua::Value>(list.begin(), list.end());
              })
      .Static("Reset", &I18NModule::Reset)
      .Static("SetLang", &I18NModule::SetLang)
      // Assigning Lang is SetLang.
      .StaticField("Lang", &I18NModule::Lang, &I18NModule::SetLang)
      .StaticField("LangIndex", &I18NModule::LangIndex)
      .StaticField("InitLangIndex", &I18NModule::InitLangIndex)
      .Static("GetIndexByLang", &I18NModule::GetIndexByLang)
      .Static("GetLangByIndex", &I18NModule::GetLangByIndex)
      .Static("GetSystemLanguage", &I18NModule::GetSystemLanguage)
      .Static("FindInLangList", &I18NModule::FindInLangList);
}

}  // namespace orvessa
