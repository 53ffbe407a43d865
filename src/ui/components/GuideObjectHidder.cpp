/*
 * Switches the component's own scene object off and puts its saved active flag back, with
 * storedActive_ carrying the flag from Hide to Recover.
 */
#include "ui/components/GuideObjectHidder.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"

namespace orvessa {

const engine::TypeInfo& GuideObjectHidder::StaticType() {
  static const engine::TypeInfo type("GuideObjectHidder", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<GuideObjectHidder>(); });
  return type;
}

void GuideObjectHidder::Hide() {
  engine::SceneObject* object = GetSceneObject();
  // Must be read before SetActive; a second Hide without Recover between them stores false.
  storedActive_ = object->ActiveSelf();
  object->SetActive(false);
}

void GuideObjectHidder::Recover() {
  GetSceneObject()->SetActive(storedActive_);
}

}  // namespace orvessa
