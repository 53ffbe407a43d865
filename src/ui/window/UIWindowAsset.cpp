/*
 * Describes the window's root component to the engine's type system, runs the open and close
 * callbacks stored on it, and adapts the canvas to the screen when the component starts.
 */
#include "ui/window/UIWindowAsset.h"

#include <memory>

#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/CanvasScaler.h"
#include "ui/components/UIRectAutoSize.h"

namespace orvessa {

const engine::TypeInfo& UIWindowAsset::StaticType() {
  // Built on the first call and kept from then on. The field names are the keys the templates use,
  // so renaming one here cuts existing templates off from that setting.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIWindowAsset", &UIContainer::StaticType(),
                          [] { return std::make_unique<UIWindowAsset>(); });
    info.AddField(engine::MakeField("StringArgument", &UIWindowAsset::StringArgument));
    info.AddField(engine::MakeField("ScriptFolder", &UIWindowAsset::ScriptFolder));
    info.AddField(engine::MakeField("lockRendMode", &UIWindowAsset::lockRendMode));
    info.AddField(engine::MakeField("modelArray", &UIWindowAsset::modelArray));
    return info;
  }();
  return type;
}

void UIWindowAsset::Open() {
  if (onEventOpen_) onEventOpen_();
}

void UIWindowAsset::Close() {
  if (onEventClose_) onEventClose_();
}

void UIWindowAsset::OnStart() {
  auto* scaler = GetSceneObject()->GetComponent<engine::ui::CanvasScaler>();
  // The quotient below is a whole number: 1080 x 1920 gives 0 and 1920 x 1080 gives 1, both
  // matched on the width, while 2400 x 1080 gives 2 and keeps the template's match.
  const int height = engine::Screen::Height();
  // A screen without height counts as portrait rather than dividing by zero.
  if (scaler && (height <= 0 || engine::Screen::Width() / height <= 1)) {
    scaler->SetMatchWidthOrHeight(0.0F);
  }
  for (UIRectAutoSize* autoSize : GetSceneObject()->GetComponentsInChildren<UIRectAutoSize>()) {
    if (autoSize->IsActiveAndEnabled()) autoSize->SetRefreshFlag();
  }
}

}  // namespace orvessa
