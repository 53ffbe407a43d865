#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvessa {

// The language module: the configured list of languages, whose positions are the language
// indexes the user settings store, the current language, and the hook through which the scripts
// name the device's language. Here: the choice of the language; the language table read from
// "I18N/{code}.txt" joins it with the localised texts. Main thread only.
class I18NModule {
 public:
  I18NModule() = delete;

  // Where the configured list lives: comma-separated language codes, split without trimming
  // (a space belongs to the code); a code's position from 0 is its language index.
  static constexpr const char* ConfigSection = "Larkspan.I18N";
  static constexpr const char* LanguagesKey = "I18NLanguages";
  // The Lua global function that names the device's language.
  static constexpr const char* LanguageHook = "getLuaLanguage";
  // The device language when the scripts do not name one.
  static constexpr const char* FallbackLanguage = "en";

  // The configured list; empty, after the configuration's error line, when the key is missing.
  static std::vector<std::string> LangList();

  // Marks the language table as not read, so the next text lookup reads the file of the then
  // current language; nothing else happens at once.
  static void Reset();
  // Makes the code current for the next table load; the code is not checked.
  static void SetLang(const std::string& code);
  // The current language: the one set; else the device's language, which is then kept; else
  // (an empty answer) the first configured code, not kept.
  static std::string Lang();
  // GetIndexByLang(Lang()).
  static int32_t LangIndex();
  // The position of the device's language in the list; 1 when it is not listed. The default of
  // the language setting.
  static int32_t InitLangIndex();
  // The position of the code in the list; 0 when it is not listed.
  static int32_t GetIndexByLang(const std::string& code);
  // The code at that position; a position outside the list gives the first code ("" for an
  // empty list).
  static std::string GetLangByIndex(int32_t index);
  // The scripts' answer for the device's language: the first result of the Lua global
  // function "getLuaLanguage" called with the engine's system-language number, when it is a
  // non-empty text; otherwise "en".
  static std::string GetSystemLanguage();
  // Whether the code is in the comma-separated list under `configKey` of the module's section.
  static bool FindInLangList(const std::string& configKey, const std::string& code);

 private:
  static std::vector<std::string> ListUnder(const std::string& configKey);
  static int32_t PositionIn(const std::vector<std::string>& list, const std::string& code);

  static inline std::optional<std::string> lang_;
  // The current language's table has been read (or its read tried).
  static inline bool isInited_ = false;
};

}  // namespace orvessa
