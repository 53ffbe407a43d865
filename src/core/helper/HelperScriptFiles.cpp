#include <cstdint>
#include <unordered_set>
#include <variant>

#include "core/helper/Helper.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"

namespace orvessa {
namespace {

constexpr const char* kLauncherScript = "Launcher";

}  // namespace

std::unordered_set<uint32_t> Helper::DecryptLuaCrc() {
  // The digest the script loader computes for the launcher on a device; in the editor host
  // nothing is deciphered.
  return {GetStrCrc(LuaModule::GetLuaFilebase(LuaModule::GetScriptPath(kLauncherScript)))};
}

void Helper::HandleScriptFileBad() {
  KEGUITools::EmitEvent("EVT.Game.FoundBadScriptFile", std::monostate{});
}

}  // namespace orvessa
