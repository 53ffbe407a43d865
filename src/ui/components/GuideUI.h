#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// An authoring record naming one guide target: an object, the window holding it, the path of
// the element inside that window, the guide's text and the side its dialog takes. Nothing at
// run time reads it.
class GuideUI {
 public:
  // The side of the tutorial dialog; Default is Center.
  enum class GuidePos : int32_t { Left = 1, Right = 2, Center = 3, Default = 3 };

  GuideUI(engine::SceneObject* go, std::string uiName, std::string hierarchyPath,
          std::string guidText, GuidePos pos = GuidePos::Center);

  engine::Ref<engine::SceneObject> go;
  std::string uiName;
  std::string hierarchyPath;
  std::string guidText;
  GuidePos pos = GuidePos::Center;
};

// An authoring component listing guide targets; created with an empty list.
class MakeGuide : public engine::Behaviour {
  ENGINE_COMPONENT(MakeGuide)

 public:
  std::vector<GuideUI> guideList;
};

}  // namespace orvessa
