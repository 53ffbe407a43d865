#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"

namespace engine {

// The base of the components that draw their object with a material (sprite and mesh
// renderers). Headless a renderer only holds what it would draw with:
// - the shared material: the one set (SetSharedMaterial or SetMaterial), which other renderers
//   may share; the scene field "material" (an asset reference, none when left out).
// - the material slots: a mesh of several sub-meshes draws each with its own material. The
//   shared material is slot 0; the scene field "materials" (a list of asset references) sets
//   every slot. A renderer has the one slot until a longer list is set.
// - the instance material: GetMaterial gives a material of this renderer's own. The first read
//   after a material was set copies the shared material (every setting, named "<name>
//   (Instance)"), makes the copy the shared material and keeps it; later reads give that same
//   copy until another material is set. Changing the instance therefore changes this renderer
//   only. The copy lives in the object store like any material; nothing destroys it.
// - a property block: overrides of shader values for this renderer alone, kept as a copy.
// - a sorting order: the draw order within its sorting layer (scene field "sortingOrder", 0
//   when left out).
// - whether it draws at all (scene field "enabled", true when left out); switching it off
//   keeps every other setting.
// - the box it draws in: headless there is no mesh to measure, so the template gives the
//   corners of the drawn box in the object's own space (scene fields "boundsMin" and
//   "boundsMax", both the origin when left out); GetBounds gives the world-space box around
//   that box as the object's transform places it now.
class Renderer : public Component {
  ENGINE_COMPONENT(Renderer)

 public:
  // The suffix an instance material's name gets.
  static constexpr const char* kInstanceSuffix = " (Instance)";

  // None when no material is set or the material was destroyed.
  const Ref<Material>& GetSharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(Ref<Material> material) { sharedMaterial_ = std::move(material); }

  // Every slot in order, the shared material first.
  std::vector<Ref<Material>> GetSharedMaterials() const;
  // Replaces every slot: the first entry becomes the shared material; an empty list leaves the
  // one slot, empty.
  void SetSharedMaterials(std::vector<Ref<Material>> materials);
  // How many slots the renderer has (at least 1).
  size_t GetMaterialCount() const { return 1 + moreMaterials_.size(); }

  // This renderer's own copy of the shared material, made on the first read (see above);
  // none when there is no shared material or no object store to make the copy in.
  Material* GetMaterial();
  // The same as SetSharedMaterial: the next GetMaterial copies this material.
  void SetMaterial(Ref<Material> material) { SetSharedMaterial(std::move(material)); }

  // Whether a block with at least one value is set.
  bool HasPropertyBlock() const { return block_ && !block_->IsEmpty(); }
  // Replaces the contents of `dest` with this renderer's overrides (empty when it has none).
  void GetPropertyBlock(MaterialPropertyBlock& dest) const;
  // Keeps a copy of `block`; null (or an empty block) removes the overrides.
  void SetPropertyBlock(const MaterialPropertyBlock* block);

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  int GetSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The drawn box in the object's own space.
  const Vector3& GetLocalBoundsMin() const { return localBoundsMin_; }
  void SetLocalBoundsMin(const Vector3& min) { localBoundsMin_ = min; }
  const Vector3& GetLocalBoundsMax() const { return localBoundsMax_; }
  void SetLocalBoundsMax(const Vector3& max) { localBoundsMax_ = max; }
  // The axis-aligned world box holding the eight corners of the local box, carried by the
  // transform (position, rotation and scale of the object and its parents).
  Bounds GetBounds() const;

 private:
  Ref<Material> sharedMaterial_;
  // The copy GetMaterial made; it is the instance while it is still the shared material.
  Ref<Material> instance_;
  // The slots after the first.
  std::vector<Ref<Material>> moreMaterials_;
  std::unique_ptr<MaterialPropertyBlock> block_;
  bool enabled_ = true;
  int sortingOrder_ = 0;
  Vector3 localBoundsMin_;
  Vector3 localBoundsMax_;
};

}  // namespace engine
