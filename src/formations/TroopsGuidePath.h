#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/lua/EnumGameEvent.h"
#include "core/lua/GEventArgs.h"
#include "core/lua/GameEventMgr.h"
#include "marches/TroopsOPEventArgs.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/render/LineRenderer.h"

namespace orvessa {

class TroopsItem;

// The touch control of marches, a component on the march root template "TroopsObj" (the march
// manager adds it when the template lacks one). It never reads gestures itself: the march
// manager turns scene input into internal bus events, and this component answers them: a finger
// on an own march selects it, a map drag that starts from it pulls the guide line from the march
// to the finger while whatever lies under the finger is picked as the target, and the finger up
// sends the march there (or hands the result to a script's drag receiver). Two taps on one march
// within 0.3 s open multi-selection, whose marches get one extra guide line each. It also runs
// the long press on empty land, the expedition drag from the player's own city or buildings,
// and draws the preview lines the scripts ask for. Main thread only.
class TroopsGuidePath : public engine::Behaviour {
  ENGINE_COMPONENT(TroopsGuidePath)

 public:
  // True once a march was pressed; the scene input dispatcher consumes its next swipe for it
  // and sets it back to false.
  static inline bool B_TROOP_DOWN = false;
  // The current zoom level, from OnLodChanged.
  static inline int32_t m_currLod = 0;

  // Scene field: the guide line; when not set, the line renderer of the child object
  // "TroopsGuidePath" is taken on enable.
  engine::Ref<engine::LineRenderer> lineRenderer;

  // A zoom-level change, passed on by the march manager: the level is kept, a running long
  // press ends and an expedition drag begun by a hold is dropped.
  void OnLodChanged(int32_t oldLv, int32_t newLv);

  // Shows the path on the guide line (two points or more), its last point the end point.
  void CreateWithPath(const std::vector<engine::Vector3>& path);
  // Rewrites the guide line's points; a path of another length than the line changes nothing.
  void UpdateWithPath(const std::vector<engine::Vector3>& path);
  // Draws the guide line from `startPos` to `endPos`; with a target id above 0 the line's end
  // follows that march or monster while it can be found.
  void Create(const engine::Vector3& startPos, const engine::Vector3& endPos, int64_t targetID);

  // Resets the selection: no selected or dragged march, no target, no drag receiver, start and
  // end points zero, the touch marks hidden.
  void Clear();
  // Clears only the selected and dragging flags, the start and end points and the selected
  // march.
  void ClearSelectTroops();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;

 private:
  friend struct TroopsGuidePathAccess;

  // Room for the hits of one pointer ray; a ray through more colliders keeps the nearest.
  static constexpr int kMaxHits = 64;

  // ---- bus handlers ----
  void OnTroopsRemove(const GEventArgs& args);
  void OnFingerDownForTroops(const GEventArgs& args);
  void OnFingerUpForTroops(const GEventArgs& args);
  void OnTroopsStartDrag(const GEventArgs& args);
  void OnCameraStartDragTroops(const GEventArgs& args);
  void OnCameraEndDragTroops(const GEventArgs& args);
  void OnSetMultiSelectTroops(const GEventArgs& args);
  void OnClearMultiSelectTroops(const GEventArgs& args);
  // Long press and expedition drag.
  void OnMapSelfBuidFingerDown(const GEventArgs& args);
  void OnMapCameraOnPinch(const GEventArgs& args);
  void DoBuildEXTroopsPathForMainFormation(const GEventArgs& args);
  void StartEmptyLandForMainFormation(const GEventArgs& args);
  // Preview lines.
  void OnPreviewPathCreateForGuide(const GEventArgs& args);
  void SetLineRendererColor(const GEventArgs& args);
  void OnPreviewPathCreate(const GEventArgs& args);
  void OnPreviewPathRemove(const GEventArgs& args);
  void OnPreviewPathsCreate(const GEventArgs& args);
  void OnPreviewPathsRemove(const GEventArgs& args);

  // ---- steps ----
  // Whether the press is still a plain one-finger press (or a held left button in the editor).
  static bool IsSinglePointerPress();
  // The touch or mouse position in screen pixels.
  static engine::Vector3 PointerPosition();
  void FreezeCamera(bool frozen);

