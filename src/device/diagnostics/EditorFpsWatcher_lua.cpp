#include <memory>

#include "device/DeviceSubsystem.h"
#include "device/diagnostics/FpsOverlay_lua.h"
#include "device/diagnostics/FpsWatcher_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterEditorFpsWatcher(lua::LuaState& state) {
  lua::SharedClassBinder<EditorFpsWatcher> binder(state, "EditorFpsWatcher");
  binder
      .Static("New",
              [](float sensitivity) { return std::make_shared<EditorFpsWatcher>(sensitivity); })
      .StaticField("FpsDisplay", [] { return EditorFpsWatcher::FpsDisplay; })
      .StaticField("Version", [] { return EditorFpsWatcher::Version; })
      .StaticField("ProfilerColor", [] { return EditorFpsWatcher::ProfilerColor; });
  BindFpsOverlay(binder);
}

}  // namespace orvessa
