/*
 * Builds a flat ring sector as a mesh at run time, pulses its tint and removes it when its time is
 * up. SetParam does the whole setup: it makes the sector and, for a partial one, two edge wedges,
 * collects their materials and sets the two start flags. From then on OnTick advances the timer,
 * lets Breathe write one shared tint into the collected materials, and moves a full circle to its
 * march. Over clears the state and destroys the object.
 */
#include "battle/SkillRangeBehaviour.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/settings/SceneObjectExtensions.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

constexpr float kFullCircle = 360.0f;
// Degrees to radians, as the sector mesh has always been built with.
constexpr float kMeshDegToRad = 0.017453292f;
// Radius / this is how much shorter the edge wedges are than the sector.
constexpr float kWedgeShortening = 8.571428f;
// Wedges are one degree wide whatever the sector's opening, so a narrow sector gets equally thin
// edges.
constexpr float kWedgeDegrees = 1.0f;
constexpr int32_t kWedgeSegments = 5;
// The pulse's alpha moves by this much a second, between 0 and kMostAlpha.
constexpr float kAlphaSpeed = 0.5f;
constexpr float kMostAlpha = 0.5f;
constexpr const char* kTintColor = "_TintColor";

engine::Quaternion Yaw(float degrees) {
  return engine::Quaternion::Euler(0.0f, degrees, 0.0f);
}

}  // namespace

// The table is built once, on the first call. Members not listed in it, such as the timers and
// flags, start from their defaults in the class; angleDegree is listed, but SetParam overwrites
// it.
const engine::TypeInfo& SkillRangeBehaviour::StaticType() {
  static const engine::TypeInfo type = [] {
    using R = SkillRangeBehaviour;
    engine::TypeInfo info("SkillRangeBehaviour", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<R>(); });
    info.AddField(engine::MakeField("Radius", &R::Radius))
        .AddField(engine::MakeField("innerRadius", &R::innerRadius))
        .AddField(engine::MakeField("angleDegree", &R::angleDegree))
        .AddField(engine::MakeField("Segments", &R::Segments))
        .AddField(engine::MakeField("s1", &R::s1))
        .AddField(engine::MakeField("s2", &R::s2))
        .AddField(engine::MakeField("breathe_timeLimit", &R::breathe_timeLimit));
    return info;
  }();
  return type;
}

bool SkillRangeBehaviour::SetParam(float durationSeconds, float rangeDegrees, float facing,
                                   const engine::Color& color, float radius, int64_t marchId) {
  // Rejected before any member is written, so a failed call leaves the indicator as it was.
  if (rangeDegrees <= 0.0f) return false;
  duration = durationSeconds;
  range = rangeDegrees;
  // The mesh runs from +x (heading 90) back towards +z, so its middle lies at heading 90 - range /
  // 2. The yaw makes up the difference: range 90 and facing 30 give -60 + 45 = -15, which turns
  // the middle from 45 to 30.
  const float heading = facing > 0.0f && facing < kFullCircle ? facing - 90.0f : -90.0f;
  dire = rangeDegrees * 0.5f + heading;
  rate = 10.0f / static_cast<float>(engine::Application::TargetFrameRate());

  // 450 becomes 90, while 360 and 720 become 0 and are set back to 360 below, since an opening of
  // 0 would have no area.
  angleDegree = rangeDegrees >= kFullCircle ? std::fmod(rangeDegrees, kFullCircle) : rangeDegrees;
  if (angleDegree == 0.0f) angleDegree = kFullCircle;

  engine::Transform* own = GetTransform();
  own->SetLocalScale(engine::Vector3(radius, 1.0f, radius));
  // Must be set before the first CreateMesh, which bakes it into the vertex colours.
  imgColor = color;
  START = true;

  engine::SceneObject* object = GetSceneObject();
  meshRenderer = engine::Ref<engine::MeshRenderer>(
      SceneObjectExtensions::GetOrAddComponent<engine::MeshRenderer>(object));
  meshFilter = engine::Ref<engine::MeshFilter>(
      SceneObjectExtensions::GetOrAddComponent<engine::MeshFilter>(object));
  meshFilter->SetMesh(CreateMesh(Radius, innerRadius, angleDegree, Segments, false));
  engine::Material* material = meshRenderer->GetMaterial();
  materials.emplace_back(material);
  // Needed before the wedges are made: a Radius of 6 gives about 0.7, so they reach out to about
  // 5.3.
  s_radius = Radius / kWedgeShortening;

  if (angleDegree != kFullCircle) {
    CreateS1();
    CreateS2();
    // Turned before the indicator is, so the wedge ends up at the sector's other edge.
    if (engine::SceneObject* wedge = s2.Get()) {
      // A new wedge covers degrees 0 to 1 of the sector, where s1 stays. For a 90 degree sector
      // this yaw is -89, which moves s2 to degrees 89 to 90.
      wedge->GetTransform()->SetRotation(Yaw(kWedgeDegrees - angleDegree));
    }
  } else {
    troopsId = marchId;
  }
  own->SetRotation(Yaw(dire));

  if (material) {
    // The pulse keeps the material's own red, green and blue and changes only the alpha; the
    // colour passed in acts through the vertex colours alone.
    tempColor = material->GetColor(kTintColor);
  } else {
    engine::Debug::LogWarning("SkillRangeBehaviour: '" + GetName() + "' has no material to pulse");
  }
  breathe_a = tempColor.a;
  START_COLOR = true;
  return true;
}

