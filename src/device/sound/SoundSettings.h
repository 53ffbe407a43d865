#pragma once

namespace orvessa {

// Provides the user settings that live in the sound manager: the music and sound switches
// ("EnableMusic", "EnableSound") and their volumes in percent ("VolMusic", "VolSound").
void ProvideSoundSettings();

}  // namespace orvessa
