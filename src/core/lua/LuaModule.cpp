#include "core/lua/LuaModule.h"

namespace orvessa {

const std::shared_ptr<LuaModule>& LuaModule::Instance() {
  static const std::shared_ptr<LuaModule> instance = std::make_shared<LuaModule>();
  return instance;
}

engine::Routine LuaModule::Init() {
  // Without a Lua state there is no entry script to run.
  co_return;
}

void LuaModule::Update() {}

}  // namespace orvessa