  // Picks what lies under the pointer: the ground, a map element or a creature.
  void Ray();
  void PickCreature(const engine::RaycastHit& under);
  void PickTagged(const engine::RaycastHit& under);
  // The far-zoom symbol under the pointer: its kind is read from the id's top byte.
  void HitLod2Object(const engine::RaycastHit& under);
  void Highlight(int64_t id, int32_t type, int32_t reportedKind, const engine::SceneObject* at);
  void DropTarget();
  void DrawGuidePathTo(const engine::Vector3& point);
  void HideGuidePath();
  void CreateMSLineRenderers();
  engine::LineRenderer* NewMSLineRenderer();

  // ---- long press on empty land ----
  void StartEmptyLandLongPressUpdate(const engine::Vector3& point);
  void EmptyLandLongPressUpdate();
  void EndEmptyLandLongPress(bool cameraMoved);

  // ---- expedition drag ----
  void BuildEXTroopsUpdate();
  void DoBuildEXTroopsPath();
  // At finger up: reports the drag's result with the target that was under the finger.
  void CheckBuildEXTroops(int64_t targetID);
  void ClearBuildEXTroops();

  // ---- preview lines ----
  void CreatePreviewPathsLineRenderers(const std::vector<std::vector<engine::Vector3>>& paths);
  // Moves the guide line's end to the followed march or monster.
  void PreviewFollowUpdate();

  void CheckDoubleClick(int64_t id);
  void StartDoubleClickTimer(int64_t id);
  void EndDoubleClickTimer();
  void ClearDoubleClick();
  void ClearMultiSelect();
  void DeactivateExtraLines();

  // The selected march belongs to the player: its data's player id is the player's.
  bool SelectedIsOwn() const;
  std::shared_ptr<TroopsItem> LookUpTroops(int64_t id) const;

  TroopsOPEndCallback m_endCallback;
  engine::Vector3 m_startPoint;
  engine::Vector3 m_endPoint;
  bool m_tempSelectState = false;
  int64_t m_selectID = 0;
  std::shared_ptr<TroopsItem> m_selectTI;
  int64_t m_targetID = 0;
  int32_t m_targetType = -1;
  int64_t previewPathEndID = 0;
  engine::Ray ray;
  engine::RaycastHit hit;
  bool bTargetFlayDispaying = false;
  engine::Vector3 m_fingerDownPosition{-1, -1, -1};
  bool m_isSelected = false;
  bool m_isDrag = false;
  int64_t m_tempSelectID = 0;
  bool _bMulState = false;
  bool _bMulSelect = false;
  bool _double_isClickTimer = false;
  int64_t _double_clickedID = 0;
  float _double_clickTimer = 0.0f;
  float _double_clickTimeLimit = 0.3f;
  std::vector<std::shared_ptr<TroopsOPEventArgs>> _double_objs;
  std::vector<engine::Ref<engine::LineRenderer>> _double_LineRenderers;
  engine::Vector3 tempPreviewPathPos;

  bool emptyLandLongPressFlag = false;
  float emptyLandLongPressTimer = 0.0f;
  float emptyLandLongPressEffctDisplayTimeLimit = 0.3f;
  bool emptyLandLongPressEffctDisplayFlag = false;
  float emptyLandLongPressTimeLimit = 0.8f;
  engine::Vector3 pressPoint;

  int64_t m_buildEXTroopsStartElemID = -1;
  int32_t m_buildEXTroopsStartType = -1;
  float m_buildEXTroopsTimer = 0.0f;
  float m_buildEXTroopsTimeLimit = 1.0f;
  bool m_buildEXTroopsBool = false;
  bool m_buildEXTroopsing = false;
  std::vector<engine::Vector3> m_buildEXTroopsPathList;
  bool m_buildSelectSelfCity = false;
  bool m_buildSTS = false;

  // This component froze the camera and has not released it since.
  bool frozeCamera_ = false;
  std::array<engine::RaycastHit, kMaxHits> hits_{};
  // The bus subscriptions, kept to be removed again.
  std::vector<std::pair<EnumGameEvent, GameEventMgr::EventCallback>> subscriptions_;
};

}  // namespace orvessa
