/*
 * Points a follower at a march and turns the marker line to the march's direction while the head
 * on it stays upright. A script first calls SetParam, which records the id and sets up the
 * follower; later UpdateDire calls pass only for that same id. Both end in UpdateOri, which alone
 * writes the rotations.
 */
#include "ui/components/TroopsHeadHUD.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/helper/InvariantNumbers.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/toolkit/KEGUIToolsTemplates.h"

namespace orvessa {

namespace {

// Looked up anew at each call instead of being kept, so a march that has left the manager is
// noticed; null also when there is no manager.
std::shared_ptr<TroopsItem> RegisteredMarch(int64_t id) {
  const TroopsMgr* manager = TroopsMgr::Instance();
  return manager ? manager->GetTroops(id) : nullptr;
}

}  // namespace

const engine::TypeInfo& TroopsHeadHUD::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TroopsHeadHUD", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TroopsHeadHUD>(); });
    info.AddField(engine::MakeField("lineTran", &TroopsHeadHUD::lineTran))
        .AddField(engine::MakeField("headRootTran", &TroopsHeadHUD::headRootTran));
    return info;
  }();
  return type;
}

void TroopsHeadHUD::OnWake() {
  engine::Transform* own = GetTransform();
  // Waking overwrites whatever the two serialized fields held.
  lineTran = own;
  headRootTran = own->ChildCount() > 0 ? own->GetChild(0) : nullptr;
}

void TroopsHeadHUD::SetParam(int64_t followTroopsID, float dire) {
  m_followTroopsID_ = followTroopsID;
  m_dire_ = dire;
  const std::shared_ptr<TroopsItem> march = RegisteredMarch(followTroopsID);
  // An id without a march says so instead of reading a missing march's id.
  engine::Debug::LogError("## followTroopsID:" + std::to_string(followTroopsID) +
                          " - ti:" + (march ? std::to_string(march->_id) : std::string("none")));
  engine::Transform* parent = GetTransform()->GetParent();
  KEGUIToolsTemplates::SetHUDFollow(parent ? parent->GetSceneObject() : nullptr,
                                    march ? march->GetObject() : nullptr);
  // Forced, because m_dire_ already holds this direction and the equality test in UpdateOri would
  // skip the turn.
  UpdateOri(dire, true);
}

void TroopsHeadHUD::UpdateDire(int64_t troopsID, float dire) {
  if (troopsID != m_followTroopsID_ || dire == m_dire_) return;
  m_dire_ = dire;
  if (RegisteredMarch(troopsID)) UpdateOri(dire, true);
}

void TroopsHeadHUD::UpdateOri(float d, bool isForce) {
  engine::Debug::LogError("## newOri:" + ToInvariant(d) +
                          " - isForce:" + (isForce ? "True" : "False"));
  if (!isForce && d == m_dire_) return;
  m_dire_ = d;
  // The angle mirrors around 90 degrees: with the offset of 10, a direction of 90 gives 190, while
  // 0 and 180 both give 280.
  const float angle = std::fabs(d - 90.0f) + 180.0f + m_offset_;
  r_ = engine::Vector3(0.0f, 0.0f, angle);
  if (engine::Transform* line = lineTran.Get()) line->SetLocalEulerAngles(r_);
  if (engine::Transform* head = headRootTran.Get()) {
    // The head is the line's child and inherits its turn, so the opposite local angle cancels it.
    head->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -angle));
  }
}

}  // namespace orvessa
