#include "device/diagnostics/ErrorLogReportHelper.h"

#include <memory>

#include "core/entry/KSGame.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

const engine::TypeInfo& ErrorLogReportHelper::StaticType() {
  static const engine::TypeInfo type("ErrorLogReportHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<ErrorLogReportHelper>(); });
  return type;
}

ErrorLogReportHelper* ErrorLogReportHelper::Find() {
  if (ErrorLogReportHelper* reporter = Instance()) return reporter;
  // A reporter whose object has not woken yet (an inactive child) is still the entry's own.
  KSGame* entry = KSGame::Instance();
  if (!entry || !entry->GetSceneObject()) return nullptr;
  engine::Transform* child = entry->GetSceneObject()->GetTransform()->Find(ChildName);
  if (!child) return nullptr;
  return child->GetSceneObject()->GetComponent<ErrorLogReportHelper>();
}

void ErrorLogReportHelper::ReportErrorLog(const std::optional<std::string>&,
                                          const std::optional<std::string>&, bool) {}

}  // namespace orvessa
