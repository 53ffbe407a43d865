#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/ui/Image.h"
#include "ui/components/GreyedImages.h"

namespace orvessa {

// Puts highlight materials on the interface images and texts of its target and of the
// target's active descendants (inactive objects are left alone in both passes), and takes
// them off again. A graphic whose material is marked grey (the float "_BGrey" exactly 1) gets
// the bright-grey highlight and, at the end, the plain grey material. Both passes are delayed
// calls by name ("ChangeMaterial", "RevertMaterial"), never inside DoAnim or RevertAnim, and
// later calls never cancel one. At wake the target becomes the own transform when empty, and
// the three materials are loaded from the resources folder over any template values:
// "Resource/Materials/UI/ImageMat" (the highlight), "Resource/Materials/UI/ImageMatGrey" (the
// bright grey) and "Resource/Materials/UI/ImageGrey" (the plain grey).
// Scene fields: "ChangeDelay", "RevertDelay", "m_ImageMaterial", "m_ImageBrightGrey",
// "m_ImageGrey", "TargetTransform", "UseDefaultMat", "otherGOS", "listDefaultMat".
class Anim_HighLight : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_HighLight)

 public:
  // Seconds before the highlight pass, and before the pass that ends it.
  float ChangeDelay = 0.0f;
  float RevertDelay = 0.0f;
  // Whose active subtree is highlighted.
  engine::Ref<engine::Transform> TargetTransform;
  // True: every graphic ends the highlight with no material.
  bool UseDefaultMat = false;
  // Images the highlight leaves alone (each match writes "image hachcode=<code>").
  std::vector<engine::Ref<engine::ui::Image>> otherGOS;
  // Transforms whose graphics end the highlight with no material.
  std::vector<engine::Ref<engine::Transform>> listDefaultMat;

  // The highlight, ChangeDelay seconds from now.
  void DoAnim();
  // Its end, RevertDelay seconds from now.
  void RevertAnim();

 protected:
  void OnWake() override;

 private:
  void ChangeMaterial();
  void RevertMaterial();
  // The highlight for a graphic showing `current`.
  engine::Material* HighlightFor(const engine::Material* current) const;
  // Whether a graphic on `transform` ends the highlight with no material.
  bool EndsWithoutMaterial(const engine::Transform* transform) const;

  engine::Ref<engine::Material> m_ImageMaterial;
  engine::Ref<engine::Material> m_ImageBrightGrey;
  engine::Ref<engine::Material> m_ImageGrey;
  grey_detail::MaterialRecords m_DicMaterials;
};

}  // namespace orvessa
