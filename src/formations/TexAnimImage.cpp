/*
 * Turns real time into an index into the sprite list and hands the image a new sprite only when
 * that index changes. OnWake must have fetched the image before OnTick can show anything.
 */
#include "formations/TexAnimImage.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& TexAnimImage::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TexAnimImage", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TexAnimImage>(); });
    info.AddField(engine::MakeField("frameInterval", &TexAnimImage::frameInterval))
        .AddField(engine::MakeField("spriteList", &TexAnimImage::spriteList));
    return info;
  }();
  return type;
}

void TexAnimImage::OnWake() {
  trans_ = GetTransform();
  image_ = GetSceneObject()->GetComponent<engine::ui::Image>();
}

void TexAnimImage::OnTick() {
  // Written as a negated test so that a NaN interval is refused too; `frameInterval <= 0` would
  // let it through.
  if (!(frameInterval > 0.0f)) return;
  // Without sprites there is nothing to count through (and no modulo to take).
  if (spriteList.empty()) {
    engine::Debug::LogWarning("TexAnimImage: '" + GetName() + "' has no sprites\n");
    return;
  }
  if (!image_) {
    engine::Debug::LogWarning("TexAnimImage: '" + GetName() + "' has no image\n");
    return;
  }
  // With 0.5 s and four sprites, 7.3 s gives picture 14 and index 2. The remainder is taken in
  // double, before the cast, because the picture count may exceed int32_t.
  const double picture =
      std::floor(engine::Time::RealtimeSinceStartupAsDouble() / static_cast<double>(frameInterval));
  if (!std::isfinite(picture)) return;
  const auto index =
      static_cast<int32_t>(std::fmod(picture, static_cast<double>(spriteList.size())));
  if (index == lastIndex) return;
  image_->SetSprite(spriteList[static_cast<size_t>(index)]);
  lastIndex = index;
}

}  // namespace orvessa
