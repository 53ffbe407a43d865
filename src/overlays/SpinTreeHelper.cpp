/*
 * While playing, gives the renderer one of four quarter-turn variants of its material, chosen by
 * the spin angle; outside play, writes the exact angle into the shared material itself. The angle
 * comes from the serialised field, a tile rotation, a caller or the object's world rotation.
 * SetTileSpinAngle just stores it, so OnStart or UpdateRotationByProp has to follow before it
 * shows. The variants sit in one map keyed by material name, without a lock, so calls have to come
 * from one thread.
 */
#include "overlays/SpinTreeHelper.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

using SpinVariants = std::array<engine::Ref<engine::Material>, 4>;

// Material name → its four quarter-turn variants, shared by every tree for the whole run.
std::unordered_map<std::string, SpinVariants>& SpinTreeMaterials() {
  static std::unordered_map<std::string, SpinVariants> materials;
  return materials;
}

// A set of variants some of which were destroyed since (their object store went away) is made
// again rather than handing a renderer none.
bool SpinTreeVariantsLive(const SpinVariants& variants) {
  // A newly inserted map entry holds four unset references and fails here too, so first use and
  // rebuilding take the same path.
  for (const engine::Ref<engine::Material>& variant : variants) {
    if (!variant) return false;
  }
  return true;
}

constexpr float kSpinTreePi = 3.1415927f;

}  // namespace

const engine::TypeInfo& SpinTreeHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SpinTreeHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SpinTreeHelper>(); });
    info.AddField(engine::MakeField("spinAngle", &SpinTreeHelper::spinAngle))
        .AddField(engine::MakeField("useSinCos", &SpinTreeHelper::useSinCos));
    return info;
  }();
  return type;
}

