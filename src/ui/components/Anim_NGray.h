#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "ui/components/GreyedImages.h"
#include "ui/components/IGrayHandler.h"

namespace orvessa {

// Greys the interface images, sprite renderers and raw images of its target, the target's
// descendants included (inactive ones too) unless told to take the target object alone, and
// restores what it replaced. A pass with a delay above 0 is a delayed call by name
// ("ChangeMaterial", "ChangeMaterialAll", "RevertMaterial", "RevertMaterialAll"), which later
// calls never cancel; with 0 or less it runs at once. The component counts as grey while it
// holds records; an image switched through its ReplaceSecTexture is never recorded.
// Scene fields: "ChangeDelay", "RevertDelay", "m_ImageMaterial", "TargetTransform",
// "includeChild" (true when left out).
class Anim_NGray : public engine::Behaviour, public IGrayHandler {
  ENGINE_COMPONENT(Anim_NGray)

 public:
  // Seconds before a grey pass, and before a restore pass.
  float ChangeDelay = 0.0f;
  float RevertDelay = 0.0f;
  // Whose graphics are greyed; resolved by UpdateTarget when empty.
  engine::Ref<engine::Transform> TargetTransform;
  // True greys the target and all its descendants, false the target object alone.
  bool includeChild = true;

  void SetTargetImg(engine::Transform* target) { TargetTransform = target; }
  void SetIncludeChild(bool include) { includeChild = include; }
  bool IsEnabledGray() const { return !m_DicMaterials.empty(); }
  // An empty target becomes the component's own transform, or its parent when the own object
  // carries no image, sprite renderer or raw image. A set target stays.
  void UpdateTarget();

  void DoAnim() override;
  void RevertAnim() override;
  void SetGrayMtl(engine::Material* material) override { m_ImageMaterial = material; }
  engine::Material* GetGrayMtl() override { return m_ImageMaterial.Get(); }

 protected:
  void OnWake() override { UpdateTarget(); }

 private:
  void ChangeMaterial();
  void ChangeMaterialAll();
  void RevertMaterial();
  void RevertMaterialAll();

  engine::Ref<engine::Material> m_ImageMaterial;
  grey_detail::MaterialRecords m_DicMaterials;
};

}  // namespace orvessa
