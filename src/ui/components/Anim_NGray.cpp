#include "ui/components/Anim_NGray.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& Anim_NGray::StaticType() {
  static const engine::TypeInfo type = [] {
    return engine::TypeInfo("Anim_NGray", &engine::Behaviour::StaticType(),
                            [] { return std::make_unique<Anim_NGray>(); });
  }();
  return type;
}

void Anim_NGray::SetTargetImg(engine::Transform* target) {
  target_ = engine::Ref(target);
}

void Anim_NGray::SetIncludeChild(bool includeChild) {
  includeChild_ = includeChild;
}

void Anim_NGray::SetGrayMtl(engine::Material* material) {
  grayMtl_ = engine::Ref(material);
}

void Anim_NGray::DoAnim() {
  engine::Transform* target = target_ ? target_.Get() : GetTransform();
  grey_detail::GreyImages(target, includeChild_, grayMtl_.Get(), remembered_);
  gray_ = true;
}

void Anim_NGray::RevertAnim() {
  grey_detail::RestoreImages(remembered_);
  gray_ = false;
}

}  // namespace orvessa
