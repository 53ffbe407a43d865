#pragma once

#include <utility>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/ui/Graphic.h"
#include "ui/components/GreyedImages.h"
#include "ui/components/IGrayHandler.h"

namespace orvessa {

// Greys every image under its target (its own object until one is set), inactive ones
// included, and gives the texts and their outlines the grey text colour; reverting puts the
// remembered materials and colours back.
class Anim_NGrayWithText : public engine::Behaviour, public IGrayHandler {
  ENGINE_COMPONENT(Anim_NGrayWithText)

 public:
  void SetTargetImg(engine::Transform* target);
  // The grey text colour.
  engine::Color ColorDefault() const { return colorDefault_; }
  void SetColorDefault(engine::Color color) { colorDefault_ = color; }
  void ChangeMaterial();
  void RevertMaterial();
  bool IsEnabledGray() const { return gray_; }

  void DoAnim() override { ChangeMaterial(); }
  void RevertAnim() override { RevertMaterial(); }
  void SetGrayMtl(engine::Material* material) override { grayMtl_ = material; }
  engine::Material* GetGrayMtl() override { return grayMtl_.Get(); }

 private:
  engine::Transform* Target() { return target_ ? target_.Get() : GetTransform(); }

  engine::Ref<engine::Transform> target_;
  engine::Color colorDefault_{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Ref<engine::Material> grayMtl_;
  bool gray_ = false;
  grey_detail::RememberedMaterials remembered_;
  // Texts and outlines changed, each with the colour it had.
  std::vector<std::pair<engine::Ref<engine::Object>, engine::Color>> colours_;
};

}  // namespace orvessa
