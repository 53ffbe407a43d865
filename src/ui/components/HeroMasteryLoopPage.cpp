#include "ui/components/HeroMasteryLoopPage.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

constexpr int kPageCount = 3;

}  // namespace

const engine::TypeInfo& HeroMasteryLoopPage::StaticType() {
  static const engine::TypeInfo type("HeroMasteryLoopPage", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<HeroMasteryLoopPage>(); });
  return type;
}

void HeroMasteryLoopPage::JumpToPage(int index, bool /*move*/) {
  if (index < 0 || index >= kPageCount) {
    engine::Debug::LogWarning(
        Format("HeroMasteryLoopPage.JumpToPage: there is no page {0} (0 to 2)", index));
    return;
  }
  currentPageIndex_ = index;
}

}  // namespace orvessa
