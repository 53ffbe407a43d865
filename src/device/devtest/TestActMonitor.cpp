/*
 * Logs a component's life and checks the map's moving tips and sight state on request. The
 * life-cycle overrides pass a fixed number and name to one log writer, and each tick copies the
 * world's drag state into flag1. The two checks, registered as messages, take the world and camera
 * rig afresh on each call and test object positions against the camera's rectangle. The first
 * counts and probes; the second also stores the new sight answer in the objects.
 */
#include "device/devtest/TestActMonitor.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camera/CameraManager.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/FieldBinding.h"
#include "world/MapBuildingMover.h"
#include "world/World.h"
#include "world/objects/ElementFlag.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralDict.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralGroup.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

const engine::TypeInfo& TestActMonitor::StaticType() {
  static const engine::TypeInfo type = [] {
    using M = TestActMonitor;
    engine::TypeInfo info("TestActMonitor", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<M>(); });
    info.AddField(engine::MakeField("flag1", &M::flag1))
        .AddField(engine::MakeField("DragMover_ignoreMyCity", &M::DragMover_ignoreMyCity))
        .AddField(engine::MakeField("DragMover_no_Interrput", &M::DragMover_no_Interrput));
    info.AddMessage("TestDragMoverVisables", &M::TestDragMoverVisables)
        .AddMessage("VisablesElement", &M::VisablesElement);
    return info;
  }();
  return type;
}

void TestActMonitor::WriteMoment(int moment, const char* name) {
  engine::SceneObject* owner = GetSceneObject();
  KEGUITools::LuaLog(Format("#{0} {1} {2} {3}", moment, name, owner->GetName(),
                            owner->GetTransform()->LocalPosition()));
}

void TestActMonitor::OnWake() {
  WriteMoment(1, "Awake");
}

void TestActMonitor::OnEnable() {
  WriteMoment(2, "OnEnable");
}

void TestActMonitor::OnStart() {
  WriteMoment(3, "Start");
}

void TestActMonitor::OnTick() {
  // Without a world flag1 keeps its last value; with one, a value set by hand is overwritten at
  // the next tick.
  if (World::Instance()) flag1 = World::EnableDragMover();
}

void TestActMonitor::OnDisable() {
  WriteMoment(4, "OnDisable");
}

void TestActMonitor::OnDestroy() {
  WriteMoment(6, "OnDestroy");
}

void TestActMonitor::TestDragMoverVisables() {
  World* world = World::Instance();
  if (!world) return;
  const std::shared_ptr<ProceduralDict> moving =
      world->GetCreatureGroup(MapBuildingMover::MovingTipKey, false);
  if (!moving) return;
  const CameraManager* rig = CameraManager::Instance();
  // Without a rig nothing is in view: a group of 5 is then reported as total:5 needRemove:5, and
  // the overlap walk below skips every member.
  const auto inView = [rig](const ProceduralBase& member) {
    return rig && rig->CheckPointInRect(member._worldPosition.x, member._worldPosition.z, 0.0f);
  };
  int total = 0;
  int needRemove = 0;
  for (const auto& [id, member] : moving->Children()) {
    ++total;
    // An empty entry counts as needing removal too. This is a count; nothing is removed from the
    // group.
    if (!member || !inView(*member)) ++needRemove;
  }
  engine::Debug::LogWarning(
      Format("Moving Creature total:{0} needRemove:{1}\n", total, needRemove));

  const std::shared_ptr<MapBuildingMover> mover = World::MapMover();
  if (!mover) return;
  // A copy of the group list and of each group: the overlap test may call scripts that change
  // the map.
  const std::vector<std::shared_ptr<ProceduralGroup>> groups = world->Visibles();
  for (const std::shared_ptr<ProceduralGroup>& group : groups) {
    if (!group) continue;
    // The copied shared pointers also keep each member alive while the walk goes on.
    const std::vector<std::shared_ptr<ProceduralLua>> members = group->Children();
    for (const std::shared_ptr<ProceduralLua>& member : members) {
      if (!member) continue;
      // The skip needs both the city type and the matching id, so other cities are still probed.
      if (DragMover_ignoreMyCity && member->ElementType == ElementTagType::City &&
          member->_id == World::HotCityID) {
        continue;
      }
      if (member->HaveFlag(ElementFlag::NoMovingTip) || !inView(*member)) continue;
      // Reset for each member, so one member's result does not carry over to the next.
      bool isOK = true;
      mover->ProbeMovingElement(*world, *member, isOK);
      // With DragMover_no_Interrput set, both the warning and the break are left out. The break
      // leaves this group's loop alone; the walk goes on with the next group.
      if (!isOK && !DragMover_no_Interrput) {
        engine::Debug::LogWarning("Moving Creature interrupt.\n");
        break;
      }
    }
  }
}

void TestActMonitor::VisablesElement() {
  World* world = World::Instance();
  if (!world) return;
  const CameraManager* rig = CameraManager::Instance();
  const auto retest = [rig](ProceduralBase& member) {
    // Must be read before ChangeInSight, which sets the new state; read later, old and new would
    // match.
    const bool old = member.IsInSight();
    // Without a rig the answer is false, so the check then asks every visited object to go out of
    // sight.
    const bool now = rig && rig->CheckPointInRect(member._worldPosition.x, member._worldPosition.z,
                                                  member._sightBorderSize);
    member.ChangeInSight(now);
    // Reads the state back from the object, so the log shows what it holds after the change and
    // not just what was asked.
    return std::pair<bool, bool>(old, member.IsInSight());
  };
  world->ForeachVisables([&retest](const std::shared_ptr<ProceduralLua>& member) {
    if (!member) return;
    const auto [old, now] = retest(*member);
    // Every visible object has been retested by now; the cast limits just the warning to map
    // elements.
    if (old != now && dynamic_cast<ProceduralElememt*>(member.get())) {
      engine::Debug::LogWarning(Format("IsInSight Change to {0}->{1}\n", old, now));
    }
  });
  world->ForeachCreature([&retest](const std::shared_ptr<ProceduralCreature>& creature) {
    if (!creature) return;
    const auto [old, now] = retest(*creature);
    // Written whether or not the state changed, so the old and new values may be equal.
    engine::Debug::LogWarning(Format("Creature {0} {1} IsInSight Change to {2}->{3}  {4}\n ",
                                     creature->_id, creature->_prefab, old, now,
                                     creature->_sightBorderSize));
  });
}

}  // namespace orvessa
