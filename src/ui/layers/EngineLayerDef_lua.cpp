/*
 * Gives scripts the enum table EngineLayerDef, so that they can write a layer by name instead of
 * by number.
 */
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/layers/EngineLayerDef.h"

namespace orvessa {

void RegisterEngineLayerDef(lua::LuaState& state) {
  using L = EngineLayerDef;
  // The pairs are written by hand: a layer added to the enum has no script name until it gets a
  // pair here. The numbers come from the enumerators, so CachedNoDraw passes 8 and would follow a
  // renumbering in the header by itself. The quoted names are what scripts see, so changing one
  // breaks the scripts that use it.
  lua::BindEnum<L>(state, "EngineLayerDef",
                   {{"Default", L::Default},
                    {"TransparentFX", L::TransparentFX},
                    {"IgnoreRaycast", L::IgnoreRaycast},
                    {"Retain3", L::Retain3},
                    {"Water", L::Water},
                    {"UI", L::UI},
                    {"Retain6", L::Retain6},
                    {"Retain7", L::Retain7},
                    {"CachedNoDraw", L::CachedNoDraw},
                    {"Unit", L::Unit},
                    {"Ground", L::Ground},
                    {"ModOnUI", L::ModOnUI},
                    {"Building", L::Building},
                    {"Obstacle", L::Obstacle},
                    {"Effect", L::Effect},
                    {"Mask", L::Mask},
                    {"Hot", L::Hot},
                    {"Missile", L::Missile},
                    {"ModOnUI2", L::ModOnUI2},
                    {"GUIDE", L::GUIDE},
                    {"GUIDEEFFECT", L::GUIDEEFFECT},
                    {"ModOnUI3", L::ModOnUI3},
                    {"ModOnUI4", L::ModOnUI4},
                    {"Trees", L::Trees},
                    {"PostProcessing", L::PostProcessing}});
}

}  // namespace orvessa
