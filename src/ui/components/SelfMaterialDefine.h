#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"

namespace orvessa {

// Registers its object's material, and a grey twin for a material name, with the material
// registry when it wakes, so that the grey effects find them.
class SelfMaterialDefine : public engine::Behaviour {
  ENGINE_COMPONENT(SelfMaterialDefine)

 public:
  // The material name whose grey twin is `greyMat`; "" registers no twin.
  std::string originMatName;
  engine::Ref<engine::Material> greyMat;
  // The material to register; when none at wake, the object's own material is taken.
  engine::Ref<engine::Material> activeMat;

 protected:
  void OnWake() override;

 private:
  // Writes the registry's contents as one warning (a message by name, for debugging).
  void PrintAllMaterails();
};

}  // namespace orvessa
