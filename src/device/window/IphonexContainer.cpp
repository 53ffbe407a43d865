/*
 * Describes the component to the engine's type system, with a factory and its named fields, so
 * that templates can create and fill it.
 */
#include "device/window/IphonexContainer.h"

#include <memory>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& IphonexContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("IphonexContainer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<IphonexContainer>(); });
    // These strings are the names used in the templates. Changing one cuts the field off from
    // existing templates, even if the member itself keeps its name.
    info.AddField(engine::MakeField("TYPE", &IphonexContainer::TYPE))
        .AddField(engine::MakeField("init", &IphonexContainer::init))
        .AddField(engine::MakeField("viewRect", &IphonexContainer::viewRect))
        .AddField(engine::MakeField("isIphonex", &IphonexContainer::isIphonex))
        .AddField(engine::MakeField("mCamera", &IphonexContainer::mCamera))
        .AddField(engine::MakeField("go", &IphonexContainer::go));
    return info;
  }();
  return type;
}

}  // namespace orvessa
