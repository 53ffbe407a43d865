#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace orvessa {

// Settings that window templates carry for notched screens; nothing in the client reads them.
// Template fields: "TYPE", "init", "viewRect", "isIphonex", "mCamera", "go".
class IphonexContainer : public engine::Behaviour {
  ENGINE_COMPONENT(IphonexContainer)

 public:
  enum class ContainerTYPE : int32_t { Rect = 1, Scale = 2, SetActive = 3 };

  ContainerTYPE TYPE = ContainerTYPE::Rect;
  bool init = false;
  engine::Rect viewRect{0.04f, 0.0f, 0.92f, 1.0f};
  bool isIphonex = false;
  engine::Ref<engine::Camera> mCamera;
  engine::Ref<engine::SceneObject> go;
};

}  // namespace orvessa
