#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "ui/components/GreyedImages.h"
#include "ui/components/IGrayHandler.h"

namespace orvessa {

// Greys every interface image under its target (the target included, inactive objects too),
// gives the texts the grey font colour and their outlines two thirds of it, and restores what
// it replaced: recorded materials and colours, else no material and opaque white. DoAnim and
// RevertAnim always go through a delayed call by name ("ChangeMaterial", "RevertMaterial"),
// never inside the call, even with a delay of 0; later calls never cancel one. The two passes
// also run at once when called directly. A grey pass over a grey target keeps the records of
// the first pass and only adds what is not recorded yet, so one restore brings back the looks
// from before the first. The target is the component's own transform when empty at wake.
// Scene fields: "ChangeDelay", "RevertDelay", "m_FontColor" (0.5 grey when left out),
// "m_ImageMaterial", "TargetTransform".
class Anim_NGrayWithText : public engine::Behaviour, public IGrayHandler {
  ENGINE_COMPONENT(Anim_NGrayWithText)

 public:
  // Seconds before a grey pass, and before a restore pass.
  float ChangeDelay = 0.0f;
  float RevertDelay = 0.0f;
  // Whose subtree is greyed.
  engine::Ref<engine::Transform> TargetTransform;

  void SetTargetImg(engine::Transform* target) { TargetTransform = target; }
  // The grey font colour.
  engine::Color ColorDefault() const { return m_FontColor; }
  void SetColorDefault(engine::Color color) { m_FontColor = color; }
  void ChangeMaterial();
  void RevertMaterial();
  bool IsEnabledGray() const { return !m_DicMaterials.empty() || !m_DicColors.empty(); }

  void DoAnim() override;
  void RevertAnim() override;
  void SetGrayMtl(engine::Material* material) override { m_ImageMaterial = material; }
  engine::Material* GetGrayMtl() override { return m_ImageMaterial.Get(); }

 protected:
  void OnWake() override;

 private:
  // The target, else the own transform when the wake has not run yet.
  engine::Transform* Target() const;

  engine::Color m_FontColor{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Ref<engine::Material> m_ImageMaterial;
  grey_detail::MaterialRecords m_DicMaterials;
  grey_detail::ColorRecords m_DicColors;
};

}  // namespace orvessa
