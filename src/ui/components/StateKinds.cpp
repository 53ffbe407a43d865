#include "ui/components/StateKinds.h"

#include <exception>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"

namespace orvessa::state_kinds {

void Warn(const std::string& line) {
  try {
    KEGUITools::LuaWarning(line);
  } catch (const std::exception&) {
    engine::Debug::LogWarning(line);
  }
}

bool HasState(int32_t state, size_t count) {
  if (state >= 0 && static_cast<size_t>(state) < count) return true;
  Warn(Format("missing state {0}", state));
  return false;
}

}  // namespace orvessa::state_kinds