engine::Mesh* SkillRangeBehaviour::CreateMesh(float outerRadius, float inner, float angle,
                                              int32_t segments, bool /*flag*/) {
  engine::Mesh* mesh = engine::Mesh::Create("SkillRange");
  if (!mesh) return nullptr;
  if (segments < 1) {
    engine::Debug::LogError("SkillRangeBehaviour: '" + GetName() + "' asks for " +
                            std::to_string(segments) + " segments; the mesh stays empty");
    return mesh;
  }
  const auto count = static_cast<size_t>(segments);
  std::vector<engine::Vector3> vertices;
  vertices.reserve(2 * count + 2);
  for (size_t k = 0; k <= count; ++k) {
    // Goes from the full angle down to 0: 90 degrees in 3 segments gives 90, 60, 30 and 0, one
    // vertex pair each, hence one pair more than segments.
    const float theta =
        angle * kMeshDegToRad * (1.0f - static_cast<float>(k) / static_cast<float>(segments));
    const float cosine = std::cos(theta);
    const float sine = std::sin(theta);
    vertices.emplace_back(cosine * outerRadius, 0.0f, sine * outerRadius);
    vertices.emplace_back(cosine * inner, 0.0f, sine * inner);
  }
  std::vector<int> triangles;
  triangles.reserve(6 * count);
  for (int k = 0; k < segments; ++k) {
    const int c = 2 * k;
    // Two triangles with the same winding share the diagonal from c to c + 3; the first segment
    // gives 0, 3, 1 and 2, 3, 0. With an inner radius of 0 the first of them has no area.
    triangles.insert(triangles.end(), {c, c + 3, c + 1, c + 2, c + 3, c});
  }
  std::vector<engine::Vector2> uv;
  uv.reserve(vertices.size());
  // Maps -outerRadius to 0 and +outerRadius to 1 on both axes, so the centre falls on (0.5, 0.5)
  // whatever the opening.
  for (const engine::Vector3& vertex : vertices) {
    uv.emplace_back(vertex.x / outerRadius * 0.5f + 0.5f, vertex.z / outerRadius * 0.5f + 0.5f);
  }
  // Blended towards white by the vertex height, which is 0 everywhere: the colour itself.
  std::vector<engine::Color> colors(vertices.size(), imgColor);
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetUV(std::move(uv));
  mesh->SetColors(std::move(colors));
  return mesh;
}

void SkillRangeBehaviour::CreateS1() {
  CreateWedge(s1.Get());
}

void SkillRangeBehaviour::CreateS2() {
  CreateWedge(s2.Get());
}

void SkillRangeBehaviour::CreateWedge(engine::SceneObject* wedge) {
  if (!wedge) {
    engine::Debug::LogWarning("SkillRangeBehaviour: '" + GetName() +
                              "' lacks an edge wedge; that edge stays unmarked");
    return;
  }
  auto* renderer = SceneObjectExtensions::GetOrAddComponent<engine::MeshRenderer>(wedge);
  auto* filter = SceneObjectExtensions::GetOrAddComponent<engine::MeshFilter>(wedge);
  filter->SetMesh(CreateMesh(Radius - s_radius, innerRadius, kWedgeDegrees, kWedgeSegments, false));
  materials.emplace_back(renderer->GetMaterial());
}

void SkillRangeBehaviour::OnTick() {
  if (!START) return;
  const float deltaTime = engine::Time::DeltaTime();
  timer += deltaTime;
  // Checked first, so the frame that reaches the duration neither pulses nor moves the indicator.
  if (timer >= duration) {
    Over();
    return;
  }
  if (START_COLOR) Breathe(deltaTime);
  if (troopsId > 0) {
    GetTransform()->SetPosition(followPosition_ ? followPosition_()
                                                : TroopsMgr::GetTroopsWorldPosition(troopsId));
  }
}

void SkillRangeBehaviour::Breathe(float deltaTime) {
  breathe_timer += deltaTime;
  // The timer restarts from 0, dropping any overshoot, and this frame's step already goes the new
  // way.
  if (breathe_timer >= breathe_timeLimit) {
    COLOR_UP = !COLOR_UP;
    breathe_timer = 0.0f;
  }
  breathe_a += (COLOR_UP ? kAlphaSpeed : -kAlphaSpeed) * deltaTime;
  // At 0.5 a second, the default limit of 1 second just covers the span from 0 to 0.5. A pulse
  // that starts falling from 0.2 reaches 0 after 0.4 seconds and rests there until it turns.
  breathe_a = engine::Mathf::Clamp(breathe_a, 0.0f, kMostAlpha);
  tempColor.a = breathe_a;
  for (const engine::Ref<engine::Material>& material : materials) {
    if (engine::Material* live = material.Get()) live->SetColor(kTintColor, tempColor);
  }
}

void SkillRangeBehaviour::Over() {
  // With START off, OnTick returns at once should it run again before the object is gone.
  START = false;
  START_COLOR = false;
  materials.clear();
  dire = 0.0f;
  range = 0.0f;
  rate = 0.0f;
  duration = 0.0f;
  timer = 0.0f;
  engine::Destroy(GetSceneObject());
}

}  // namespace orvessa
