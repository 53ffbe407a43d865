/*
 * Registers the FogInfo command, which passes the first position among its parameters to the fog
 * manager.
 */
#include <string>
#include <vector>

#include "core/helper/CommandParameters.h"
#include "core/helper/ScriptCommands.h"
#include "overlays/FogMgr.h"
#include "overlays/OverlaysSubsystem.h"

namespace orvessa {

namespace {

void FogInfo(const std::string& name, const CommandParameters& params) {
  std::vector<engine::Vector3> positions;
  // Checked before the manager is looked up: a command without a position ends silently, whereas a
  // missing manager is reported.
  if (!params.Vectors(positions) || positions.empty()) return;
  FogMgr* fog = FogMgr::Instance();
  if (!fog) {
    ReportMissingService(name, "FogMgr");
    return;
  }
  fog->ShowFogInfo(positions.front());
}

}  // namespace

// The fog's command.
void RegisterOverlaysCommands() {
  ConfigRegistrar("overlays").Command("FogInfo", {CommandParamKind::Vectors, FogInfo});
}

}  // namespace orvessa
