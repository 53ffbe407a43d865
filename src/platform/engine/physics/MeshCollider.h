#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/Mesh.h"

namespace engine {

// A shape made of a mesh's triangles, in the object's local space, turned and scaled with the
// object. Rays hit a triangle only from the side it faces (its vertices clockwise seen from
// there, the side its normal points to), as with a ground surface; a triangle without area is
// never hit, so a mesh without triangles is never hit. Its world box is the mesh's box carried
// by the transform. Without a mesh, or once the mesh is destroyed, it has no extent: nothing
// hits it and its world box is empty (all zero).
class MeshCollider : public Collider {
  ENGINE_COMPONENT(MeshCollider)

 public:
  // None when no mesh was given or the mesh was destroyed.
  Mesh* GetSharedMesh() const { return sharedMesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) { sharedMesh_ = Ref<Mesh>(mesh); }

  bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  // Without a mesh `bounds` becomes the empty box and the answer is false.
  bool WorldBounds(Bounds& bounds) const override;

 private:
  Ref<Mesh> sharedMesh_;
};

}  // namespace engine
