// The holy-spring monster: the unit monster with its units under "MonsterObj", a rune node with
// an item container, the model's dynamic parameters, and its own template rules.
#include "marches/ProceduralMonsterHolySpring.h"

#include <string>

#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "ui/components/ItemContainer.h"
#include "world/World.h"

namespace orvessa {

namespace holy_spring_parts {

constexpr const char* kUnitNode = "MonsterObj";
constexpr const char* kRuneNode = "RuneNode";
// The monster type whose units come from the march manager's unit table.
constexpr int32_t kActivityMonsterType = 5;

// The model's child of the name; made under it at its origin (scale 1) when it has none. Whether
// it was made.
bool TakeOrMakeChild(engine::Transform* model, const char* name, engine::Transform*& child) {
  for (int i = 0; i < model->ChildCount(); ++i) {
    engine::Transform* existing = model->GetChild(i);
    if (existing->GetName() == name) {
      child = existing;
      return false;
    }
  }
  engine::SceneObject* made = engine::SceneObject::Create(name);
  child = made->GetTransform();
  child->SetParent(model, false);
  child->SetLocalPosition(engine::Vector3::Zero());
  child->SetLocalScale(engine::Vector3::One());
  return true;
}

}  // namespace holy_spring_parts

ProceduralMonsterHolySpring::ProceduralMonsterHolySpring() = default;

void ProceduralMonsterHolySpring::SetMonsterData(int64_t id, const lua::LuaTable& param,
                                                 const lua::LuaTable& scriptTab) {
  UnitMonster::SetMonsterData(id, param, scriptTab);
}

bool ProceduralMonsterHolySpring::IsLoadUnderWay(const std::string& /*fullPath*/) const {
  return !_loadingName.empty();
}

void ProceduralMonsterHolySpring::AddModelParts(engine::SceneObject* model) {
  engine::Transform* root = model->GetTransform();
  engine::Transform* child = nullptr;
  holy_spring_parts::TakeOrMakeChild(root, holy_spring_parts::kUnitNode, child);
  if (holy_spring_parts::TakeOrMakeChild(root, holy_spring_parts::kRuneNode, child)) {
    engine::SceneObject* rune = child->GetSceneObject();
    rune->SetTag("Dummy");
    const int building = engine::LayerMask::NameToLayer("Building");
    if (building >= 0) rune->SetLayer(building);
    rune->AddComponent<ItemContainer>();
  }
}

void ProceduralMonsterHolySpring::AfterModelInit(engine::SceneObject* model) {
  World::HandleDictParams(model, _dynParams);
}

engine::Transform* ProceduralMonsterHolySpring::UnitParent() const {
  engine::Transform* model = itemTran.Get();
  if (!model) return nullptr;
  for (int i = 0; i < model->ChildCount(); ++i) {
    engine::Transform* child = model->GetChild(i);
    if (child->GetName() == holy_spring_parts::kUnitNode) return child;
  }
  return nullptr;
}

bool ProceduralMonsterHolySpring::UsesUnitTable(const TroopsUnitData& /*unit*/) const {
  return monsterType == holy_spring_parts::kActivityMonsterType;
}

}  // namespace orvessa
