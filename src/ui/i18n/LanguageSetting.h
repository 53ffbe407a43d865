#pragma once

namespace orvessa {

// Provides the user setting of the interface language ("LangIndex"), which lives in the
// language module.
void ProvideLanguageSetting();

}  // namespace orvessa
