/*
 * Provides a console command that puts a SelfStateChangeMonitor on a scene object. The handler
 * tests its parameter step by step and returns at the first failed test, before anything is added
 * to the object.
 */
#include <string>
#include <vector>

#include "core/helper/CommandParameters.h"
#include "core/helper/ScriptCommands.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/SceneObjectExtensions.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/components/SelfStateChangeMonitor.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

void AddMonitor(const std::string&, const CommandParameters& params) {
  // An unusable parameter set ends the command here, with no log line from this handler.
  if (!params.IsUsable()) return;
  const std::vector<lua::Value> items = params.Items();
  if (items.empty()) {
    engine::Debug::LogError(KEGUITools::Tick() +
                            "AddMonitor failed, the parameter holds no scene object \n");
    return;
  }
  // Only the first item is used; given three objects, the second and third are ignored.
  const lua::Value& first = items.front();
  if (first.IsNil()) {
    engine::Debug::LogError(KEGUITools::Tick() + "AddMonitor failed, Target Is Missing \n");
    return;
  }
  // The cast gives null both for a null pointer and for an object of another class, so both end in
  // ReportKind.
  auto* target = dynamic_cast<engine::SceneObject*>(first.AsObject().Get());
  if (!target) {
    params.ReportKind("item 1", first, "a scene object");
    return;
  }
  // Running the command twice on one object leaves a single monitor.
  if (target->GetComponent<SelfStateChangeMonitor>()) {
    engine::Debug::LogError(KEGUITools::Tick() + "AddMonitor ignore, already existed!\n");
    return;
  }
  target->AddComponent<SelfStateChangeMonitor>();
  engine::Debug::Log(KEGUITools::Tick() +
                     "AddMonitor OK, target:" + SceneObjectExtensions::GetUri(target) + "\n");
}

}  // namespace

// The state-change monitor's command.
void RegisterUiComponentsCommands() {
  ConfigRegistrar("ui components").Command("AddMonitor", {CommandParamKind::Objects, AddMonitor});
}

}  // namespace orvessa
