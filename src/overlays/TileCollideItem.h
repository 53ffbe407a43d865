#pragma once

#include <cstdint>

#include "overlays/RotateRect.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "resources/cache/SpawnBehaviour.h"

namespace orvessa {

class TileCollideManager;

// The label-declutter item of a map object (a city centre, a building): which map object it
// belongs to, its footprint at scale 1, its priority, the alpha of its sprite, and the slide
// between its small-scale and large-scale positions. Its manager (on the parent object, or the
// one set on it) decides whether it is shown. Main thread only.
class TileCollideItem : public SpawnBehaviour {
  ENGINE_COMPONENT(TileCollideItem)

 public:
  // The id of the map object the item belongs to (taps resolve buildings by it).
  int64_t attchID = 0;
  // The footprint at scale 1: width along ground x, depth along ground z.
  engine::Vector2 size{0.1f, 0.1f};
  // The manager keeps its items ordered by this, highest first; higher wins.
  int32_t m_priority = 0;
  // The item slides between its two positions as the scale grows (honoured for the first item
  // of a manager only).
  bool m_shift_pos = false;
  float m_shift_pos_start_scale = 1.0f;
  float m_shift_pos_end_scale = 1.0f;
  // Joins the parent's manager when it wakes.
  bool m_auto_registre = true;
  // Whether the manager shows the item now.
  bool isActive = true;
  // The sprite whose alpha the item controls; the first one below the item when none is set.
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;

  // The manager the item belongs to (nothing else is done).
  void SetTileCollideManager(TileCollideManager* manager);
  // The current local position becomes the small-scale position; the first box collider below
  // the item (inactive ones too), when there is one, gives the footprint centre's offset
  // (its local x, 0, its local z).
  void ResetInitLocalPos();
  void SetInitLocalPos(engine::Vector3 localPos, engine::Vector3 localPosEnd);
  // The sprite keeps its colour and takes the alpha; nothing without a sprite.
  void SetAlpha(float alpha);
  // Shows or hides the item's object, only when the shown state changes.
  void Activate();
  void Deactivate();
  // The slide for `scale`: the small-scale position up to the start scale, the large-scale one
  // (the negated footprint offset) from the end scale, a straight blend between.
  void ShiftPos(float scale);
  // The footprint now: centred on the item's ground position plus its scaled footprint offset,
  // sized by its local scale. Rebuilt in the item's own rectangle at each call.
  const RotateRect& GetGlobalRect();
  // A uniform local scale.
  void SetScale(float scale);
  // Joins the manager set on the item, else the manager on its parent object when it
  // registers itself; a warning when there is neither.
  void AddSelf();
  // Leaves the manager set on the item; nothing without one.
  void RemoveSelf();

  // Back in the pool: leaves its manager, hidden, without footprint offset.
  void OnUnSpawn() override;

 protected:
  // The manager reads the footprint its evaluation built once per item, instead of rebuilding
  // it for every pair it compares.
  friend class TileCollideManager;

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  // The manager on the parent object, or none.
  TileCollideManager* ParentManager() const;

  RotateRect _rect;
  engine::Color _spriteColor{1.0f, 1.0f, 1.0f, 1.0f};
  // The local position at small scale.
  engine::Vector3 _initLocalPos;
  // The footprint centre's offset from the item; negated, the local position at large scale.
  engine::Vector3 _initLocalPosEnd;
  engine::Ref<TileCollideManager> _collideManager;
  engine::Ref<engine::Transform> _tran;
};

}  // namespace orvessa
