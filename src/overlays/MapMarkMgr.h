#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"
#include "world/ElementTag.h"

namespace orvessa {

class TroopsItem;

// The kinds of map element the server names; the mark manager turns them into collider tags.
enum class EnumServerMapElemType : int32_t {
  HOME = 0,
  ARMY = 1,
  MINE = 2,
  MONSTOR = 3,
  INVESTIGATE = 4,
  BARBARIAN_WALl = 5,
  ALLI_BUILDING = 6,
  NEUTRUAL_BUILDING = 7,
  ALLI_MINE = 8,
  TRUNK = 9,
  HOLY_SPRING = 10,
};

// The mark manager of the world map, a component singleton of the world scene: the transient
// marks of march control (the path-end arrow, the target arrows and ring, the selection circle,
// the queue selection, the selection of something that is no march, and up to five circles under
// own marches chosen together). Each mark is a child of the manager's object, one per mark type
// in type order; showing a mark places and activates that object, hiding it deactivates it. Marks
// standing on a moving march or map object follow it every 0.02 s of game time while one is
// shown. The operations are statics acting on the instance; without one they do nothing. Main
// thread only.
class MapMarkMgr : public ComponentSingleton<MapMarkMgr> {
  ENGINE_COMPONENT(MapMarkMgr)

 public:
  // The mark types; the value is also the index of the mark's object among the manager's
  // children.
  enum class EnumMarkType : int32_t {
    PathArrow = 0,
    TroopsTargetArrow = 1,
    TroopsSelected = 2,
    TroopsSelected_QueueUI = 3,
    TroopsTargetMapElemSelected = 4,
    NotTroopsSelected = 5,
  };

  // One mark: its object and where and on what it stands. Owned by the manager; scripts never
  // see one.
  struct ORVESSA_INTERNAL ObjItem {
    ObjItem(engine::SceneObject* object, EnumMarkType type, bool multi);

    // Stores `point` as the last placement and moves the mark there: two up and two back for
    // the target arrow, by `offset` for the target ring. A selection circle first fetches the
    // followed march's display rows when it has none.
    void Place(const engine::Vector3& point);
    // Records the shown flag; an object whose own active state changes is (de)activated, and on
    // activation its mark component starts its look.
    void SetActive(bool active);
    // Forgets what the mark stood on and hides it.
    void Reset();
    // `point` (a world position) in the space the mark's local position is written in: its
    // parent's, or the world's for a mark without parent.
    engine::Vector3 InParentSpace(const engine::Vector3& point) const;

    bool isMul = false;
    EnumMarkType markType = EnumMarkType::PathArrow;
    bool activeFlag = false;
    engine::Ref<engine::SceneObject> go;
    engine::Ref<engine::Transform> goTrans;
    engine::Vector3 tempPos;
    // A fixed position to stand at; zero means none.
    engine::Vector3 position;
    engine::Ref<engine::Transform> followTran;
    // A march, scout or map element to stand on; 0 means none.
    int64_t followID = 0;
    // The march last found for followID (held weakly: a removed march is none).
    std::weak_ptr<TroopsItem> followTroopsItem;
    int32_t troopsRowNum = -1;
    // The colour index handed to the mark component: 0 green, 1 blue, 2 red; -1 none.
    int32_t subIndex = -1;
    ElementTagType targetTagType = ElementTagType::Troop;
    float scale = 1.0f;
    engine::Vector3 offset;
    int64_t mapid = 0;
    float cfgDiameter = 0.0f;
    float baseDist = 0.0f;
    // 1 own, 2 ally, 3 enemy; other values neutral.
    int32_t relation = 0;
    engine::Vector3 selectMarkPosition;
    // Handed to the selection circle; -1 keeps its drawing order.
    int32_t sortingOrder = -1;
  };

  // The circle colours by relation (HTML-style "#RRGGBB" or "#RRGGBBAA"; none or a text that
  // does not parse gives white) and the scripts' unit of distance, which the marks do not use.
  static inline std::optional<std::string> SelectCircleColorGreenHex = "#3BFF57";
  static inline std::optional<std::string> SelectCircleColorBlueHex = "#2FBDFF";
  static inline std::optional<std::string> SelectCircleColorRedHex = "#FF2C2C";
  static inline std::optional<std::string> SelectCircleColorWitheHex = "#FFFFFF";
  static inline float SelectCircleOneKilometreToWorldUnit = 1.78f;

  // Puts the settings back to their defaults.
  static void ResetStatics();

