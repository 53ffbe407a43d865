#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "ui/components/GreyedImages.h"
#include "ui/components/IGrayHandler.h"

namespace orvessa {

// Greys the images of its target (its own object until one is set), and of the target's
// descendants unless told not to include children.
class Anim_NGray : public engine::Behaviour, public IGrayHandler {
  ENGINE_COMPONENT(Anim_NGray)

 public:
  void SetTargetImg(engine::Transform* target);
  void SetIncludeChild(bool includeChild);
  bool IsEnabledGray() const { return gray_; }

  void DoAnim() override;
  void RevertAnim() override;
  void SetGrayMtl(engine::Material* material) override;
  engine::Material* GetGrayMtl() override { return grayMtl_.Get(); }

 private:
  engine::Ref<engine::Transform> target_;
  bool includeChild_ = true;
  engine::Ref<engine::Material> grayMtl_;
  bool gray_ = false;
  grey_detail::RememberedMaterials remembered_;
};

}  // namespace orvessa
