#include "core/entry/KSGame.h"

#include "core/entry/AppEngine.h"
#include "core/lua/LuaModule.h"

namespace orvessa {

const engine::TypeInfo& KSGame::StaticType() {
  // Abstract: a game derives from it and gives the two start-up phases.
  static const engine::TypeInfo type("KSGame", &engine::Behaviour::StaticType(), nullptr);
  return type;
}

ModuleList KSGame::CreateModules() {
  return ModuleList{LuaModule::Instance()};
}

void KSGame::OnWake() {
  instance_ = engine::Ref<KSGame>(this);
  luaModule_ = LuaModule::Instance();
  AppEngine::New(GetSceneObject(), this, CreateModules());
}

}  // namespace orvessa
