#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/RenderTexture.h"

namespace orvessa {

// A pair that shows a camera's picture on an interface raw image. The camera side (no
// `cameraCtrl`) makes a screen-sized render texture with an 8-bit depth buffer at start and has
// its camera draw into it over a transparent clear; the raw-image side (its `cameraCtrl` the
// camera side) takes the size of the nearest canvas above it and shows that texture, once, at
// its first frame.
class UIRenderTextureCtrl : public engine::Behaviour {
  ENGINE_COMPONENT(UIRenderTextureCtrl)

 public:
  engine::Ref<UIRenderTextureCtrl> cameraCtrl;

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  engine::Ref<engine::RenderTexture> rendTxr_;
  bool isCamera_ = false;
  bool rawImageInited_ = false;
};

}  // namespace orvessa
