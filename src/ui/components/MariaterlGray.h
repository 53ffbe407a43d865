#pragma once

#include <string>

#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// The holder of the interface's grey material (`grayMaterial`, set on the template); the first
// one to wake is the instance.
class MariaterlGray : public ComponentSingleton<MariaterlGray> {
  ENGINE_COMPONENT(MariaterlGray)

 public:
  // The object's image and text get the grey material when the shader name is not empty, and
  // their default material when it is. A null object does nothing.
  void SetMaterial(engine::SceneObject* obj, const std::string& shaderName);

  engine::Ref<engine::Material> grayMaterial;
};

}  // namespace orvessa
