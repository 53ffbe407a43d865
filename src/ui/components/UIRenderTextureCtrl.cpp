/*
 * Plays one of two roles, chosen by whether `cameraCtrl` is set. The camera side creates the
 * render texture in `OnStart` and points its camera at it; the image side reads that texture
 * through `cameraCtrl` in its first `OnTick`. The texture is read once, so the camera side must
 * have started by then.
 */
#include "ui/components/UIRenderTextureCtrl.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

namespace {

constexpr int kRenderDepthBits = 8;

engine::Vector2 ScreenPixelSize() {
  return {static_cast<float>(engine::Screen::Width()),
          static_cast<float>(engine::Screen::Height())};
}

}  // namespace

const engine::TypeInfo& UIRenderTextureCtrl::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIRenderTextureCtrl", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIRenderTextureCtrl>(); });
    info.AddField(engine::MakeField("cameraCtrl", &UIRenderTextureCtrl::cameraCtrl));
    return info;
  }();
  return type;
}

void UIRenderTextureCtrl::OnStart() {
  // The role is settled here: a `cameraCtrl` assigned later does not turn a camera side into an
  // image side, because `OnTick` leaves at once when `isCamera_` is set.
  isCamera_ = !cameraCtrl;
  if (!isCamera_) return;
  engine::Debug::LogWarning(Format("--- UIAutoRawSize isCamera {0} \n", ScreenPixelSize()));
  rendTxr_ = engine::RenderTexture::Create(engine::Screen::Width(), engine::Screen::Height(),
                                           kRenderDepthBits);
  if (auto* camera = GetSceneObject()->GetComponent<engine::Camera>()) {
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Alpha 0 keeps the pixels the camera draws nothing on transparent in the texture.
    camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    camera->SetTargetTexture(rendTxr_.Get());
  }
}

void UIRenderTextureCtrl::OnTick() {
  if (isCamera_ || rawImageInited_ || !cameraCtrl) return;
  // Set before the work, so the setup is tried once even when the canvas or the image is absent.
  rawImageInited_ = true;
  engine::Vector2 canvasSize;
  // The search starts at the parent, so a canvas on this object itself is not taken.
  const engine::Transform* parent = GetTransform()->GetParent();
  const auto* canvas =
      parent ? parent->GetSceneObject()->GetComponentInParent<engine::ui::Canvas>() : nullptr;
  const auto* canvasRect =
      canvas ? canvas->GetSceneObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (canvasRect) {
    const engine::Rect rect = canvasRect->GetRect();
    canvasSize = engine::Vector2(rect.width, rect.height);
    if (auto* own = GetSceneObject()->GetComponent<engine::ui::RectTransform>()) {
      own->SetSizeDelta(canvasSize);
    }
  }
  engine::Debug::LogWarning(
      Format("--- UIAutoRawSize {0} winSz:{1}\n", ScreenPixelSize(), canvasSize));
  if (auto* image = GetSceneObject()->GetComponent<engine::ui::RawImage>()) {
    image->SetTexture(cameraCtrl->rendTxr_.Get());
    // A white tint leaves the texture's colours as they are.
    image->SetColor(engine::Color::White());
  }
}

}  // namespace orvessa
