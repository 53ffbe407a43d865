#pragma once

#include <cstdint>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

// Layer numbers the system tests and sets, resolved once from the project's layer names.
// Until `Init` runs every number is 0 (the default layer).
class LayerUtil {
 public:
  LayerUtil() = delete;

  static int32_t LayerDefault;  // "Default"
  static int32_t LayerUnit;     // "Unit"
  static int32_t LayerMissile;  // "Missile"
  static int32_t LayerEffect;   // "Effect"
  static int32_t LayerHot;      // "Hot"
  static int32_t LayerNoDraw;   // "Cached No Draw"
  static int32_t LayerTrees;    // "Trees"
  static int32_t LayerGround;   // "Ground"
  static bool inited;

  // Resolves every number by its layer name (an unnamed layer resolves to -1, as the
  // engine's lookup answers) and sets `inited`.
  static void Init();
  static bool IsLayer(const engine::SceneObject* object, int32_t layer);
  // The transform's object and, depth first in child order, every descendant.
  static void SetAllLayer(engine::Transform* transform, int32_t layer);
  static int32_t GetLayer(const engine::Transform* transform);
};

}  // namespace orvessa
