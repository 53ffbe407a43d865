/*
 * Feeds the material registry, PreloadMaterialDict, when its object wakes. OnWake first settles
 * which material is active, then registers it, and last registers the grey twin under its name.
 * The debug lines are written only while the registry's `enableDebug` is on.
 */
#include "ui/components/SelfMaterialDefine.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "sprites/materials/PreloadMaterialDict.h"

namespace orvessa {

const engine::TypeInfo& SelfMaterialDefine::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfMaterialDefine", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfMaterialDefine>(); });
    info.AddField(engine::MakeField("originMatName", &SelfMaterialDefine::originMatName));
    info.AddField(engine::MakeField("greyMat", &SelfMaterialDefine::greyMat));
    info.AddField(engine::MakeField("activeMat", &SelfMaterialDefine::activeMat));
    // The message is found by this string, so its spelling has to match what senders use.
    info.AddMessage("PrintAllMaterails", &SelfMaterialDefine::PrintAllMaterails);
    return info;
  }();
  return type;
}

void SelfMaterialDefine::OnWake() {
  using materials_detail::MaterialText;
  // A material already set on the component wins over the lookup.
  if (!activeMat) {
    activeMat = PreloadMaterialDict::GetByObj(GetSceneObject());
    if (PreloadMaterialDict::enableDebug) {
      engine::Debug::LogWarning(Format("-- Define1-0 found {0} {1},{2}\n", GetName(),
                                       static_cast<bool>(activeMat),
                                       MaterialText(activeMat.Get())));
    }
  }
  // Tested again because the lookup may have found nothing.
  if (activeMat) {
    PreloadMaterialDict::AddDefine(activeMat.Get());
    if (PreloadMaterialDict::enableDebug) {
      engine::Debug::LogWarning(Format("-- Define1-2 {0} {1} {2}\n", GetName(),
                                       activeMat->GetName(), MaterialText(activeMat.Get())));
    }
  }
  // The twin needs both the name and the material, but not `activeMat`, so a component can serve
  // to register a twin alone.
  if (!originMatName.empty() && greyMat) {
    PreloadMaterialDict::AddGreyDefine(originMatName, greyMat.Get());
  }
}

void SelfMaterialDefine::PrintAllMaterails() {
  PreloadMaterialDict::PrintAllMaterails();
}

}  // namespace orvessa
