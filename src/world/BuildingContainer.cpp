/*
 * Loads a building template under the container and fits it to a named sprite. Waking or a refresh
 * leads to InitPrefab, which places the instance and hands it to InitInstance; that calls
 * RestoePrefabProperty for the sprite and the listed children, and ResizeColliderBox for the
 * layout. The steps share no pointer to the building but look it up again as the first child, so
 * it has to be in place before they run.
 */
#include "world/BuildingContainer.h"

#include <memory>
#include <string_view>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/serial/FieldBinding.h"
#include "resources/cache/ResourceMgr.h"
#include "sprites/SpriteResourceMgr.h"
#include "ui/components/TemplateInstance.h"

namespace orvessa {

const engine::TypeInfo& BuildingContainer::StaticType() {
  // Built once, on the first call. Naming the base's StaticType inside the initializer makes the
  // base's type info ready before this one.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("BuildingContainer", &PrefabContainer::StaticType(),
                          [] { return std::make_unique<BuildingContainer>(); });
    info.AddField(engine::MakeField("imageSpriteName", &BuildingContainer::imageSpriteName))
        .AddField(engine::MakeField("showChildList", &BuildingContainer::showChildList))
        .AddField(engine::MakeField("subImage", &BuildingContainer::subImage))
        .AddField(engine::MakeField("subCollider", &BuildingContainer::subCollider));
    return info;
  }();
  return type;
}

void BuildingContainer::OnWake() {
  // A copy of a container that already shows its building keeps that one.
  if (!subPrefabPath.empty() && !MainObject()) InitPrefab();
}

bool BuildingContainer::InitPrefab() {
  if (!engine::asset_paths::CheckRelativePath(subPrefabPath, "BuildingContainer.InitPrefab")) {
    return false;
  }
  ResourceMgr* cache = ResourceMgr::Instance();
  engine::SceneObject* instance = cache ? cache->InstantiateObj(subPrefabPath) : nullptr;
  if (!instance) return false;
  // Placing comes before InitInstance, whose last step finds the building through MainObject and
  // would return early if it were not yet a child.
  PlaceInstance(*instance, *GetTransform());
  InitInstance(instance);
  return true;
}

// Whatever sits at child index 0 is taken for the building, so nothing else may be put in front of
// it.
engine::SceneObject* BuildingContainer::MainObject() const {
  engine::Transform* first =
      GetTransform()->ChildCount() > 0 ? GetTransform()->GetChild(0) : nullptr;
  return first ? first->GetSceneObject() : nullptr;
}

void BuildingContainer::InitInstance(engine::SceneObject* go) {
  if (!go) return;
  go->GetTransform()->SetLocalEulerAngles(engine::Vector3(60.0f, 0.0f, 0.0f));
  go->GetTransform()->SetLocalScale(engine::Vector3(0.2f, 0.2f, 1.0f));
  RestoePrefabProperty();
}

bool BuildingContainer::UpdateSubControll(engine::SceneObject* main) {
  if (!main) return false;
  engine::Transform* image = main->GetTransform()->Find("Image");
  engine::Transform* collider = main->GetTransform()->Find("Collider");
  if (!image) {
    engine::Debug::LogError("Image 节点没有找到");
    return false;
  }
  if (!collider) {
    engine::Debug::LogError("Collider 节点找到!");
    return false;
  }
  auto* renderer = image->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
  if (!renderer) {
    engine::Debug::LogError("Image 节点没有 SpritRender 组件!");
    return false;
  }
  // Both references are stored after the last check has passed, so a failed call leaves the
  // earlier pair untouched.
  subImage = engine::Ref<engine::SpriteRenderer>(renderer);
  subCollider = engine::Ref<engine::Transform>(collider);
  return true;
}

