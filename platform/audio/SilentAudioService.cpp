#include "platform/audio/SilentAudioService.h"

namespace eng {

// Nothing to render: the base class already keeps names, volume, pause and
// the record of plays.
const char* SilentAudioService::BackendName() const { return "silent"; }
void SilentAudioService::DoRegister(const std::string&, const ClipRecipe&) {}
void SilentAudioService::DoPlay(const std::string&, float) {}
void SilentAudioService::DoSetVolume(float) {}
void SilentAudioService::DoPause(bool) {}

}  // namespace eng
