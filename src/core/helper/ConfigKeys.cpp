#include "core/helper/ConfigKeys.h"

#include <optional>
#include <utility>

#include "core/helper/HelperConfigValues.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"

namespace orvessa::config_keys {

namespace values = config_values;

ConfigKey Action(std::function<void()> action) {
  return {ConfigValueKind::None,
          [action = std::move(action)](const std::string&, const lua::LuaTable&) { action(); }};
}

ConfigKey Ignored() {
  return {ConfigValueKind::None, [](const std::string&, const lua::LuaTable&) {}};
}

ConfigKey IntInto(int32_t& target) {
  return OnInt([&target](int32_t value) { target = value; });
}

ConfigKey BoolInto(bool& target) {
  return OnBool([&target](bool value) { target = value; });
}

ConfigKey OnBool(std::function<void(bool)> apply) {
  return {ConfigValueKind::Boolean,
          [apply = std::move(apply)](const std::string& key, const lua::LuaTable& table) {
            if (const std::optional<bool> value = values::Bool(table, key)) apply(*value);
          }};
}

ConfigKey OnInt(std::function<void(int32_t)> apply) {
  return {ConfigValueKind::Integer,
          [apply = std::move(apply)](const std::string& key, const lua::LuaTable& table) {
            if (const std::optional<int32_t> value = values::Int(table, key)) apply(*value);
          }};
}

ConfigKey OnFloat(std::function<void(float)> apply) {
  return {ConfigValueKind::Number,
          [apply = std::move(apply)](const std::string& key, const lua::LuaTable& table) {
            if (const std::optional<float> value = values::Float(table, key)) apply(*value);
          }};
}

ConfigKey OnText(std::function<void(const std::string&)> apply) {
  return {ConfigValueKind::Text,
          [apply = std::move(apply)](const std::string& key, const lua::LuaTable& table) {
            if (const std::optional<std::string> value = values::Text(table, key)) apply(*value);
          }};
}

bool ProfileCheck() {
  return AppDefine::LogHas(AppLogMask::ProfileCheck);
}

std::string ChangeLine(const std::string& what, bool flag) {
  return Format("== {0} change to {1}.\n", what, flag);
}

ConfigKey ShowKey(std::function<void(bool)> apply) {
  return {ConfigValueKind::Boolean,
          [apply = std::move(apply)](const std::string& key, const lua::LuaTable& table) {
            const std::optional<bool> show = values::Bool(table, key);
            if (!show) return;
            apply(*show);
            if (ProfileCheck()) engine::Debug::LogWarning(ChangeLine(key, *show));
          }};
}

}  // namespace orvessa::config_keys
