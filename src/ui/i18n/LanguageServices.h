#pragma once

namespace orvessa {

// Hands the language table to the parts below the interface that show localised words: the
// duration texts' unit words ("Day", "Hour", "Minutes", "Second") and the environment reset's
// language seam (mark the table for re-reading; let every TextLanguage below a window, inactive
// ones included, that has a key set its text again). Installing again is harmless.
void InstallLanguageServices();

}  // namespace orvessa
