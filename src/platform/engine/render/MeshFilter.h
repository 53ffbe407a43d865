#pragma once

#include <string>
#include <utility>

#include "platform/engine/core/Component.h"

namespace engine {

// Names the mesh its object draws. Headless there is no geometry: the mesh is only its name
// (scene field "mesh"), which map code looks at to pick out terrain planes.
class MeshFilter : public Component {
  ENGINE_COMPONENT(MeshFilter)

 public:
  const std::string& MeshName() const { return meshName_; }
  void SetMeshName(std::string name) { meshName_ = std::move(name); }

 private:
  std::string meshName_;
};

}  // namespace engine
