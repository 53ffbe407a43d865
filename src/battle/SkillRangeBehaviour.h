#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"

namespace orvessa {

// The skill range indicator: a flat ring sector on the ground, centred on the caster and
// opening towards the caster's facing, whose tint alpha pulses for a given time. SetParam
// builds the sector as a run-time mesh, marks the two edges of a partial sector with thin
// wedges (the children `s1` and `s2`), and turns the object; each frame the alpha moves and a
// full circle follows its march; when the time is up the indicator destroys its own object.
// Headings: 0 is +z, clockwise seen from above.
// Scene fields: "Radius", "innerRadius", "angleDegree", "Segments", "s1", "s2",
// "breathe_timeLimit".
class SkillRangeBehaviour : public engine::Behaviour {
  ENGINE_COMPONENT(SkillRangeBehaviour)

 public:
  // The mesh's outer and inner radius before the object's scale (inner 0: a filled sector).
  float Radius = 6.0f;
  float innerRadius = 0.0f;
  // The sector's opening in degrees, as SetParam sets it.
  float angleDegree = 250.0f;
  int32_t Segments = 60;
  // How much shorter the edge wedges are than the sector: Radius / 8.571428.
  float s_radius = 0.0f;
  // The two edge-wedge children.
  engine::Ref<engine::SceneObject> s1;
  engine::Ref<engine::SceneObject> s2;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::MeshFilter> meshFilter;
  // Running.
  bool START = false;
  // Lifetime in seconds of game time, and the time since SetParam.
  float duration = 0.0f;
  float timer = 0.0f;
  // The opening asked for, in degrees.
  float range = 0.0f;
  // 10 divided by the target frame rate; kept, not used.
  float rate = 0.0f;
  // The object's yaw in degrees.
  float dire = 0.0f;
  // The pulse: seconds since it last turned, seconds per half-period, the current alpha.
  float breathe_timer = 0.0f;
  float breathe_timeLimit = 1.0f;
  float breathe_a = 0.0f;
  // The colour asked for, baked into the mesh's vertex colours.
  engine::Color imgColor{0.0f, 0.0f, 0.0f, 0.0f};
  // The tint written into the materials each frame.
  engine::Color tempColor{0.0f, 0.0f, 0.0f, 0.0f};
  // Pulsing, and whether the alpha is rising.
  bool START_COLOR = false;
  bool COLOR_UP = false;
  // The materials of the sector and its wedges, which the pulse tints.
  std::vector<engine::Ref<engine::Material>> materials;
  // The world-map march a full circle follows; 0 for none.
  int64_t troopsId = 0;

  // Sets the indicator up: the sector of `range` degrees (reduced modulo 360, a full circle for
  // 360 and its multiples) centred on the heading `facing` (0 < facing < 360; any other facing
  // counts as 0), scaled by `radius`, tinted `color`, for `duration` seconds. A full circle
  // follows the march `marchId` when it is above 0. False for a range of 0 or less, and the
  // indicator stays unstarted.
  bool SetParam(float duration, float range, float facing, const engine::Color& color, float radius,
                int64_t marchId);

 protected:
  void OnTick() override;

 private:
  friend class SkillMgr;
  friend struct SkillRangeBehaviourAccess;

  // Where a full circle follows its march to, in place of the world-map march `troopsId`
  // names: the skill manager sets it for a battle slot's march, whose slot index is the id.
  std::function<engine::Vector3()> followPosition_;

  // The sector mesh: 2n + 2 vertices in outer/inner pairs from the full angle down to 0, 6n
  // triangle indices, texture coordinates over the outer radius, vertex colours `imgColor`.
  // The flag changes nothing.
  engine::Mesh* CreateMesh(float outerRadius, float inner, float angle, int32_t segments,
                           bool flag);
  // A wedge of the last degree at one edge of the sector.
  void CreateS1();
  void CreateS2();
  // Gives the wedge object its mesh and notes its material.
  void CreateWedge(engine::SceneObject* wedge);
  // Ends the indicator: the state is cleared and its object destroyed.
  void Over();
  // Tints every noted material with the pulse's alpha.
  void Breathe(float deltaTime);
};

}  // namespace orvessa
