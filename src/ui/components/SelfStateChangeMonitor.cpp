#include "ui/components/SelfStateChangeMonitor.h"

#include <exception>
#include <memory>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

const engine::TypeInfo& SelfStateChangeMonitor::StaticType() {
  static const engine::TypeInfo type("SelfStateChangeMonitor", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SelfStateChangeMonitor>(); });
  return type;
}

void SelfStateChangeMonitor::OnStart() {
  inited_ = true;
  Report("-- Start n:" + GetName() + "\n");
}

void SelfStateChangeMonitor::OnEnable() {
  Report(Format("-- Enable inited:{0} n:{1}\n", inited_, GetName()));
}

void SelfStateChangeMonitor::OnDisable() {
  Report("-- Disabled n:" + GetName() + "\n");
}

void SelfStateChangeMonitor::Report(const std::string& line) {
  engine::Debug::LogWarning(line);
  // The scripts' log exists only once their common functions are loaded; before that the
  // engine line above is the whole report.
  try {
    KEGUITools::LuaLog(line);
  } catch (const std::exception&) {
  }
}

}  // namespace orvessa
