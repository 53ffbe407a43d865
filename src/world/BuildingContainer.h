#pragma once

#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "ui/components/PrefabContainer.h"

namespace orvessa {

// The container of a 2D building template: loads the template (`subPrefabPath`) under itself
// at once when it wakes, gives the building's child "Image" the sprite `imageSpriteName` from
// the sprite manager, sizes the child "Collider" to that sprite and switches on the children of
// the building named in `showChildList` (names separated by ";"). The loaded building is the
// container's one child (`main`) and holds "Image" (with a sprite renderer) and "Collider". Main
// thread only.
class BuildingContainer : public PrefabContainer {
  ENGINE_COMPONENT(BuildingContainer)

 public:
  std::string imageSpriteName;
  std::string showChildList;
  engine::Ref<engine::SpriteRenderer> subImage;
  engine::Ref<engine::Transform> subCollider;

  // The loaded instance: turned to (60, 0, 0), scaled (0.2, 0.2, 1), then restored.
  void InitInstance(engine::SceneObject* go) override;
  // With a building under the container: its sprite by name (the default sprite for an unknown
  // name), its collider sized, the listed children switched on.
  void RestoePrefabProperty() override;
  // Keeps the building's sprite name in imageSpriteName ("" without sprite).
  void SavePrefabProperty() override;
  // Loads the template when it is not yet loaded, then sizes the collider.
  void RefreshChildren() override;
  // Finds "Image" and "Collider" below `main` and keeps them; false, with an error line, when
  // one is missing or "Image" has no sprite renderer.
  bool UpdateSubControll(engine::SceneObject* main);
  // Sizes the collider to the image's sprite and lays the building out flat; an error line
  // once the sprite manager is ready when the image has no sprite.
  void ResizeColliderBox();

 protected:
  void OnWake() override;

 private:
  // The template instantiated at once under the container; false when it cannot be.
  bool InitPrefab();
  // The building: the container's first child, or none.
  engine::SceneObject* MainObject() const;
};

}  // namespace orvessa
