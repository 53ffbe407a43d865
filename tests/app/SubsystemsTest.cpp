#include "app/Subsystems.h"

#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/lua/LuaState.h"

namespace {

// One component type and one script-facing class of each subsystem the root registers (the
// sprite subsystem binds no class of its own, the marches subsystem has no component yet).
struct SubsystemSample {
  const char* subsystem;
  const char* componentType;
  const char* scriptClass;
};

const SubsystemSample kSamples[] = {
    {"interface toolkit", "Image", "Image"},
    {"core", "LuaBehaviour", "KEGUITools"},
    {"resources", "SpawnBehaviour", "DownLoadHelper"},
    {"sprites", "WebSpriteRecoder", nullptr},
    {"ui", "UILuaOutlet", "Anim_Widget"},
    {"marches", nullptr, "TroopsMgr"},
    {"device", "SelfAudioPlayer", "SoundManager"},
};

TEST(Subsystems, RegistersTheTypesAndScriptClassesOfEverySubsystem) {
  orvessa::app::RegisterSubsystems();
  lua::LuaState state;
  orvessa::ScriptBindingList::Shared().InstallInto(state);
  for (const SubsystemSample& sample : kSamples) {
    SCOPED_TRACE(sample.subsystem);
    if (sample.componentType) {
      EXPECT_NE(engine::TypeRegistry::Find(sample.componentType), nullptr) << sample.componentType;
    }
    if (sample.scriptClass) {
      EXPECT_FALSE(state.GetGlobal(sample.scriptClass).IsNil()) << sample.scriptClass;
    }
  }
}

}  // namespace
