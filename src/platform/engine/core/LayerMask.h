#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// The 32 layer names of the project. Layers 0, 1, 2, 4 and 5 carry the engine's own names;
// the game names the others through its player settings.
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  // The layer with this name, or -1.
  static int NameToLayer(const std::string& name);
  // The name of the layer, or "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Names a layer (an empty name clears it); out-of-range layers are refused with a log line.
  static void SetLayerName(int layer, const std::string& name);
  // A bit mask with the bit of every named layer set; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string> names);
  // Back to the engine's own names only.
  static void Reset();
};

}  // namespace engine
