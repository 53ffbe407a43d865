/*
 * Holds one label's footprint, shown state and two end positions, and manages its membership in a
 * collision manager. On waking it looks for its sprite and may join the manager on its parent,
 * which in turn sets itself on the item so that RemoveSelf can find it later. During an evaluation
 * the manager slides and scales items first, has them rebuild their world rectangles, and only
 * then shows or hides them. Going back to the pool and being destroyed share one path out of the
 * manager.
 */
#include "overlays/TileCollideItem.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "overlays/LodBase.h"
#include "overlays/TileCollideManager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& TileCollideItem::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TileCollideItem", &SpawnBehaviour::StaticType(),
                          [] { return std::make_unique<TileCollideItem>(); });
    // The attached id is given at run time, by the map object that shows the item.
    info.AddField(engine::MakeField("size", &TileCollideItem::size))
        .AddField(engine::MakeField("m_priority", &TileCollideItem::m_priority))
        .AddField(engine::MakeField("m_shift_pos", &TileCollideItem::m_shift_pos))
        .AddField(
            engine::MakeField("m_shift_pos_start_scale", &TileCollideItem::m_shift_pos_start_scale))
        .AddField(
            engine::MakeField("m_shift_pos_end_scale", &TileCollideItem::m_shift_pos_end_scale))
        .AddField(engine::MakeField("m_auto_registre", &TileCollideItem::m_auto_registre))
        .AddField(engine::MakeField("isActive", &TileCollideItem::isActive))
        .AddField(engine::MakeField("_spriteRenderer", &TileCollideItem::_spriteRenderer));
    return info;
  }();
  return type;
}

// Only the direct parent is looked at; a manager higher up the hierarchy is not found.
TileCollideManager* TileCollideItem::ParentManager() const {
  const engine::Transform* parent = GetTransform()->GetParent();
  return parent ? parent->GetSceneObject()->GetComponent<TileCollideManager>() : nullptr;
}

void TileCollideItem::OnWake() {
  _tran = GetTransform();
  if (!_spriteRenderer) {
    _spriteRenderer = GetSceneObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  }
  if (m_auto_registre) {
    if (TileCollideManager* manager = ParentManager()) manager->Add(this);
  }
}

void TileCollideItem::OnStart() {
  // Placed at once by the zoom component of its container.
  const engine::Transform* parent = GetTransform()->GetParent();
  if (!parent) return;
  if (LodBase* zoom = parent->GetSceneObject()->GetComponent<LodBase>()) zoom->UpdateLod();
}

void TileCollideItem::SetTileCollideManager(TileCollideManager* manager) {
  _collideManager = manager;
}

void TileCollideItem::ResetInitLocalPos() {
  _initLocalPos = GetTransform()->LocalPosition();
  const engine::BoxCollider* collider =
      GetSceneObject()->GetComponentInChildren<engine::BoxCollider>(true);
  // Without a collider the earlier footprint offset stays in force, and with it the large-scale
  // position.
  if (!collider) return;
  const engine::Vector3 at = collider->GetTransform()->LocalPosition();
  _initLocalPosEnd = engine::Vector3(at.x, 0.0f, at.z);
}

void TileCollideItem::SetInitLocalPos(engine::Vector3 localPos, engine::Vector3 localPosEnd) {
  _initLocalPos = localPos;
  _initLocalPosEnd = localPosEnd;
}

void TileCollideItem::SetAlpha(float alpha) {
  engine::SpriteRenderer* sprite = _spriteRenderer.Get();
  if (!sprite) return;
  engine::Color color = sprite->GetColor();
  color.a = alpha;
  _spriteColor = color;
  sprite->SetColor(color);
}

void TileCollideItem::Activate() {
  // The flag is compared, not the object's real state. A new item starts with the flag true, so
  // Activate leaves its object alone until something has cleared the flag.
  if (isActive) return;
  isActive = true;
  GetSceneObject()->SetActive(true);
}

void TileCollideItem::Deactivate() {
  if (!isActive) return;
  isActive = false;
  GetSceneObject()->SetActive(false);
}

void TileCollideItem::ShiftPos(float scale) {
  engine::Transform* transform = GetTransform();
  const engine::Vector3 large = _initLocalPosEnd * -1.0f;
  // Testing the start first also covers equal start and end scales: the blend is then never
  // reached, so its division cannot be by zero.
  if (scale <= m_shift_pos_start_scale) {
    transform->SetLocalPosition(_initLocalPos);
  } else if (scale < m_shift_pos_end_scale) {
    // With start 1, end 3 and scale 2, t is 0.5. From a small-scale position of (0, 0, 0) and a
    // footprint offset of (2, 0, 4), the large position is (-2, 0, -4) and the item lands on (-1,
    // 0, -2).
    const float t =
        (scale - m_shift_pos_start_scale) / (m_shift_pos_end_scale - m_shift_pos_start_scale);
    transform->SetLocalPosition(_initLocalPos + (large - _initLocalPos) * t);
  } else {
    transform->SetLocalPosition(large);
  }
}

const RotateRect& TileCollideItem::GetGlobalRect() {
  const engine::Transform* transform = GetTransform();
  const engine::Vector3 s = transform->LocalScale();
  const engine::Vector3 at = transform->Position();
  // The rectangle lies on the ground plane, so its second coordinate is world z. An item at x 10,
  // z 20 with scale 2, offset (1, 0, 0.5) and size (0.1, 0.1) gets the centre (12, 21) and the
  // size (0.2, 0.2). Position and scale must therefore be final before the call.
  _rect.UpdateRect(
      engine::Vector2(at.x + s.x * _initLocalPosEnd.x, at.z + s.z * _initLocalPosEnd.z),
      engine::Vector2(s.x * size.x, s.z * size.y));
  return _rect;
}

void TileCollideItem::SetScale(float scale) {
  GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void TileCollideItem::AddSelf() {
  if (TileCollideManager* manager = _collideManager.Get()) {
    manager->Add(this);
    return;
  }
  TileCollideManager* parent = ParentManager();
  if (!parent) {
    engine::Debug::LogWarning(
        Format("TileCollideItem.AddSelf: no TileCollideManager set on {0} or on its parent, "
               "attchID={1}",
               GetSceneObject()->GetName(), attchID));
    return;
  }
  // The flag matters only for the parent's manager; one set on the item is joined above whatever
  // the flag says. With the flag off nothing is added and no warning is logged.
  if (m_auto_registre) parent->Add(this);
}

void TileCollideItem::RemoveSelf() {
  if (TileCollideManager* manager = _collideManager.Get()) manager->Remove(this);
}

void TileCollideItem::OnUnSpawn() {
  RemoveSelf();
  // Only the flag is cleared, the object is not switched here. The next Activate therefore does
  // switch it on, and since Add resets the manager's last scale, a returning item is tested
  // although its flag says hidden.
  isActive = false;
  _initLocalPosEnd = engine::Vector3();
}

void TileCollideItem::OnDestroy() {
  OnUnSpawn();
}

}  // namespace orvessa
