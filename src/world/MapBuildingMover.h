#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camera/CameraTestRect.h"
#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/lua/SharedObject.h"
#include "world/ElementTag.h"
#include "world/objects/ElementSizeType.h"

namespace engine {
struct Color;
class Component;
class SceneObject;
}  // namespace engine

namespace orvessa {

class ProceduralCity;
class ProceduralCreature;
class ProceduralLua;
class World;

// Moving mode: the player drags a city object over the ground to choose a new place for it. The
// mover holds the object being moved (a city object of its own, never registered with the
// world), lets the scene object dragger move it with the finger, and draws a tip circle under
// it and, optionally, a help box on the border grid. Around every other visible map object and
// march in the camera's view it draws a circle as well, red when the moved object would overlap
// it or stand in the same map cell, white otherwise; the moved object's own circle is red when
// anything overlaps or the scripts force it, green otherwise. All circles are light creatures
// of the world under the group "Moving", the help box under "AlliBorderTipBox".
//
// The circles of other objects are kept by (element type, id), so that a city and a march that
// share an id get a circle each; in the world's group they carry numbers of the mover's own,
// apart from the moved object's id under which its own circle stands. Held by the world facade
// through std::shared_ptr. Main thread only.
class MapBuildingMover : public std::enable_shared_from_this<MapBuildingMover> {
 public:
  // Answers a collider probe with the scene object it touched, or none.
  using CheckEndCall = std::function<void(engine::SceneObject* touched)>;

  // The height of MovingElementPos without a moved object.
  static constexpr float InvalidYValue = -9999.0f;
  // The insets from the camera's ground rectangle inside which the moved object is kept while
  // the camera moves: x-min side, x-max side, z-min side, z-max side.
  static inline const engine::Vector4 MovingBorder{24.0f, 24.0f, 8.0f, 16.0f};
  // The creature groups of the tip circles and of the help box.
  static inline const std::string MovingTipKey = "Moving";
  static inline const std::string BorderTipKey = "AlliBorderTipBox";

  // Leave the player's own city out of the overlap test.
  bool _ignoreMyCity = true;
  // The help box's size in border-grid cells.
  int32_t _borderTipSize = 3;

  MapBuildingMover() = default;
  // The followers of marches outlive the mover on the marches' listener lists.
  ~MapBuildingMover();
  MapBuildingMover(const MapBuildingMover&) = delete;
  MapBuildingMover& operator=(const MapBuildingMover&) = delete;

  // Switches moving mode on and gives the moved object, made empty when there is none.
  std::shared_ptr<ProceduralCity> Open();
  // When on: the moved object's scene objects go, the object is forgotten, the mode is off.
  void Close();
  // Finger dragging of the moved object on or off (the scene object dragger).
  void ActiveObjectDragger(bool actived);
  // Shows the moved object's circle (template `prefab`, diameter by `sizeType`) and, with a
  // non-empty `prefabHelpBox`, the help box, then runs the overlap test; `tipPrefab` is the
  // template of the other objects' circles. Off removes every circle and the help box.
  void ShowMovingTipCircle(bool enable, const std::string& prefab, const std::string& tipPrefab,
                           const std::string& prefabHelpBox, ElementSizeType sizeType);
  // Moves the circle and the help box with the moved object and runs the overlap test; the
  // verdict stays false (overlap) without a moved object or circle.
  void UpdateMovingTip(World& world);
  // Moves the moved object to the world position, when there is one.
  void UpdateElement(const engine::Vector3& p);
  // Forces the moved object's circle red (or not) and, with a circle, runs the overlap test.
  void SetTipRed(bool toRed);
  // The physics probe on the moved object's circle; answers none at once without a circle.
  void MovingColliderCheck(CheckEndCall checkEndCall);
  // The verdict of the last overlap test: true when nothing overlaps.
  bool GetElementCheckResult() const { return _lastElementCheck; }
  ORVESSA_PROPERTY std::shared_ptr<ProceduralCity> MovingElement() const { return _movingElem; }
  // A moved-object circle exists.
  ORVESSA_PROPERTY bool EnableDragGround() const;
  // The moved object's world position; without one, a height of InvalidYValue.
  ORVESSA_PROPERTY engine::Vector3 MovingElementPos() const;
  // Takes down the circle drawn for `elem`, when there is one.
  void RemoveElement(const std::shared_ptr<ProceduralLua>& elem);

  // The circle diameter of a footprint class, from the world's moving-mode sizes.
  static float GetScaleSizeByType(ElementSizeType sizeType);
  // The footprint class of a map object's circle: an element's or monster's own, a monster's
  // for a march, a city's for anything else.
  static ElementSizeType GetElementSizeType(const std::shared_ptr<ProceduralLua>& elem);
  // Starts the probe on `gameObj` or below it; without object or probe, answers none at once.
  static void DoColliderCheck(engine::SceneObject* gameObj, const CheckEndCall& checkEndCall);

 private:
  // The developer probe runs the overlap test of single objects through ProbeMovingElement.
  friend class TestActMonitor;
  // UpdateMovingElement out of line, for callers outside the overlap walk.
  void ProbeMovingElement(World& world, ProceduralLua& elem, bool& isOK);

