#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/ui/EventSystem.h"
#include "ui/window/IUIBridge.h"

namespace orvessa {

// The game's loading bridge: every window gets a LuaUIController, and a template is found
// through the bundle index, else at "ui/{name}.prefab". From the asset cache (AppDefine::UseUIRes)
// the instance comes when the cache calls back; otherwise through a static asset loader,
// tried again a frame after each empty result, up to 3 times.
class WindowLuaBridge : public IUIBridge {
 public:
  // Attempts after the first one.
  static constexpr int MaxRetries = 3;

  // The interface event system InitBridge made, its input module forced active.
  engine::Ref<engine::ui::EventSystem> EventSystem;

  void InitBridge() override;
  UIController* CreateUIController(engine::SceneObject* window,
                                   const std::string& templateName) override;
  void UIObjectFilter(UIController* /*controller*/, engine::SceneObject* /*window*/) override {}
  engine::Routine LoadUIAsset(std::shared_ptr<UILoadState> record,
                              std::shared_ptr<UILoadRequest> request) override;
};

}  // namespace orvessa
