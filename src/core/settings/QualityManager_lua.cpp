#include <tuple>

#include "core/CoreSubsystem.h"
#include "core/settings/QualityManager.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterQualityManager(lua::LuaState& state) {
  lua::ClassBinder<>(state, "QualityManager")
      .Static("InitScreen", &QualityManager::InitScreen)
      // Two results: the width and the height.
      .Static("GetInitScreen", [] {
        const QualityManager::Resolution size = QualityManager::GetInitScreen();
        return std::make_tuple(size.first, size.second);
      });
}

}  // namespace orvessa
