/*
 * Describes the widget base once, on first use, with `creator` as its one registered field; the
 * two configuration values are not registered and start at their defaults.
 */
#include "ui/components/CWidget.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/CUnit.h"

namespace orvessa {

const engine::TypeInfo& CWidget::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CWidget", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CWidget>(); });
    info.AddField(engine::MakeField("creator", &CWidget::creator));
    return info;
  }();
  return type;
}

}  // namespace orvessa
