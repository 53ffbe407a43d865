#include "ui/components/Create.h"

#include <memory>
#include <string>

#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/ui/Text.h"

namespace orvessa {

namespace {

constexpr const char* kCritPartName = "Crit";

void ShowNumber(engine::SceneObject& object, int32_t number) {
  if (auto* label = object.GetComponent<engine::ui::Text>()) label->SetText(std::to_string(number));
}

}  // namespace

const engine::TypeInfo& Create::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Create", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Create>(); });
    info.AddField(engine::MakeField("gameObj", &Create::gameObj));
    return info;
  }();
  return type;
}

void Create::SetPose(int32_t number, int32_t crit) {
  engine::SceneObject* popup =
      gameObj ? engine::Instantiate(gameObj.Get(), GetTransform(), false) : nullptr;
  if (!popup) {
    engine::Debug::LogWarning("Create.SetPose: no pop-up template on " +
                              KEGUITools::GetHierarchy(GetSceneObject()));
    return;
  }
  popup->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 50.0f, 0.0f));
  ShowNumber(*popup, number);
  if (engine::Transform* part = popup->GetTransform()->Find(kCritPartName)) {
    engine::SceneObject* critPart = part->GetSceneObject();
    ShowNumber(*critPart, crit);
    critPart->SetActive(crit > 1);
  }
}

}  // namespace orvessa
