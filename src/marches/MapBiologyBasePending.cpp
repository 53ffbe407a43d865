// Placeholder bodies until the creature base lands; replaced by its own files.
#include "marches/MapBiology.h"
#include "marches/MapBiologyNodeHelper.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsUnit.h"
#include "marches/MapBiologyOperation.h"
#include "platform/engine/routine/Yield.h"

namespace orvessa {

// The class's own files define these same members, so a program can link only one of the two sets.
// Virtual members need a body even when nothing calls them, because the class's virtual table
// refers to them.
MapBiology::MapBiology() = default;
MapBiology::MapBiology(int32_t x, int32_t z) : ProceduralElememt(x, z) {}
// The co_return is what makes this a coroutine; it ends without yielding a frame.
engine::Routine MapBiology::Generate() { co_return; }
// Teardown and release still reach the element, so what the base class holds is let go as usual.
void MapBiology::Destroy() { ProceduralElememt::Destroy(); }
void MapBiology::Release() { ProceduralElememt::Release(); }
void MapBiology::ChangeInSight(bool) {}
void MapBiology::CheckUpdatePrefabByLod(int32_t) {}
void MapBiology::DestroyMainObj(bool) {}
// Code that asks for readiness first takes its not-ready path, unless a subclass overrides this.
bool MapBiology::ReadyState() const { return false; }
void MapBiology::AddMovingListener(const std::shared_ptr<IUnitMovingHandler>&) {}
void MapBiology::SelectState() {}
void MapBiology::Hide() {}
void MapBiology::LodHide() {}
void MapBiology::View(bool) {}
void MapBiology::UpdateBattleTarget(int64_t) {}
bool MapBiology::DireDeviationBeyond(float, float) const { return false; }
void MapBiology::TurnTo(float, bool) {}
void MapBiology::DoTurnTo(float, bool) {}
void MapBiology::TurnToImmediate() {}
void MapBiology::ChangedStatus(int32_t, bool) {}
void MapBiology::DoAutoCalculateDirection(const engine::Vector3&) {}
void MapBiology::CheckLodOnCreated() {}
void MapBiology::SwithShadowMode(bool) {}
void MapBiology::ShiftDestroy() {}
engine::SceneObject* MapBiology::GetObject() const { return nullptr; }
// With no look to ask, both position queries answer with the element's stored world position.
engine::Vector3 MapBiology::GetPosition() const { return _worldPosition; }
engine::Vector3 MapBiology::GetCurrPosition() const { return _worldPosition; }
void MapBiology::OnFingerDown(int64_t) {}
void MapBiology::OnDoubleClick(int64_t) {}
void MapBiology::PlayAnimByStatus(int32_t, bool) {}
void MapBiology::PlayAnimByAnimType(EnumTexSheetAnimType, bool) {}
void MapBiology::ForceSetAnim(EnumTexSheetAnimType) {}
// Every status gives Idle here, fights such as 1025 included.
EnumTexSheetAnimType MapBiology::AnimTypeOfStatus(int32_t) { return EnumTexSheetAnimType::Idle; }
void MapBiology::SetColor(const engine::Color&) {}
void MapBiology::SetDirection(float, float) {}
void MapBiology::DoSwitchLod(int32_t) {}
void MapBiology::DoLod1() {}
void MapBiology::DoLod2() {}
void MapBiology::DoLod3() {}
void MapBiology::MyDebug(const std::string&, const std::vector<lua::Value>&) const {}
void MapBiology::ShowOrCreateSymbol() {}

// The type record is built once, on the first call, and later calls return the same object, so its
// address can identify the type. The lambda makes a new component on each call and hands its
// ownership to the caller.
const engine::TypeInfo& MapBiologyNodeHelper::StaticType() {
  static const engine::TypeInfo type("MapBiologyNodeHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MapBiologyNodeHelper>(); });
  return type;
}
const engine::TypeInfo& MapModelBiologyNodeHelper::StaticType() {
  static const engine::TypeInfo type("MapModelBiologyNodeHelper",
                                     &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MapModelBiologyNodeHelper>(); });
  return type;
}

}  // namespace orvessa

#include "marches/MarchesSubsystem.h"
namespace orvessa {
// The empty body lets a registration call link while adding nothing to the Lua state.
void RegisterMapBiologyNodeHelper(lua::LuaState&) {}
}  // namespace orvessa
