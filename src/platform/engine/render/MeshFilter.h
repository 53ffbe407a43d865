#pragma once

#include <string>
#include <utility>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Mesh.h"

namespace engine {

// Names the mesh its object draws. A template's filter only names its mesh (scene field
// "mesh"), which map code looks at to pick out terrain planes; code may give it a mesh made at
// run time instead, whose name it then gives. Giving it none leaves it without a mesh.
class MeshFilter : public Component {
  ENGINE_COMPONENT(MeshFilter)

 public:
  // The run-time mesh's name once one was given (none gives ""), else the template's name.
  const std::string& MeshName() const;
  void SetMeshName(std::string name) { meshName_ = std::move(name); }

  // The run-time mesh; none before one is given, after none was given or once it is destroyed.
  Mesh* GetMesh() const { return mesh_.Get(); }
  void SetMesh(Mesh* mesh);

 private:
  std::string meshName_;
  Ref<Mesh> mesh_;
  bool runtimeMesh_ = false;
};

}  // namespace engine
