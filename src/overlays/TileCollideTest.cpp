/*
 * Drives a collision manager on the same object by hand, for trying out scales and materials. Each
 * tick feeds the scale field to the manager, while the other methods rebuild the item list from
 * the children, empty it, force a full evaluation or swap the sprites' material. Without a manager
 * the ticking and list methods do nothing.
 */
#include "overlays/TileCollideTest.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "overlays/TileCollideItem.h"
#include "overlays/TileCollideManager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& TileCollideTest::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TileCollideTest", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TileCollideTest>(); });
    info.AddField(engine::MakeField("scale", &TileCollideTest::scale))
        .AddField(engine::MakeField("spriteMaterial", &TileCollideTest::spriteMaterial));
    return info;
  }();
  return type;
}

void TileCollideTest::OnTick() {
  if (auto* manager = GetSceneObject()->GetComponent<TileCollideManager>()) {
    // Unforced, so ticks with an unchanged scale return early unless a full evaluation is due.
    manager->SetScale(scale, false);
  }
}

void TileCollideTest::InitCollideManager() {
  auto* manager = GetSceneObject()->GetComponent<TileCollideManager>();
  if (!manager) return;
  manager->RemoveAll();
  // Inactive children are included, otherwise items hidden by an earlier evaluation would be left
  // out of the new list.
  for (TileCollideItem* item : GetSceneObject()->GetComponentsInChildren<TileCollideItem>(true)) {
    // The item's present local position becomes its small-scale one, so a slide already applied is
    // taken in with it.
    item->ResetInitLocalPos();
    manager->Add(item);
  }
}

void TileCollideTest::ClearCollideManager() {
  auto* manager = GetSceneObject()->GetComponent<TileCollideManager>();
  if (!manager) return;
  for (TileCollideItem* item : GetSceneObject()->GetComponentsInChildren<TileCollideItem>(true)) {
    item->GetSceneObject()->SetActive(true);
  }
  manager->RemoveAll();
}

void TileCollideTest::TestUpdateScale() {
  auto* manager = GetSceneObject()->GetComponent<TileCollideManager>();
  if (!manager) return;
  // Forcing alone gets past the unchanged-scale check but would still skip hidden items if the
  // scale had grown; the reset clears the last scale so that they are tested as well.
  manager->ResetScale();
  manager->SetScale(scale, true);
}

void TileCollideTest::ResetSpriteMaterial() {
  engine::Material* material = spriteMaterial.Get();
  if (!material) {
    engine::Debug::Log("Material is null.");
    return;
  }
  int changed = 0;
  for (TileCollideItem* item : GetSceneObject()->GetComponentsInChildren<TileCollideItem>(true)) {
    // The sprite is searched below each item rather than taken from its _spriteRenderer field;
    // items without one are skipped and not counted.
    auto* sprite = item->GetSceneObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!sprite) continue;
    sprite->SetSharedMaterial(engine::Ref<engine::Material>(material));
    ++changed;
  }
  engine::Debug::Log(Format("Material changed cnt={0}.", changed));
}

}  // namespace orvessa