  // Reads the five settings from the table; a missing key sets the setting's default (none for
  // the texts, 0 for the distance). Nothing without a manager.
  static void SetCfg(const lua::LuaTable& cfg);
  // The colour of the relation's setting: 1 green, 2 blue, 3 red, any other the white one.
  static engine::Color GetSelectCircleColorByRelation(int32_t relation);
  // The collider tag of a server element type; Element for any value without one.
  static ElementTagType ServerTypeToElementTagType(int32_t serverType);

  // The mark object of the type, or none.
  engine::SceneObject* GetMarkObj(EnumMarkType type) const;

  // The path-end arrow at the position.
  static void ShowTroopsPathEndPoint(const engine::Vector3& position);
  // The target arrow in the colour of the relation (2 blue, 3 and 4 red, others green) at the
  // point, or on the element when the point is zero.
  static void ShowTroopsPathEndByTarget(int32_t relation, int64_t id, const engine::Vector3& point);
  // The target ring shown anew in the relation's colour, with the tag's size (scale 1) or
  // `scale`, `offset` above where it stands.
  static void ShowTroopsSelecedTargetEffect(int32_t relation, int64_t id,
                                            const engine::Vector3& point, ElementTagType tag,
                                            float scale, const engine::Vector3& offset);
  // The mark of the type at a position, on a march's id, or on a transform.
  static void ShowDynamicMarkByPosition(const engine::Vector3& position, EnumMarkType type);
  static void ShowDynamicMarkByID(int64_t id, EnumMarkType type);
  static void ShowDynamicMarkByTransform(engine::Transform* transform, EnumMarkType type);
  // The selection circle of a map object described by the table ("mapid", "cfgDiameter",
  // "relation", "baseDist", "serverType", "posx", "posy", "posz"; missing keys read 0): at the
  // position when it is not zero, else on the object when id, diameter and relation are above 0.
  static void ShowSelectMapObjectMark(const lua::LuaTable& info);
  // Circles under own marches chosen together: each entry of the list (tables of the keys
  // above) takes the first free one of the five and holds it by its "mapid" until released.
  static void MultiSelectSelfTroops(const lua::LuaTable& list);
  // Frees all five circles, or the first that holds the id.
  static void ReleaseMultiSelectSelfTroops();
  static void ReleaseMultiSelectSelfTroopsByID(int64_t id);
  // Hides the type's mark; hiding the selection circle frees the five circles too.
  static void HideDynamicMarkByMarkType(EnumMarkType type);
  // Hides every mark and frees the five circles.
  static void HideAllDynamicMark();
  // Hides the type whose mark object has the object's name (the last such type).
  static void HideDynamicMarkByObj(engine::SceneObject* object);
  // Hides the marks of a touch: the target arrow, the target ring, the selection circle (with
  // the five) and the queue selection.
  static void HideOnFingerUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct MapMarkMgrTestAccess;

  // The tick's message name.
  static constexpr const char* kFollowTick = "FollowTick";
  static constexpr float kFollowInterval = 0.02f;
  static constexpr int kMultiSelectCount = 5;

  ObjItem* Find(EnumMarkType type);
  // The show step: on the id, the transform or the position, whichever applies first in the
  // tag's order.
  void Show(EnumMarkType type, const engine::Vector3& position, engine::Transform* transform,
            int64_t id, int32_t subIndex, ElementTagType tag, float scale,
            const engine::Vector3& offset);
  static void ShowById(ObjItem& item, int64_t id, int32_t subIndex, ElementTagType tag, float scale,
                       const engine::Vector3& offset);
  static void ShowByTransform(ObjItem& item, engine::Transform* transform, int32_t subIndex,
                              ElementTagType tag, float scale, const engine::Vector3& offset);
  static void ShowByPosition(ObjItem& item, const engine::Vector3& position, int32_t subIndex,
                             ElementTagType tag, float scale, const engine::Vector3& offset);
  // A selection circle from a description table, on `item`.
  static void ShowSelection(ObjItem& item, const lua::LuaTable& info);
  void HideType(EnumMarkType type);
  void ReleaseMultiSelect();
  void RecomputeInvoke();

  void MakeMultiSelectMarks();
  // Moves the followed marks after what they stand on.
  void FollowTick();
  static void FollowById(ObjItem& item);

  std::map<int32_t, ObjItem> m_marks;
  bool isInvoke = false;
  std::vector<ObjItem> selfTroopsSelectMarks;
};

}  // namespace orvessa
