#include "ui/components/IrregulaButton.h"

#include <memory>

#include "platform/ui/Image.h"

namespace orvessa {

namespace {

// Pixels less opaque than this let touches through.
constexpr float kIrregularHitThreshold = 0.5f;

}  // namespace

const engine::TypeInfo& IrregulaButton::StaticType() {
  static const engine::TypeInfo type("IrregulaButton", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<IrregulaButton>(); });
  return type;
}

void IrregulaButton::OnStart() {
  image = GetComponent<engine::ui::Image>();
  if (engine::ui::Image* own = image.Get()) {
    own->SetAlphaHitTestMinimumThreshold(kIrregularHitThreshold);
  }
}

}  // namespace orvessa
