// Filling a dungeon unit's data from the scripts' table of texts.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/DungeonEditData.h"
#include "battle/DungeonHangupHelper.h"
#include "core/helper/InvariantNumbers.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/bindings/ScriptLists.h"
#include "core/settings/SceneObjectExtensions.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

namespace {

constexpr const char* kLayerName = "UI";

// Accepts "true" and "false" in any mix of ASCII upper and lower case. Spaces are not trimmed, so
// " true" fails on its length alone. On failure out keeps its value, and the words compared
// against must be lower case.
bool TryParseBool(std::string_view text, bool& out) {
  const auto equalsIgnoringCase = [text](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      if (lower != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase("true")) {
    out = true;
    return true;
  }
  if (equalsIgnoringCase("false")) {
    out = false;
    return true;
  }
  return false;
}

// The floats of a comma-separated text when it has exactly `count` parts that all parse.
bool TryParseFloats(const std::string& text, size_t count, std::vector<float>& out) {
  // Parts are gathered in a local list so that out stays untouched when a later part fails or the
  // count is wrong. For "1,2,3" the parts begin at 0, 2 and 4, and the missing third comma ends
  // the loop. A trailing comma, as in "1,2,", adds an empty third part.
  std::vector<float> values;
  size_t begin = 0;
  while (true) {
    const size_t comma = text.find(',', begin);
    const std::string_view part = std::string_view(text).substr(
        begin, comma == std::string::npos ? std::string::npos : comma - begin);
    float value = 0.0f;
    if (!TryParseFloat(part, value)) return false;
    values.push_back(value);
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
  if (values.size() != count) return false;
  out = std::move(values);
  return true;
}

// Sets the object itself first and then goes down through its children, so the whole tree below
// the unit ends up on one layer.
void SetLayerRecursively(engine::Transform& trans, int layer) {
  trans.GetSceneObject()->SetLayer(layer);
  for (int i = 0; i < trans.ChildCount(); ++i) SetLayerRecursively(*trans.GetChild(i), layer);
}

}  // namespace

// Writes to the DungeonEditData component, adding it when absent, and not to the unit's own
// fields. OnStart is what copies them over, so the table has to be applied before it runs;
// afterwards ReoladObj takes up only the start, the end and the pursuit uid. Keys missing from the
// table leave their fields as they are.
void DungeonHangupHelper::InitData(const lua::LuaTable& table) {
  if (table.IsEmpty()) return;
  engine::SceneObject* own = GetSceneObject();
  DungeonEditData& data = *SceneObjectExtensions::GetOrAddComponent<DungeonEditData>(own);
  engine::Transform& unit = *GetTransform();

  const auto refuse = [own](const std::string& key, const std::string& value) {
    engine::Debug::LogWarning("DungeonHangupHelper.InitData: \"" + key + "\" does not take \"" +
                              value + "\"; the field keeps its value (on " +
                              KEGUITools::GetHierarchy(own) + ")");
  };
  // Each of these builders returns a setter tied to one data field. The setters hold references to
  // the field and to refuse, so they must not outlive this call; the table of appliers below is
  // local for that reason.
  const auto asInt = [&refuse](int32_t& field) {
    return [&field, &refuse](const std::string& key, const std::string& value) {
      if (!TryParseInt(value, field)) refuse(key, value);
    };
  };
  const auto asBool = [&refuse](bool& field) {
    return [&field, &refuse](const std::string& key, const std::string& value) {
      if (!TryParseBool(value, field)) refuse(key, value);
    };
  };
  const auto asFloat = [&refuse](float& field) {
    return [&field, &refuse](const std::string& key, const std::string& value) {
      if (!TryParseFloat(value, field)) refuse(key, value);
    };
  };
  const auto asPoint = [&refuse](engine::Vector3& field) {
    return [&field, &refuse](const std::string& key, const std::string& value) {
      std::vector<float> parts;
      // Exactly three numbers are needed. "1,2" is refused as a whole, so a point is never half
      // updated.
      if (!TryParseFloats(value, 3, parts)) return refuse(key, value);
      field = engine::Vector3(parts[0], parts[1], parts[2]);
    };
  };
  using Apply = std::function<void(const std::string&, const std::string&)>;
  const std::map<std::string, Apply, std::less<>> appliers{
      {"ID",
       [&](const std::string& key, const std::string& value) {
         // Written out here because asInt binds only 32-bit fields and the id has 64 bits.
         if (!TryParseInt64(value, data.id)) refuse(key, value);
       }},
      {"ChapterID", asInt(data.chapterID)},
      {"UID", asInt(data.uid)},
      {"PursuitUid", asInt(data.pursuitUid)},
      {"SkillId", asInt(data.skillId)},
      {"leftOrRight", asInt(data.leftOrRight)},
      {"IsDynamic", asBool(data.isDynamic)},
      {"IsDynamicSoldier", asBool(data.isDynamicSoldier)},
      {"IsPatrol", asBool(data.isPatrol)},
      {"Speed", asFloat(data.speed)},
      {"BattleTime", asFloat(data.battleTime)},
      {"LoopInterval", asFloat(data.loopInterval)},
      {"WarningRrange", asFloat(data.warningRrange)},
      {"StartPoint", asPoint(data.sp)},
      {"EndPoint", asPoint(data.ep)},
      {"color",
       [&](const std::string& key, const std::string& value) {
         std::vector<float> parts;
         // The alpha part is required: a colour of three numbers is refused.
         if (!TryParseFloats(value, 4, parts)) return refuse(key, value);
         data.color = engine::Color(parts[0], parts[1], parts[2], parts[3]);
       }},
      {"scale",
       [&](const std::string& key, const std::string& value) {
         if (!TryParseFloat(value, data.scale)) return refuse(key, value);
         // Scale and inclination act on the transform at once, besides being stored, so they take
         // effect without waiting for OnStart.
         unit.SetLocalScale(engine::Vector3(data.scale, data.scale, data.scale));
       }},
      {"inclination",
       [&](const std::string& key, const std::string& value) {
         if (!TryParseFloat(value, data.inclination)) return refuse(key, value);
         // The text gives radians and the data keeps them so; only the rotation is turned into
         // degrees. An inclination of 0.5 tilts the unit by about 28.6 degrees about the world's
         // right axis.
         unit.SetRotation(engine::Quaternion::AngleAxis(data.inclination * engine::Mathf::Rad2Deg,
                                                        engine::Vector3::Right()));
       }},
  };
  for (const auto& [key, value] : StringDictOf(table, "InitData")) {
    // Keys match exactly, including case, so "Color" does not set "color". An unknown key is
    // passed over without a warning.
    if (const auto found = appliers.find(key); found != appliers.end()) found->second(key, value);
  }

  // A negative number means that the layer name is unknown. The table's values have been applied
  // by then, so only the layer change is left out.
  const int layer = engine::LayerMask::NameToLayer(kLayerName);
  if (layer < 0) {
    engine::Debug::LogWarning("DungeonHangupHelper.InitData: no render layer named \"UI\"");
    return;
  }
  SetLayerRecursively(unit, layer);
}

}  // namespace orvessa
