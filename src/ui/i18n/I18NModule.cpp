#include "ui/i18n/I18NModule.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "core/entry/AppEngine.h"
#include "core/helper/ScriptMessage.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "ui/i18n/LanguageFile.h"

namespace orvessa {

namespace {

// The values a format takes: at least one, at most this many.
constexpr size_t kMaxFormatValues = 10;

}  // namespace

std::vector<std::string> I18NModule::ListUnder(const std::string& configKey) {
  const std::optional<std::string> text = AppEngine::GetConfig(ConfigSection, configKey, true);
  std::vector<std::string> list;
  if (!text) return list;
  for (std::string_view code : SplitKeepingEmpty(*text, ',')) list.emplace_back(code);
  return list;
}

int32_t I18NModule::PositionIn(const std::vector<std::string>& list, const std::string& code) {
  const auto found = std::find(list.begin(), list.end(), code);
  return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

std::vector<std::string> I18NModule::LangList() {
  return ListUnder(LanguagesKey);
}

void I18NModule::Init() {
  if (isInited_) return;
  const std::string lang = Lang();
  // The table counts as read whatever happens, so a missing file is not asked for again
  // before the next Reset.
  isInited_ = true;
  if (!engine::asset_paths::CheckPlainName(lang, "I18NModule.Init")) return;
  const std::string path = Format("I18N/{0}.txt", lang);
  bool read = false;
  std::shared_ptr<AssetFileLoader> loader =
      KResourceModule::LoadBundle(path, [&read](bool isOk, engine::Object* asset) {
        const auto* text = dynamic_cast<const engine::TextAsset*>(asset);
        if (!isOk || !text) return;
        for (auto& [key, value] : ReadLanguageFile(text->GetText())) strs_[key] = std::move(value);
        read = true;
      });
  if (loader) loader->Release();
  if (read && AppDefine::UILog > 0) engine::Debug::Log("-- Read I18N file: " + path + "\n");
}

void I18NModule::Reset() {
  isInited_ = false;
}

void I18NModule::LogNullKey() {
  KEGUITools::LuaLogError("I18N.Str failed, param 1 is null.");
}

std::optional<Larkspan::I18N> I18NModule::Str(const std::optional<std::string>& key, bool& found) {
  found = false;
  if (!key) return std::nullopt;
  if (!isInited_) Init();
  const auto entry = strs_.find(*key);
  if (entry != strs_.end() && !entry->second.empty()) {
    found = true;
    return Larkspan::I18N(entry->second, *key);
  }
  return Larkspan::I18N(*key);
}

std::string I18NModule::Str(const std::optional<std::string>& key) {
  if (!key) {
    LogNullKey();
    return NullText;
  }
  bool found = false;
  return Str(key, found)->Translated;
}

std::string I18NModule::Str2(const std::optional<std::string>& key, const std::string& fallback) {
  if (!key) {
    LogNullKey();
    return NullText;
  }
  bool found = false;
  std::optional<Larkspan::I18N> record = Str(key, found);
  return found ? record->Translated : fallback;
}

std::string I18NModule::StrFormat(const std::optional<std::string>& key,
                                  const std::vector<lua::Value>& values) {
  if (!key) {
    LogNullKey();
    return NullText;
  }
  if (values.empty() || values.size() > kMaxFormatValues) {
    KEGUITools::LuaLogError(Format("I18N.Str failed, key = .{0}: 1 to {1} values expected, got {2}",
                                   *key, kMaxFormatValues, values.size()));
    return *key;
  }
  // The text comes from a downloaded file: it is only ever a format for the shared formatter,
  // which refuses what it cannot apply.
  try {
    return ScriptMessage{Str(key), values}.ToString();
  } catch (const FormatError&) {
    KEGUITools::LuaLogError("I18N.Str failed, key = ." + *key);
    return *key;
  }
}

void I18NModule::InitStrDict(const std::map<std::string, std::string>& dict) {
  for (const auto& [key, text] : dict) strs_[key] = text;
  isInited_ = true;
}

void ResetI18NModule() {
  I18NModule::strs_.clear();
  I18NModule::lang_.reset();
  I18NModule::isInited_ = false;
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
