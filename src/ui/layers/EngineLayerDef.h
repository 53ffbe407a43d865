#pragma once

#include <cstdint>
#include <string>

namespace orvessa {

// The project's render layers by number. The layer names of the player settings carry the same
// numbers; code that looks a layer up by name uses "UI" (5), "Cached No Draw" (8), "ModOnUI"
// (11), "ModOnUI2" (18) and "ModOnUI3" (21). "UI" is the visible layer of windows, "Cached No
// Draw" the hidden layer of frozen and parked windows (no camera draws it) and the ModOnUI
// layers hold the models shown in windows.
enum class EngineLayerDef : int32_t {
  Default = 0,
  TransparentFX = 1,
  IgnoreRaycast = 2,
  Retain3 = 3,
  Water = 4,
  UI = 5,
  Retain6 = 6,
  Retain7 = 7,
  CachedNoDraw = 8,
  Unit = 9,
  Ground = 10,
  ModOnUI = 11,
  Building = 12,
  Obstacle = 13,
  Effect = 14,
  Mask = 15,
  Hot = 16,
  Missile = 17,
  ModOnUI2 = 18,
  GUIDE = 19,
  GUIDEEFFECT = 20,
  ModOnUI3 = 21,
  ModOnUI4 = 22,
  Trees = 23,
  PostProcessing = 24,
};

// Whether `layer` is one of the 25 project layers; one that is not gets the warning
// "<className>: there is no layer <number> (on '<objectName>')".
bool IsEngineLayer(EngineLayerDef layer, const char* className, const std::string& objectName);

}  // namespace orvessa
