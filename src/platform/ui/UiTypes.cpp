/*
 * Enters the interface toolkit's component classes in the engine's type registry, one explicit
 * call for each class. Every entry is the description returned by that class's StaticType(), so
 * the list works on types and not on component objects. A new component class joins by having its
 * header included and a line in the list. Some listed classes, such as PointerInputModule and
 * LoopListViewItem, come in through a header named after another class.
 */
#include "platform/ui/UiTypes.h"

#include "platform/engine/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiLineRenderer.h"

namespace engine::ui {

// Runs straight through with no condition and no result to check, so after it returns each class
// in the list has been handed to the registry.
void RegisterUiTypes() {
  TypeRegistry::Add(Button::StaticType());
  TypeRegistry::Add(Canvas::StaticType());
  TypeRegistry::Add(Dropdown::StaticType());
  TypeRegistry::Add(EventSystem::StaticType());
  TypeRegistry::Add(InputField::StaticType());
  TypeRegistry::Add(PointerInputModule::StaticType());
  TypeRegistry::Add(ScrollRect::StaticType());
  TypeRegistry::Add(Selectable::StaticType());
  TypeRegistry::Add(Toggle::StaticType());
  TypeRegistry::Add(CanvasGroup::StaticType());
  TypeRegistry::Add(CanvasScaler::StaticType());
  TypeRegistry::Add(ContentSizeFitter::StaticType());
  // A base class's line does not stand for the classes built on it: UiLineRenderer derives from
  // Graphic and still has its own line below, and VideoDisplay, another Graphic, is added by
  // RegisterVideoTypes.
  TypeRegistry::Add(Graphic::StaticType());
  TypeRegistry::Add(GridLayoutGroup::StaticType());
  TypeRegistry::Add(HorizontalLayoutGroup::StaticType());
  TypeRegistry::Add(HorizontalOrVerticalLayoutGroup::StaticType());
  TypeRegistry::Add(Image::StaticType());
  TypeRegistry::Add(LayoutElement::StaticType());
  TypeRegistry::Add(LayoutGroup::StaticType());
  TypeRegistry::Add(Outline::StaticType());
  TypeRegistry::Add(RawImage::StaticType());
  TypeRegistry::Add(RectTransform::StaticType());
  TypeRegistry::Add(Shadow::StaticType());
  TypeRegistry::Add(Slider::StaticType());
  TypeRegistry::Add(Text::StaticType());
  TypeRegistry::Add(VerticalLayoutGroup::StaticType());
  TypeRegistry::Add(LoopListView::StaticType());
  TypeRegistry::Add(LoopListViewItem::StaticType());
  TypeRegistry::Add(UiLineRenderer::StaticType());
  TypeRegistry::Add(MeshEffect::StaticType());
  TypeRegistry::Add(RectMask2D::StaticType());
  TypeRegistry::Add(Scrollbar::StaticType());
}

}  // namespace engine::ui
