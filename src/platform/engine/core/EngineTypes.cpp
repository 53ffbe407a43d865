/*
 * Fills the type registry with the engine's component types, then sets up the asset kinds and
 * bundle scenes that build on them. Control runs straight down one function that keeps no state of
 * its own; what it registers lives in TypeRegistry, TemplateAsset and SceneFile. The order of the
 * calls matters, because a type's description refers to that of its base.
 */
#include "platform/engine/core/EngineTypes.h"

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/PlaneCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/Animation.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/DrawOrderGroup.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/serial/SceneFile.h"
#include "platform/engine/serial/TemplateAsset.h"

namespace engine {

// A new engine component needs its include above and a line here, below its base type.
// Registration is an explicit call, so it does not depend on the order in which static objects of
// different source files are initialised.
void RegisterEngineTypes() {
  // One line a type, base types first.
  TypeRegistry::Add(Component::StaticType());
  // Behaviour's TypeInfo holds the address of Component's, so the base comes first. The lines
  // below keep to this too: Renderer stands ahead of SpriteRenderer and MeshRenderer, and Collider
  // ahead of BoxCollider.
  TypeRegistry::Add(Behaviour::StaticType());
  TypeRegistry::Add(Transform::StaticType());
  TypeRegistry::Add(Camera::StaticType());
  TypeRegistry::Add(AudioSource::StaticType());
  TypeRegistry::Add(AudioListener::StaticType());
  TypeRegistry::Add(Renderer::StaticType());
  TypeRegistry::Add(SpriteRenderer::StaticType());
  TypeRegistry::Add(ParticleSystemRenderer::StaticType());
  TypeRegistry::Add(MeshRenderer::StaticType());
  TypeRegistry::Add(SkinnedMeshRenderer::StaticType());
  TypeRegistry::Add(LineRenderer::StaticType());
  TypeRegistry::Add(TrailRenderer::StaticType());
  TypeRegistry::Add(Light::StaticType());
  TypeRegistry::Add(TextMesh::StaticType());
  TypeRegistry::Add(MeshFilter::StaticType());
  TypeRegistry::Add(DrawOrderGroup::StaticType());
  TypeRegistry::Add(ParticleSystem::StaticType());
  TypeRegistry::Add(Animator::StaticType());
  TypeRegistry::Add(Animation::StaticType());
  TypeRegistry::Add(Collider::StaticType());
  TypeRegistry::Add(BoxCollider::StaticType());
  TypeRegistry::Add(SphereCollider::StaticType());
  TypeRegistry::Add(MeshCollider::StaticType());
  TypeRegistry::Add(PlaneCollider::StaticType());
  TypeRegistry::Add(Rigidbody::StaticType());
  // By this line the component types above are all registered, before any template or scene can
  // load through these last two steps.
  TemplateAsset::RegisterAssetKinds();  // asset kinds "template" and "scene"
  SceneFile::FollowBundles();           // scenes of bundles load by name while they are open
}

}  // namespace engine
