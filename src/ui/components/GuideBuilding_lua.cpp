/*
 * Registers GuideBuilding with Lua, with its object references as properties and the guide steps
 * as methods. Scripts can also replace the registered instance, and GetInstance then returns the
 * replacement.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/GuideBuilding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterGuideBuilding(lua::LuaState& state) {
  lua::ClassBinder<GuideBuilding> binder(state, "GuideBuilding");
  binder.Static("New", lua::ComponentConstructor<GuideBuilding>());
  // Assigning one of these swaps the reference and nothing more: an object assigned after OnStart
  // keeps its active state until a guide call changes it.
  BindField(binder, "effect", &GuideBuilding::effect);
  BindField(binder, "unlockCloud", &GuideBuilding::unlockCloud);
  BindField(binder, "unlockHero", &GuideBuilding::unlockHero);
  binder
      .StaticField(
          "instance", [] { return GuideBuilding::instance; },
          [](GuideBuilding* guide) { GuideBuilding::instance = guide; })
      .Static("GetInstance", &GuideBuilding::GetInstance)
      .Method("StartGuide", &GuideBuilding::StartGuide)
      .Method("GuideUnlockCloud", &GuideBuilding::GuideUnlockCloud)
      .Method("GuideUnlockHero", &GuideBuilding::GuideUnlockHero)
      .Method("StopGuide", &GuideBuilding::StopGuide);
}

}  // namespace orvessa
