#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/ui/EventSystem.h"
#include "ui/window/IUIBridge.h"

namespace orvessa {

// The framework's own loading bridge, the default and the fallback of the window manager:
// templates come from "UI/{name}.prefab" through a static asset loader (no retries), and each
// window gets the compiled controller kind "KUI" + its name. Kinds come only from the engine's
// type registry and must be window controllers; anything else fails the assertion.
class DefaultWindowBridge : public IUIBridge {
 public:
  // The interface event system InitBridge made.
  engine::Ref<engine::ui::EventSystem> EventSystem;

  void InitBridge() override;
  UIController* CreateUIController(engine::SceneObject* window,
                                   const std::string& templateName) override;
  void UIObjectFilter(UIController* /*controller*/, engine::SceneObject* /*window*/) override {}
  engine::Routine LoadUIAsset(std::shared_ptr<UILoadState> record,
                              std::shared_ptr<UILoadRequest> request) override;
};

}  // namespace orvessa
