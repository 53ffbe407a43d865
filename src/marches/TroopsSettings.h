#pragma once

namespace orvessa {

// Provides the user settings that live in the march manager: the two thresholds of the
// simplified march display ("SimplyTroopsNum", "SimplySkillNum").
void ProvideTroopsSettings();

}  // namespace orvessa
