#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/lua/Value.h"
#include "ui/i18n/I18N.h"

namespace orvessa {

// The language module: the language table (key -> localised text, read from the current
// language's file "I18N/{code}.txt"), the current language, the configured list of languages,
// whose positions are the language indexes the user settings store, and the hook through which
// the scripts name the device's language. One table per process: it starts empty, each read
// overwrites the keys its file holds, and nothing clears it, so a key missing from a newer
// language keeps the text an earlier one gave. Main thread only.
// The language files' grammar: ReadLanguageFile (LanguageFile.h).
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

  // The key of the text that Str gives for a null key, and the texts it logs then.
  static constexpr const char* NullText = "Null";

  // Reads the current language's file once: nothing while the table counts as read. The
  // table counts as read afterwards whatever came of it (no file, no text, a code that cannot
  // name a file: a code passes only as 1 to 64 ASCII letters, digits, '_' or '-').
  static void Init();
  // Marks the language table as not read, so the next text lookup reads the file of the then
  // current language; nothing else happens at once, and the entries stay until overwritten.
  static void Reset();
  // Makes the code current for the next table load; the code is checked when a file is read.
  static void SetLang(const std::string& code);

  // The translated text of the key; the key itself when the table has no text for it (or an
  // empty one). Reads the table first when it is not read. A null key writes
  // "I18N.Str failed, param 1 is null." to the Lua error log and gives "Null".
  static std::string Str(const std::optional<std::string>& key);
  // The lookup as a record: (text, key) with found set when the table has a non-empty text
  // for the key, else (key, key) with found clear; none (found clear) for a null key.
  static std::optional<Larkspan::I18N> Str(const std::optional<std::string>& key, bool& found);
  // The translated text when the table has one, else the fallback; a null key as for Str.
  static std::string Str2(const std::optional<std::string>& key, const std::string& fallback);
  // The key's text (or the key) as a composite format ("{0}", "{1:N2}", ...) filled with 1 to
  // 10 values, through the shared formatter. A format that fails (a placeholder past the
  // values, a stray brace) writes "I18N.Str failed, key = ." + key to the Lua error log and
  // gives the key; so does a call with no value or more than 10. A null key as for Str.
  static std::string StrFormat(const std::optional<std::string>& key,
                               const std::vector<lua::Value>& values);
  // Copies every pair into the table (overwriting) and marks it read.
  static void InitStrDict(const std::map<std::string, std::string>& dict);
  // The current language: the one set; else the device's language, which is then kept; else
  // (an empty answer) the first configured code, not kept.
  static std::string Lang();
  // GetIndexByLang(Lang()).
  ORVESSA_PROPERTY static int32_t LangIndex();
  // The position of the device's language in the list; 1 when it is not listed. The default of
  // the language setting.
  ORVESSA_PROPERTY static int32_t InitLangIndex();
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
  friend void ResetI18NModule();

  static std::vector<std::string> ListUnder(const std::string& configKey);
  static void LogNullKey();
  static int32_t PositionIn(const std::vector<std::string>& list, const std::string& code);

  static inline std::map<std::string, std::string> strs_;
  static inline std::optional<std::string> lang_;
  // The current language's table has been read (or its read tried).
  static inline bool isInited_ = false;
};

// Puts the language module back as the process starts: an empty table not read, no language
// set. For tests, which share one process; kept off the class, so scripts never reach it.
void ResetI18NModule();

}  // namespace orvessa
