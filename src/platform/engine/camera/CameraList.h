#pragma once

#include <string>
#include <vector>

namespace engine {

class Camera;

// The enabled cameras, in the order they were enabled, and the render-phase hook that raises
// the camera render signals. Used by Camera only.
class CameraList {
 public:
  CameraList() = delete;

  static void Add(Camera& camera);
  static void Remove(Camera& camera);
  // By depth, then enable order.
  static std::vector<Camera*> Ordered();
  // The first camera of that order with the tag, or null; allocates nothing.
  static Camera* FirstTagged(const std::string& tag);
  static int Count();
  static Camera* Current();

  // Installs the render hook on the current player unless it already has it.
  static void EnsureRenderHook();

 private:
  static void RenderAll();
};

}  // namespace engine
