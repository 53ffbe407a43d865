#pragma once

#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace testing_support {

// A child element centred `offset` from its parent's centre, with an image that ray casts hit
// unless asked for none.
inline engine::SceneObject* UiElement(engine::SceneObject* parent, const std::string& name,
                                      engine::Vector2 offset, engine::Vector2 size,
                                      bool withImage = true) {
  engine::SceneObject* child = engine::SceneObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  auto* rect = child->AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  if (withImage) child->AddComponent<engine::ui::Image>();
  return child;
}

}  // namespace testing_support
