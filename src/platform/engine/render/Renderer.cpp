/*
 * Binds the scene fields shared by the drawing components and does the renderer work that is more
 * than a plain read or write. Slot 0 and the further slots are stored apart, so the list getter
 * joins them and the list setter splits them. GetMaterial puts its copy into slot 0, so from then
 * on the shared getters return that copy too.
 */
#include "platform/engine/render/Renderer.h"

#include <string>

#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& Renderer::StaticType() {
  // Abstract: only the drawing kinds (sprite and mesh renderers) are made.
  static const TypeInfo type = [] {
    TypeInfo info("Renderer", &Component::StaticType(), nullptr);
    // "material" and "materials" both write slot 0, so the one set later decides it; "material"
    // leaves the further slots as they are.
    info.AddField(
        MakeProperty("material", &Renderer::GetSharedMaterial, &Renderer::SetSharedMaterial));
    info.AddField(
        MakeProperty("materials", &Renderer::GetSharedMaterials, &Renderer::SetSharedMaterials));
    info.AddField(MakeProperty("enabled", &Renderer::IsEnabled, &Renderer::SetEnabled));
    info.AddField(
        MakeProperty("sortingOrder", &Renderer::GetSortingOrder, &Renderer::SetSortingOrder));
    info.AddField(
        MakeProperty("boundsMin", &Renderer::GetLocalBoundsMin, &Renderer::SetLocalBoundsMin));
    info.AddField(
        MakeProperty("boundsMax", &Renderer::GetLocalBoundsMax, &Renderer::SetLocalBoundsMax));
    return info;
  }();
  return type;
}

std::vector<Ref<Material>> Renderer::GetSharedMaterials() const {
  std::vector<Ref<Material>> materials;
  materials.reserve(GetMaterialCount());
  materials.push_back(sharedMaterial_);
  materials.insert(materials.end(), moreMaterials_.begin(), moreMaterials_.end());
  return materials;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
  // An empty list needs its own branch because front() and begin() + 1 are undefined on it.
  // Otherwise {A, B, C} gives shared material A and further slots B and C.
  if (materials.empty()) {
    sharedMaterial_ = nullptr;
    moreMaterials_.clear();
    return;
  }
  sharedMaterial_ = materials.front();
  moreMaterials_.assign(materials.begin() + 1, materials.end());
}

Material* Renderer::GetMaterial() {
  Material* shared = sharedMaterial_.Get();
  if (!shared) return nullptr;
  // Only the latest copy is remembered. Setting M, reading, setting N, reading, then setting M
  // again makes a second copy of M on the next read.
  if (instance_.Get() == shared) return shared;
  Material* copy = Material::CreateCopy(*shared);
  if (!copy) return nullptr;
  copy->SetName(shared->GetName() + kInstanceSuffix);
  instance_ = copy;
  sharedMaterial_ = copy;
  return copy;
}

Bounds Renderer::GetBounds() const {
  const Transform* transform = GetTransform();
  const Vector3& lo = localBoundsMin_;
  const Vector3& hi = localBoundsMax_;
  Bounds world;
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of the corner number pick x, y and z: corner 5 is (hi.x, lo.y, hi.z). Two
    // opposite corners would not do, as a rotation can make any of the eight the outermost.
    const Vector3 local((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                        (corner & 4) ? hi.z : lo.z);
    const Vector3 point = transform ? transform->TransformPoint(local) : local;
    if (corner == 0) {
      // The box starts as a point on the first corner, so nothing a default Bounds covers gets
      // into the result.
      world = Bounds(point, Vector3());
    } else {
      world.Encapsulate(point);
    }
  }
  return world;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& dest) const {
  if (block_) {
    dest = *block_;
  } else {
    dest.Clear();
  }
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
  if (block && !block->IsEmpty()) {
    // A renderer given a block every frame (a flashing colour) keeps the one copy it has.
    if (block_) {
      *block_ = *block;
    } else {
      block_ = std::make_unique<MaterialPropertyBlock>(*block);
    }
  } else {
    block_.reset();
  }
}

}  // namespace engine
