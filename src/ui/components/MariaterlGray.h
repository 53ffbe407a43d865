#pragma once

#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// The holder of one shared material (`material`, set on the template) that it puts on an
// object's image and text. The first holder to wake becomes the instance; a later one never
// replaces it while it lives. Once that holder is destroyed the instance reads none, and the
// next holder to wake takes its place.
// Scene field: "material".
class MariaterlGray : public engine::Behaviour {
  ENGINE_COMPONENT(MariaterlGray)

 public:
  ORVESSA_PROPERTY static MariaterlGray* Instance() { return instance_.Get(); }
  static void SetInstance(MariaterlGray* instance) { instance_ = instance; }

  // The object's image and then its text get `material` when the shader name is not empty,
  // and no material when it is; the name is not otherwise used. A missing object does nothing.
  void SetMaterial(engine::SceneObject* obj, const std::string& shaderName);

  engine::Ref<engine::Material> material;

 protected:
  void OnWake() override;

 private:
  static inline engine::Ref<MariaterlGray> instance_;
};

}  // namespace orvessa
