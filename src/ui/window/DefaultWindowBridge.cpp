#include "ui/window/DefaultWindowBridge.h"

#include <utility>

#include "core/helper/Debuger.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/routine/Yield.h"
#include "resources/loaders/StaticAssetLoader.h"
#include "ui/window/UIController.h"
#include "ui/window/UILoadState.h"
#include "ui/window/WindowEventSystem.h"

namespace orvessa {

void DefaultWindowBridge::InitBridge() {
  EventSystem = engine::Ref<engine::ui::EventSystem>(CreateWindowEventSystem(false));
}

UIController* DefaultWindowBridge::CreateUIController(engine::SceneObject* window,
                                                      const std::string& templateName) {
  UIController* controller = nullptr;
  const std::string kind = "KUI" + templateName;
  const engine::TypeInfo* type =
      engine::asset_paths::CheckPlainName(templateName, "DefaultWindowBridge.CreateUIController")
          ? engine::TypeRegistry::Find(kind)
          : nullptr;
  if (window && type && !type->IsAbstract() && type->IsA(UIController::StaticType())) {
    controller = dynamic_cast<UIController*>(window->AddComponent(*type));
  }
  Debuger::Assert(controller != nullptr, "No window controller kind {0} for {1}", kind,
                  templateName);
  return controller;
}

engine::Routine DefaultWindowBridge::LoadUIAsset(std::shared_ptr<UILoadState> record,
                                                 std::shared_ptr<UILoadRequest> request) {
  // Records made by scripts reach here too; their names become a path.
  if (!engine::asset_paths::CheckPlainName(record->TemplateName,
                                           "DefaultWindowBridge.LoadUIAsset")) {
    request->Asset = {};
    co_return;
  }
  const std::string path = Format("UI/{0}.prefab", record->TemplateName);
  std::shared_ptr<StaticAssetLoader> loader = StaticAssetLoader::Load(path, {}, LoaderMode::Async);
  record->UIResourceLoader = loader;
  while (!loader->IsCompleted()) {
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  request->Asset = engine::Ref<engine::Object>(loader->TheAsset());
}

}  // namespace orvessa
