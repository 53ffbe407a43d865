/*
 * Keeps one process-wide table of layer names and translates between names, indices and bit masks.
 * The mutex is held for one lookup or change at a time, so GetMask, which looks up each name
 * separately, may see a change made between two names. Reset brings back the built-in names.
 */
#include "platform/engine/core/LayerMask.h"

#include <array>
#include <mutex>

#include "platform/engine/app/Debug.h"

namespace engine {

namespace {

struct LayerNames {
  std::mutex mutex;
  std::array<std::string, LayerMask::kLayerCount> names;
  LayerNames() { SetBuiltIn(); }
  void SetBuiltIn() {
    // Clearing first makes Reset drop custom names too; layer 3 and layers 6 and up stay unnamed.
    names.fill({});
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
  }
};

LayerNames& Names() {
  static LayerNames layers;
  return layers;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  LayerNames& layers = Names();
  std::lock_guard lock(layers.mutex);
  for (int layer = 0; layer < kLayerCount; ++layer) {
    // The lowest index wins when two layers share a name.
    if (layers.names[static_cast<size_t>(layer)] == name) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  LayerNames& layers = Names();
  std::lock_guard lock(layers.mutex);
  return layers.names[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= kLayerCount) {
    Debug::LogError("SetLayerName: layer " + std::to_string(layer) + " is not between 0 and 31");
    return;
  }
  LayerNames& layers = Names();
  std::lock_guard lock(layers.mutex);
  layers.names[static_cast<size_t>(layer)] = name;
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int mask = 0;
  for (const std::string& name : names) {
    const int layer = NameToLayer(name);
    // Unknown names add no bit: "Default" and "UI" give 1 | 32 = 33, with or without an unknown
    // third name.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

void LayerMask::Reset() {
  LayerNames& layers = Names();
  std::lock_guard lock(layers.mutex);
  layers.SetBuiltIn();
}

}  // namespace engine
