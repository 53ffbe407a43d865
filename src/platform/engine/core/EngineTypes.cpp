#include "engine/core/EngineTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/SceneFile.h"
#include "engine/serial/TemplateAsset.h"

namespace engine {

void RegisterEngineTypes() {
  // One line a type, base types first.
  TypeRegistry::Add(Component::StaticType());
  TypeRegistry::Add(Behaviour::StaticType());
  TypeRegistry::Add(Transform::StaticType());
  TypeRegistry::Add(Camera::StaticType());
  TypeRegistry::Add(AudioSource::StaticType());
  TypeRegistry::Add(AudioListener::StaticType());
  TypeRegistry::Add(SpriteRenderer::StaticType());
  TemplateAsset::RegisterAssetKinds();  // asset kinds "template" and "scene"
  SceneFile::FollowBundles();            // scenes of bundles load by name while they are open
}

}  // namespace engine
