/*
 * Registers the border test data with the engine's type registry, so that the component can be
 * created and its fields reached by name.
 */
#include "device/devtest/TestBorderDrawer.h"

#include <memory>

#include "overlays/LodBorderLine.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& TestBorderDrawer::StaticType() {
  static const engine::TypeInfo type = [] {
    using T = TestBorderDrawer;
    engine::TypeInfo info("TestBorderDrawer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<T>(); });
    // Each name is a separate string, so renaming a member leaves the registered name as it was
    // until the string is changed too.
    info.AddField(engine::MakeField("borderRoot", &T::borderRoot))
        .AddField(engine::MakeField("gridTemplate", &T::gridTemplate))
        .AddField(engine::MakeField("borderDrawer", &T::borderDrawer))
        .AddField(engine::MakeField("testPoints", &T::testPoints))
        .AddField(engine::MakeField("meshColor", &T::meshColor));
    return info;
  }();
  return type;
}

}  // namespace orvessa