void BuildingContainer::RestoePrefabProperty() {
  engine::SceneObject* main = MainObject();
  // Success here is what makes the subImage dereference below valid; the field may be empty or
  // point at an earlier building until then.
  if (!main || !UpdateSubControll(main)) return;
  const SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
  engine::Sprite* sprite = sprites ? sprites->GetSprite(imageSpriteName, true) : nullptr;
  // Without a sprite manager this sets an empty reference, which clears the image, and
  // ResizeColliderBox then returns before it lays anything out.
  subImage->SetSprite(engine::Ref<engine::Sprite>(sprite));
  ResizeColliderBox();
  // The view points into showChildList itself, so that string must not be changed while the loop
  // runs.
  std::string_view rest = showChildList;
  while (!rest.empty()) {
    const size_t cut = rest.find(';');
    const std::string_view name = rest.substr(0, cut);
    // The last name needs its own case: npos + 1 wraps to 0, so substr would return the same text
    // and the loop would never end. "A;;B" gives "A", an empty name that is skipped, then "B".
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    if (name.empty()) continue;
    for (int i = 0; i < main->GetTransform()->ChildCount(); ++i) {
      engine::SceneObject* child = main->GetTransform()->GetChild(i)->GetSceneObject();
      // Names must match exactly, spaces included. Children that share a name are all switched on,
      // and those not listed keep their state.
      if (child->GetName() == name) child->SetActive(true);
    }
  }
}

void BuildingContainer::ResizeColliderBox() {
  engine::SceneObject* main = MainObject();
  if (!main || !UpdateSubControll(main)) return;
  const engine::Sprite* sprite = subImage->GetSprite().Get();
  if (!sprite) {
    // Until the manager is ready an image without a sprite is no error, so the method then returns
    // silently.
    const SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
    if (sprites && sprites->Inited()) {
      engine::Debug::LogError("ResizeColliderBox faild, Sprite is null, u:" +
                              KEGUITools::GetHierarchy(GetSceneObject()) + "\n");
    }
    return;
  }
  const engine::Rect& rect = sprite->GetRect();
  engine::Transform* collider = subCollider.Get();
  collider->SetLocalPosition(engine::Vector3());
  collider->SetLocalRotation(engine::Quaternion::Identity());
  // The collider takes the sprite's size as its scale: a 256 by 128 sprite gives (256, 128, 1),
  // which the building's own 0.2 scale below brings to 51.2 by 25.6 in the container's space.
  collider->SetLocalScale(engine::Vector3(rect.width, rect.height, 1.0f));
  engine::Transform* image = subImage->GetTransform();
  image->SetLocalPosition(engine::Vector3());
  image->SetLocalRotation(engine::Quaternion::Identity());
  image->SetLocalScale(engine::Vector3(100.0f, 100.0f, 1.0f));
  engine::Transform* building = main->GetTransform();
  building->SetLocalPosition(engine::Vector3());
  // Replaces the 60 degree tilt from InitInstance, which stays in effect only when this method
  // returned early.
  building->SetLocalEulerAngles(engine::Vector3(45.0f, 0.0f, 0.0f));
  building->SetLocalScale(engine::Vector3(0.2f, 0.2f, 1.0f));
}

void BuildingContainer::SavePrefabProperty() {
  engine::SceneObject* main = MainObject();
  if (!main || !UpdateSubControll(main)) return;
  const engine::Sprite* sprite = subImage->GetSprite().Get();
  imageSpriteName = sprite ? sprite->GetName() : std::string();
  const SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
  // The name is already stored at this point, so an unknown sprite costs a warning and not the
  // saved value.
  if (!sprites || !sprites->GetSprite(imageSpriteName, false)) {
    engine::Debug::LogWarning(Format("Not found {0} in SpriteResourceMgr.", imageSpriteName));
  }
}

void BuildingContainer::RefreshChildren() {
  if (!MainObject()) InitPrefab();
  // Repeats the sizing a fresh load has just done, with the same result; it matters for a building
  // that was already there.
  ResizeColliderBox();
}

}  // namespace orvessa
