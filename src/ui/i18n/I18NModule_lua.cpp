#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"
#include "ui/UiSubsystem.h"
#include "ui/i18n/I18N.h"
#include "ui/i18n/I18NModule.h"

// The lookup records cross to the scripts as shared objects.
template <>
struct lua::SharedClass<Larkspan::I18N> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::I18N> : std::true_type {};

namespace orvessa {

namespace {

// The two ways of making a record, its fields, its text form and the shared lookup, the same
// for the framework's record and the scripts' own name for it.
template <class Record>
void BindRecord(lua::LuaState& state, const std::string& path) {
  lua::SharedClassBinder<Record>(state, path)
      .Static(
          "New",
          [](const std::string& translated, const std::string& origin) {
            return std::make_shared<Record>(translated, origin);
          },
          [](const std::string& text) { return std::make_shared<Record>(text); })
      .Static("Str", &Larkspan::I18N::Str)
      .Property(
          "Translated", [](const Record& record) { return record.Translated; },
          [](Record& record, const std::string& text) { record.Translated = text; })
      .Property(
          "Origin", [](const Record& record) { return record.Origin; },
          [](Record& record, const std::string& key) { record.Origin = key; })
      // tostring(record) gives the same text.
      .Method("ToString", [](const Record& record) { return record.ToString(); });
}

}  // namespace

void RegisterI18NModule(lua::LuaState& state) {
  BindRecord<Larkspan::I18N>(state, "Larkspan.I18N");
  BindRecord<I18N>(state, "I18N");
  // The text extension, reached on any string: ("Day"):ToI18N().
  lua::ClassBinder<>(state, "string").Static("ToI18N", &Larkspan::ToI18N);

  using Record = std::shared_ptr<Larkspan::I18N>;
  lua::ClassBinder<>(state, "I18NModule")
      .StaticField("ConfigSection", [] { return std::string(I18NModule::ConfigSection); })
      .StaticField("LanguagesKey", [] { return std::string(I18NModule::LanguagesKey); })
      .StaticField("LanguageHook", [] { return std::string(I18NModule::LanguageHook); })
      .StaticField("FallbackLanguage", [] { return std::string(I18NModule::FallbackLanguage); })
      .StaticField("NullText", [] { return std::string(I18NModule::NullText); })
      // An array of the codes.
      .Static("LangList",
              [] {
                const std::vector<std::string> list = I18NModule::LangList();
                return std::vector<lua::Value>(list.begin(), list.end());
              })
      .Static("Init", &I18NModule::Init)
      .Static("Reset", &I18NModule::Reset)
      .Static("SetLang", &I18NModule::SetLang)
      // Str(key) gives the text; Str(key, found) the record (nil for a nil key) and the flag,
      // the flag given being only the marker of this form.
      .Static(
          "Str", [](const std::optional<std::string>& key) { return I18NModule::Str(key); },
          [](const std::optional<std::string>& key, bool /*found*/) {
            bool found = false;
            std::optional<Larkspan::I18N> record = I18NModule::Str(key, found);
            Record shared = record ? std::make_shared<Larkspan::I18N>(std::move(*record)) : nullptr;
            return std::make_tuple(shared, found);
          })
      .Static("Str2", &I18NModule::Str2)
      .Static("StrFormat", &I18NModule::StrFormat)
      // A table of key -> text pairs; a pair whose key or text is not a string is skipped
      // with a warning.
      .Static("InitStrDict",
              [](const lua::LuaTable& table) {
                std::map<std::string, std::string> dict;
                table.ForEach([&dict](const lua::Value& key, const lua::Value& value) {
                  if (key.GetKind() == lua::Value::Kind::String &&
                      value.GetKind() == lua::Value::Kind::String) {
                    dict[key.AsString()] = value.AsString();
                  } else {
                    engine::Debug::LogWarning(
                        Format("I18NModule.InitStrDict: skipped a pair of {0} -> {1}; texts are "
                               "string -> string",
                               key.TypeName(), value.TypeName()));
                  }
                });
                I18NModule::InitStrDict(dict);
              })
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