  using TipCircleKey = std::pair<ElementTagType, int64_t>;
  // Follows a march or monster step by step for its circle (defined beside the overlap test).
  class CircleFollower;
  // The colour the mover last gave a circle, or Other when it gave none.
  enum class CircleTint : uint8_t { Other, White, Red };
  // The circle drawn around another object: the object's kind and id, the circle's number in
  // the world's group, where the circle stands (world position and map cell), its diameter and
  // colour, and the creature. The drag steps read the circles here, side by side, instead of
  // visiting each creature: the mover alone places, sizes and colours them, and the follower of
  // a circle that follows a creature writes each of its steps here.
  struct TipCircle {
    TipCircleKey key;
    int64_t worldId = 0;
    engine::Vector3 at;
    std::pair<int32_t, int32_t> cell;
    float diameter = 0.0f;
    CircleTint tint = CircleTint::Other;
    std::shared_ptr<CircleFollower> follower;
    std::shared_ptr<ProceduralCreature> creature;
  };

  // One object of the overlap test: its circle made when missing, then coloured; an overlap
  // clears `isOK`.
  void UpdateMovingElement(World& world, ProceduralLua& elem, bool& isOK);
  // The circle of `elem`, made when missing. The test meets the objects in the same order step
  // after step, so the circle met at this point of the last walk is tried first.
  TipCircle& TipCircleOf(World& world, ProceduralLua& elem);
  // The same when the last walk's circle at this point is not the object's: by key, or new.
  TipCircle& FindOrAddTipCircle(World& world, ProceduralLua& elem, const TipCircleKey& key);
  // The circle at `index` took a step with the creature it follows.
  void FollowedStep(size_t index);
  // Colours another object's circle, unless the mover gave it that colour already.
  static void TintTipCircle(TipCircle& circle, bool red);
  // Takes the circle at `index` out of the lists (not out of the world).
  void EraseTipCircle(size_t index);
  // Forgets every circle of other objects (not taking them out of the world).
  void ForgetTipCircles();
  // The circles of other objects whose position left the camera's view go. Skipped while the
  // view is the one of the last clean-up and no circle moved or was made since.
  void CullTipCircles(World& world);
  // The element's moving-box range against the circle: its MovingStateIn flag and one
  // "Refresh" per change. False when the object has no range (it is tested as any other).
  bool UpdateMovingBoxRange(const std::shared_ptr<ProceduralLua>& member);
  // The creature still stands in the world's group under that number: a clearing of the world
  // takes circles down and pools them, after which the mover must not touch them.
  static bool IsStillRegistered(World& world, const std::string& group, int64_t id,
                                const std::shared_ptr<ProceduralCreature>& creature);
  // Drops the moved-object circle and the help box when the world no longer holds them, and
  // then every other circle it no longer holds (DropClearedTips); skipped while nothing it
  // depends on changed since the last time.
  void ForgetClearedTips(World& world);
  void DropClearedTips(World& world);
  // The world, its count of creature removals, the moved object and its id, the moved object's
  // circle and the help box.
  struct RegistryCheck {
    const World* world = nullptr;
    uint64_t removals = 0;
    const ProceduralCity* movingElem = nullptr;
    int64_t movingElemId = 0;
    const ProceduralCreature* circle = nullptr;
    const ProceduralCreature* helpBox = nullptr;
    bool operator==(const RegistryCheck&) const = default;
  };
  RegistryCheck RegistryStateNow(const World& world) const;
  void DropUnregisteredTipCircles(World& world);
  // The moved object's circle once its scene object has loaded: its tag names the moved
  // object, its rigid body comes to rest.
  void SetUpMovingCircle(engine::SceneObject* loaded);
  // The drag filter: the object to drag for a collider under the finger, or none.
  engine::SceneObject* FilterDragged(engine::Component* collider);
  // The help box's position: the border-grid cell of the moved object's coordinates.
  void PlaceHelpBox() const;
  static void Tint(ProceduralCreature& circle, const engine::Color& color);
  static ElementSizeType SizeTypeOf(const ProceduralLua& elem);
  // The next number of another object's circle in the world's group.
  int64_t NextTipCircleId();

  std::shared_ptr<ProceduralCreature> _movingTipCircle;
  std::shared_ptr<ProceduralCreature> _tipHelpBox;
  std::shared_ptr<ProceduralCity> _movingElem;
  bool _forceRed = false;
  bool _lastElementCheck = false;
  std::string _tipPrefab;
  bool _isActived = false;

  // The circles of other objects, their index by key, and the indices in the order the last
  // walk met them (cleared whenever a circle leaves the list).
  std::vector<TipCircle> _tipCircles;
  std::map<TipCircleKey, size_t> _tipCircleIndex;
  std::vector<size_t> _walkOrder;
  size_t _walkCursor = 0;
  // The moved object's circle during a walk: its position, diameter and map cell.
  engine::Vector3 _movedAt;
  float _movedDiameter = 0.0f;
  std::pair<int32_t, int32_t> _movedCell;
  // Far from any id the scripts give, so that a circle's number never meets the moved object's.
  int64_t _lastTipCircleId = std::numeric_limits<int64_t>::min() / 2;
  // The camera rectangle of the last clean-up of circles, and whether a circle moved or was
  // made since.
  CameraTestRect _culledView;
  bool _circlesMovedSinceCull = false;
  // What the circles were last checked against the world's registry with.
  RegistryCheck _lastRegistryCheck;
  // The moved object's id when dragging was switched on, and the tag below its main object.
  int64_t _filterId = 0;
  engine::Ref<ElementTag> _movingElemTag;
};

}  // namespace orvessa

template <>
struct lua::SharedClass<orvessa::MapBuildingMover> : std::true_type {};
