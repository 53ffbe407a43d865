#include "ui/i18n/KEI18NHelper.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "ui/i18n/I18NModule.h"

namespace orvessa {

const engine::TypeInfo& KEI18NHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("KEI18NHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<KEI18NHelper>(); });
    info.AddField(engine::MakeField("_langName", &KEI18NHelper::_langName));
    return info;
  }();
  return type;
}

std::string KEI18NHelper::GetTextByLangId(int /*id*/) {
  return {};
}

void KEI18NHelper::OnWake() {
  I18NModule::Reset();
  I18NModule::SetLang(_langName);
  I18NModule::Init();
}

}  // namespace orvessa
