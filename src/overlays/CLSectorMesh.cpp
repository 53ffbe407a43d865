/*
 * Keeps a mesh and two border objects in step with the component's settings. Waking finds the mesh
 * filter; a tick then asks the creator for the mesh of the current values, hands it to the filter
 * and adjusts the borders, so a changed setting shows at the next tick.
 */
#include "overlays/CLSectorMesh.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& CLSectorMesh::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CLSectorMesh", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CLSectorMesh>(); });
    // creator is not among the fields, so template data cannot supply it.
    info.AddField(engine::MakeField("radius", &CLSectorMesh::radius))
        .AddField(engine::MakeField("startAngleDegree", &CLSectorMesh::startAngleDegree))
        .AddField(engine::MakeField("angleDegree", &CLSectorMesh::angleDegree))
        .AddField(engine::MakeField("segments", &CLSectorMesh::segments))
        .AddField(engine::MakeField("angleDegreePrecision", &CLSectorMesh::angleDegreePrecision))
        .AddField(engine::MakeField("radiusPrecision", &CLSectorMesh::radiusPrecision))
        .AddField(engine::MakeField("BorderL", &CLSectorMesh::BorderL))
        .AddField(engine::MakeField("BorderR", &CLSectorMesh::BorderR));
    return info;
  }();
  return type;
}

void CLSectorMesh::OnWake() {
  // Looked up only here, so a filter added to the object later is not picked up.
  meshFilter_ = engine::Ref<engine::MeshFilter>(GetComponent<engine::MeshFilter>());
}

void CLSectorMesh::OnTick() {
  engine::MeshFilter* filter = meshFilter_.Get();
  // Without a creator or a filter the mesh stays as it is, but the borders still follow the
  // settings.
  if (creator && filter) {
    engine::Mesh* mesh = creator->CreateMesh(radius, startAngleDegree, angleDegree, segments,
                                             angleDegreePrecision, radiusPrecision);
    // Compares pointers: the filter is touched only when the creator returns a different mesh
    // object.
    if (filter->GetMesh() != mesh) filter->SetMesh(mesh);
  }
  UpdateBorder();
}

void CLSectorMesh::UpdateBorder() {
  engine::Transform* left = BorderL.Get();
  engine::Transform* right = BorderR.Get();
  if (!left || !right) return;
  // Radius 10 is scale 1, so radius 5 gives 0.5 on all three axes.
  const float scale = radius / 10.0f;
  left->SetLocalScale(engine::Vector3(scale, scale, scale));
  right->SetLocalScale(engine::Vector3(scale, scale, scale));
  // The angle is split evenly about the y axis: 60 degrees turns BorderL to 30 and BorderR to -30.
  left->SetLocalRotation(engine::Quaternion::Euler(0.0f, angleDegree * 0.5f, 0.0f));
  right->SetLocalRotation(engine::Quaternion::Euler(0.0f, -angleDegree * 0.5f, 0.0f));
}

}  // namespace orvessa
