/*
 * Holds the colour and distance settings shared by the whole class and turns relation and server
 * type numbers into colours and tags. SetCfg replaces all five settings from a script table, and
 * GetSelectCircleColorByRelation reads the texts as they stand at the call, so a text that does
 * not parse shows up as white there and not when it is stored.
 */
#include <optional>
#include <string>

#include "overlays/MapMarkMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace map_mark {

// The text under the key, none when the key is missing; a value of another kind is none too,
// after a line naming the key.
std::optional<std::string> TextOrNone(const lua::LuaTable& cfg, const char* key) {
  const lua::Value value = cfg.Get(key);
  if (value.IsNil()) return std::nullopt;
  if (value.GetKind() != lua::Value::Kind::String) {
    engine::Debug::LogError(std::string("MapMarkMgr.SetCfg: the value under '") + key + "' is a " +
                            value.TypeName() + ", not a string; the colour is none");
    return std::nullopt;
  }
  return value.AsString();
}

}  // namespace map_mark

void MapMarkMgr::ResetStatics() {
  // The same values stand as initialisers in the class and have to be changed together with these.
  SelectCircleColorGreenHex = "#3BFF57";
  SelectCircleColorBlueHex = "#2FBDFF";
  SelectCircleColorRedHex = "#FF2C2C";
  SelectCircleColorWitheHex = "#FFFFFF";
  SelectCircleOneKilometreToWorldUnit = 1.78f;
}

void MapMarkMgr::SetCfg(const lua::LuaTable& cfg) {
  if (!Instance()) return;
  if (cfg.IsEmpty()) {
    engine::Debug::LogError("MapMarkMgr.SetCfg: no table; the settings stay");
    return;
  }
  // A partial table is not merged: a table with only the green key leaves the other three texts
  // none and the distance 0.
  SelectCircleColorGreenHex = map_mark::TextOrNone(cfg, "SelectCircleColorGreenHex");
  SelectCircleColorBlueHex = map_mark::TextOrNone(cfg, "SelectCircleColorBlueHex");
  SelectCircleColorRedHex = map_mark::TextOrNone(cfg, "SelectCircleColorRedHex");
  SelectCircleColorWitheHex = map_mark::TextOrNone(cfg, "SelectCircleColorWitheHex");
  SelectCircleOneKilometreToWorldUnit = cfg.TryGet<float>("SelectCircleOneKilometreToWorldUnit", 0);
}

engine::Color MapMarkMgr::GetSelectCircleColorByRelation(int32_t relation) {
  const std::optional<std::string>* text = &SelectCircleColorWitheHex;
  if (relation == 3) {
    text = &SelectCircleColorRedHex;
  } else if (relation == 2) {
    text = &SelectCircleColorBlueHex;
  } else if (relation == 1) {
    text = &SelectCircleColorGreenHex;
  }
  if (!text->has_value()) return engine::Color::White();
  return engine::Color::FromHex(**text).value_or(engine::Color::White());
}

ElementTagType MapMarkMgr::ServerTypeToElementTagType(int32_t serverType) {
  using S = EnumServerMapElemType;
  // The tag decides where a followed id is looked up: TRUNK (9) gives Troop, so FollowById
  // searches marches and scouts, while HOME (0) gives Building and goes to World::GetMonster. MINE
  // (2) has no case and becomes Element, as does a number outside the enum.
  switch (static_cast<S>(serverType)) {
    case S::HOME:
    case S::ALLI_BUILDING:
    case S::ALLI_MINE:
      return ElementTagType::Building;
    case S::ARMY:
    case S::INVESTIGATE:
    case S::TRUNK:
      return ElementTagType::Troop;
    case S::MONSTOR:
    case S::HOLY_SPRING:
      return ElementTagType::Monster;
    case S::BARBARIAN_WALl:
      return ElementTagType::MonsterBoss;
    case S::NEUTRUAL_BUILDING:
      return ElementTagType::Creature;
    default:
      return ElementTagType::Element;
  }
}

}  // namespace orvessa
