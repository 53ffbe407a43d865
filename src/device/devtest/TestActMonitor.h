#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A developer probe of a component's life: at wake, enable, start, disable and destroy it writes
// one script log line "#<moment> <engine's name of the moment> <object's name> <local
// position>" (moments 1, 2, 3, 4 and 6; there is no 5). Each frame, while the world exists,
// `flag1` mirrors whether the world's moving mode drags over the ground. It also offers two
// checks of the map's moving tips and sight tests. Main thread only.
class TestActMonitor : public engine::Behaviour {
  ENGINE_COMPONENT(TestActMonitor)

 public:
  // Scene-set fields.
  bool flag1 = false;
  bool DragMover_ignoreMyCity = true;
  bool DragMover_no_Interrput = false;

  // Counts the creatures of the world's "Moving" group and those outside the camera's test
  // rectangle (warning "Moving Creature total:<n> needRemove:<m>\n"), then runs the moving
  // overlap test over the objects of every visible tile group that lie in that rectangle,
  // leaving out the player's own city (while DragMover_ignoreMyCity), objects without moving
  // tips. An overlap writes "Moving Creature interrupt.\n" and ends the walk of
  // that group unless DragMover_no_Interrput is set. Nothing without the world or the group.
  void TestDragMoverVisables();
  // Re-runs the sight test of every visible object and every creature against the camera's
  // test rectangle grown by the object's sight border: a map element whose answer changed
  // writes the warning "IsInSight Change to <old>-><new>\n", every creature "Creature <id>
  // <template> IsInSight Change to <old>-><new>  <border>\n ".
  void VisablesElement();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnTick() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void WriteMoment(int moment, const char* name);
};

}  // namespace orvessa