void SpinTreeHelper::SetTileSpinAngle(float tileRotation) {
  if (!std::isfinite(tileRotation)) {
    engine::Debug::LogWarning(
        Format("SpinTreeHelper.SetTileSpinAngle: the tile rotation {0} of "
               "{1} is no angle, the spin angle stays {2}.",
               tileRotation, GetSceneObject()->GetName(), spinAngle));
    return;
  }
  const float yaw = GetTransform()->LocalEulerAngles().y;
  // The object's own yaw is taken off as well, so a tile rotation of 90 and a yaw of 30 give -120,
  // stored as 240.
  float angle = yaw == 0.0f ? -tileRotation : -tileRotation - yaw;
  // Whole turns are taken off or added until the angle lies in 0 … 360, both ends kept; the
  // remainder gives the same angle without a loop as long as the turn count.
  if (angle < 0.0f) {
    angle = std::fmod(angle, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    angle += 0.0f;  // no negative zero
  } else if (angle > 360.0f) {
    angle = std::fmod(angle, 360.0f);
    // Keeps the upper end for whole turns from above: 720 becomes 360, while -720 becomes 0.
    if (angle == 0.0f) angle = 360.0f;
  }
  spinAngle = angle;
}

void SpinTreeHelper::OnStart() {
  UpdateMaterial(spinAngle);
}

void SpinTreeHelper::UpdateRotationByProp() {
  if (engine::Application::IsPlaying()) {
    UpdateMaterial(spinAngle);
    return;
  }
  EditorWrite(spinAngle);
}

// Stores the angle as given, without folding it; UpdateMaterial folds its own copy.
void SpinTreeHelper::UpdateRotation(float yaw) {
  spinAngle = yaw;
  UpdateMaterial(yaw);
}

void SpinTreeHelper::UpdateRotation() {
  if (engine::Application::IsPlaying()) {
    // In play the angle is measured from the object's actual world rotation, replacing whatever
    // spinAngle held.
    const engine::Vector3 turnedBack = GetTransform()->Rotation() * engine::Vector3::Back();
    spinAngle =
        engine::Vector3::SignedAngle(turnedBack, engine::Vector3::Back(), engine::Vector3::Up());
    UpdateMaterial(spinAngle);
    return;
  }
  ResetTreeScale();
  // Outside play spinAngle is the input and stays unchanged; just the written value is folded, so
  // -90 is written as 270 degrees.
  float degrees = std::fmod(spinAngle, 360.0f);
  if (degrees < 0.0f) degrees += 360.0f;
  EditorWrite(degrees);
}

void SpinTreeHelper::ResetTreeScale() {
  engine::Shader::SetGlobalFloat("_TreeScale", 1.0f);
}

// Changes the shared material in place, without a copy, so other renderers using that material
// show the new spin too.
void SpinTreeHelper::EditorWrite(float degrees) {
  auto* renderer = GetSceneObject()->GetComponent<engine::MeshRenderer>();
  engine::Material* material = renderer ? renderer->GetSharedMaterial().Get() : nullptr;
  if (!material) {
    engine::Debug::LogWarning("Found Missing material, " + GetSceneObject()->GetName() + "\n");
    return;
  }
  const float radians = degrees * kSpinTreePi / 180.0f;
  WriteSpin(*material, radians);
  engine::Debug::Log(Format(">>> Change Material:{0}, r:{1}", material->GetName(), radians));
}

// The two forms use different shader properties, so useSinCos has to match what the material's
// shader reads.
void SpinTreeHelper::WriteSpin(engine::Material& material, float radians) const {
  if (useSinCos) {
    material.SetFloat("_SpinSin", std::sin(radians));
    material.SetFloat("_SpinCos", std::cos(radians));
  } else {
    material.SetFloat("_SpinRadian", radians);
  }
}

void SpinTreeHelper::UpdateMaterial(float euler) {
  auto* renderer = GetSceneObject()->GetComponent<engine::MeshRenderer>();
  engine::Material* material = renderer ? renderer->GetSharedMaterial().Get() : nullptr;
  if (!material) {
    engine::Debug::LogWarning("Found Missing material, " + GetSceneObject()->GetName() + "\n");
    return;
  }
  // Has to come before the quarter is computed: converting a NaN or infinite value to int is
  // undefined.
  if (!std::isfinite(euler)) {
    engine::Debug::LogWarning(
        Format("SpinTreeHelper: the spin angle {0} of {1} is no angle, "
               "the material stays.",
               euler, GetSceneObject()->GetName()));
    return;
  }
  float turn = std::fmod(euler, 360.0f);
  if (euler < 0.0f) turn += 360.0f;
  // Rounds to the nearest quarter: 44 gives 0 and 45 gives 1. The modulo brings the top back
  // round, as 330 gives 375 / 90, floored to 4, hence 0.
  const int quarter = static_cast<int>(std::floor((turn + 45.0f) / 90.0f)) % 4;

  // The name is the whole key, so different materials of one name share the variants made from the
  // first.
  SpinVariants& variants = SpinTreeMaterials()[material->GetName()];
  if (!SpinTreeVariantsLive(variants)) {
    // Entry 0 is the material itself, with its own spin values untouched; entries 1 to 3 are
    // copies written with 90, 180 and 270 degrees, so the index equals the quarter.
    SpinVariants made{engine::Ref<engine::Material>(material)};
    for (int idx = 1; idx < 4; ++idx) {
      engine::Material* copy = CloneMateral(material, idx);
      if (!copy) {
        engine::Debug::LogWarning("SpinTreeHelper: no variant of " + material->GetName() +
                                  " could be made, the material stays.");
        return;
      }
      made[idx] = engine::Ref<engine::Material>(copy);
    }
    // Stored once all the copies exist; after a failed copy the entry stays incomplete and the
    // next call tries again.
    variants = made;
  }
  // Swaps the reference on this renderer alone, so trees of different quarters can draw with the
  // same set.
  renderer->SetSharedMaterial(variants[quarter]);
}

engine::Material* SpinTreeHelper::CloneMateral(engine::Material* source, int idx) const {
  if (!source) return nullptr;
  // The copy keeps the source's name, so that a tree drawing with it finds the same variants.
  engine::Material* copy = engine::Material::CreateCopy(*source);
  if (!copy) return nullptr;
  // The useSinCos of the tree that builds the set decides the form for all trees that share it.
  // Index 1 writes about 1.5708 radians, or sine 1 and cosine close to 0.
  WriteSpin(*copy, static_cast<float>(idx) * 90.0f * kSpinTreePi / 180.0f);
  return copy;
}

}  // namespace orvessa
