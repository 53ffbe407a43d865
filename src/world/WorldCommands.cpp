/*
 * Registers a command that resets the streaming manager's focus city, or reports the manager
 * missing under the command's own name.
 */
#include <string>

#include "core/helper/CommandParameters.h"
#include "core/helper/ScriptCommands.h"
#include "world/ProceduralMgr.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

namespace {

void RefreshFocusCity(const std::string& name, const CommandParameters&) {
  ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (!streaming) {
    ReportMissingService(name, "ProceduralMgr");
    return;
  }
  streaming->ResetFocusCity();
}

}  // namespace

// The map streaming's command.
void RegisterWorldCommands() {
  // The kind is None because the handler reads no parameters.
  ConfigRegistrar("world").Command("RefreshFocusCity", {CommandParamKind::None, RefreshFocusCity});
}

}  // namespace orvessa
