#pragma once

#include <memory>

#include "core/entry/IAppEntry.h"
#include "core/entry/IModuleInitable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

class LuaModule;

// The framework's game base: the entry component. When it wakes it takes the Lua host and
// attaches the engine host to its own scene object, handing it itself as the entry and the
// modules of CreateModules; the engine host then runs start-up.
class KSGame : public engine::Behaviour, public IAppEntry {
  ENGINE_COMPONENT(KSGame)

 public:
  // The entry component, set when it wakes; nullptr before that and once it is destroyed.
  static KSGame* Instance() { return instance_.Get(); }

  // The Lua host, taken when the entry wakes.
  const std::shared_ptr<LuaModule>& GetLuaModule() const { return luaModule_; }

 protected:
  // The modules to init, in order: here the Lua host only.
  virtual ModuleList CreateModules();
  void OnWake() override;

 private:
  static inline engine::Ref<KSGame> instance_;
  std::shared_ptr<LuaModule> luaModule_;
};

}  // namespace orvessa
