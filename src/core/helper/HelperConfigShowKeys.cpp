/*
 * Handles the core's two show keys: one switches post-processing through PPV2Manager, the other
 * switches a scene object found by its address. Both check their input completely before they
 * change anything, and write a change line only while ProfileCheck holds. RegisterCoreShowKeys
 * hands them to the registrar with the kind of value each one reads.
 */
#include <optional>
#include <string>

#include "core/helper/ConfigKeys.h"
#include "core/helper/Helper.h"
#include "core/helper/HelperConfig.h"
#include "core/helper/HelperConfigValues.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/PPV2Manager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

namespace {

namespace values = config_values;
using config_keys::ChangeLine;
using config_keys::ProfileCheck;

void ShowPP(const std::string& key, const lua::LuaTable& table) {
  const std::optional<bool> show = values::Bool(table, key);
  if (!show) return;
  PPV2Manager::EnablePP(*show);
  // The switch is already made here; the mask decides only whether it is reported, with the same
  // line in the log and on the panel.
  if (!ProfileCheck()) return;
  const std::string line = ChangeLine(key, *show);
  engine::Debug::LogWarning(line);
  KEGUITools::ShowPanelInfo(line);
}

// {address, flag}: the address is a root object's name, optionally followed by "/" and a
// path below it; a path that leads nowhere leaves the root as the object switched.
void ShowObject(const std::string& key, const lua::LuaTable& table) {
  const std::optional<lua::LuaTable> pair = values::Table(table, key);
  if (!pair) return;
  // Lua positions start at 1, so the address is item 1 and the flag item 2. Each is checked apart,
  // and the warning names the position, as in "ShowObject[2]" for a flag that is not a boolean.
  const lua::Value addressValue = pair->Get(1);
  const lua::Value flagValue = pair->Get(2);
  if (addressValue.GetKind() != lua::Value::Kind::String) {
    values::ReportWrongKind(key + "[1]", addressValue, "string");
    return;
  }
  if (flagValue.GetKind() != lua::Value::Kind::Boolean) {
    values::ReportWrongKind(key + "[2]", flagValue, "boolean");
    return;
  }
  const std::string& address = addressValue.AsString();
  const bool show = flagValue.AsBool();
  const size_t slash = address.find('/');
  // For "Rig/Lamp/Bulb" the first slash is at 3: the root is "Rig" and the path below it
  // "Lamp/Bulb". Without a slash, find gives npos and substr(0, npos) is the whole address.
  engine::SceneObject* found = Helper::FindSceneObject(address.substr(0, slash));
  // The size test keeps "Rig/" from searching for an empty path; the root itself is switched then.
  if (found && slash != std::string::npos && slash + 1 < address.size()) {
    if (engine::Transform* below = found->GetTransform()->Find(address.substr(slash + 1))) {
      found = below->GetSceneObject();
    }
  }
  // Reached with null only when the root was not found, since a failed search below it keeps the
  // root.
  if (!found) {
    engine::Debug::LogWarning(Format("ShowObject: no object at '{0}'.\n", address));
    return;
  }
  found->SetActive(show);
  if (ProfileCheck()) engine::Debug::LogWarning(ChangeLine(address, show));
}

}  // namespace

void RegisterCoreShowKeys(ConfigRegistrar& keys) {
  keys.Show("ShowPP", {ConfigValueKind::Boolean, ShowPP})
      .Show("ShowObject", {ConfigValueKind::TextAndFlag, ShowObject});
}

}  // namespace orvessa
