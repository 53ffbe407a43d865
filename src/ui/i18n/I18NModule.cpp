#include "ui/i18n/I18NModule.h"

#include <algorithm>
#include <string_view>

#include "core/entry/AppEngine.h"
#include "core/lua/LuaModule.h"
#include "platform/engine/app/Application.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// Comma-separated pieces, kept as they are (no trimming); an empty text gives no piece.
std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    pieces.emplace_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return pieces;
}

}  // namespace

std::vector<std::string> I18NModule::ListUnder(const std::string& configKey) {
  const std::optional<std::string> text = AppEngine::GetConfig(ConfigSection, configKey, true);
  return text ? SplitAtCommas(*text) : std::vector<std::string>{};
}

int32_t I18NModule::PositionIn(const std::vector<std::string>& list, const std::string& code) {
  const auto found = std::find(list.begin(), list.end(), code);
  return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

std::vector<std::string> I18NModule::LangList() {
  return ListUnder(LanguagesKey);
}

void I18NModule::Reset() {
  isInited_ = false;
}

void I18NModule::SetLang(const std::string& code) {
  lang_ = code;
}

std::string I18NModule::Lang() {
  if (lang_) return *lang_;
  std::string system = GetSystemLanguage();
  if (!system.empty()) {
    lang_ = system;
    return system;
  }
  return GetLangByIndex(0);
}

int32_t I18NModule::LangIndex() {
  return GetIndexByLang(Lang());
}

int32_t I18NModule::InitLangIndex() {
  const int32_t position = PositionIn(LangList(), GetSystemLanguage());
  return position < 0 ? 1 : position;
}

int32_t I18NModule::GetIndexByLang(const std::string& code) {
  return std::max(PositionIn(LangList(), code), 0);
}

std::string I18NModule::GetLangByIndex(int32_t index) {
  const std::vector<std::string> list = LangList();
  if (list.empty()) return {};
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return list.front();
  return list[static_cast<size_t>(index)];
}

std::string I18NModule::GetSystemLanguage() {
  const lua::Value hook = LuaStateOf(*LuaModule::Instance()).GetGlobal(LanguageHook);
  if (hook.GetKind() != lua::Value::Kind::Function) return FallbackLanguage;
  const std::optional<std::vector<lua::Value>> answer = hook.AsFunction().Call(
      {lua::Value(static_cast<int64_t>(engine::Application::SystemLanguageNumber()))});
  if (!answer || answer->empty() || answer->front().GetKind() != lua::Value::Kind::String ||
      answer->front().AsString().empty()) {
    return FallbackLanguage;
  }
  return answer->front().AsString();
}

bool I18NModule::FindInLangList(const std::string& configKey, const std::string& code) {
  return PositionIn(ListUnder(configKey), code) >= 0;
}

}  // namespace orvessa
