/*
 * Registers the filter's type with its mesh name as a scene field and picks which name to report.
 */
#include "platform/engine/render/MeshFilter.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine {

namespace {
const std::string kMeshFilterNoName;
}  // namespace

const TypeInfo& MeshFilter::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("MeshFilter", &Component::StaticType(),
                  [] { return std::make_unique<MeshFilter>(); });
    info.AddField(MakeField("mesh", &MeshFilter::meshName_));
    return info;
  }();
  return type;
}

const std::string& MeshFilter::MeshName() const {
  if (!runtimeMesh_) return meshName_;
  const Mesh* mesh = mesh_.Get();
  // The name is returned by reference, so the case without a mesh needs a string that outlives the
  // call.
  return mesh ? mesh->GetName() : kMeshFilterNoName;
}

void MeshFilter::SetMesh(Mesh* mesh) {
  mesh_ = Ref<Mesh>(mesh);
  // Set for a null mesh too, so the template's name no longer shows through.
  runtimeMesh_ = true;
}

}  // namespace engine
