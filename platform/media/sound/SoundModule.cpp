// The sound module: the only code that links SDL2. Its table holds SDL's own functions, filled
// at compile time.
#include "platform/media/sound/SoundFunctions.h"

namespace {
#define QUORVEL_SOUND_ADDRESS(name) &::name,
constexpr SoundFunctions kSoundFunctions{QUORVEL_SDL_FUNCTIONS(QUORVEL_SOUND_ADDRESS)};
#undef QUORVEL_SOUND_ADDRESS
}  // namespace

extern "C" __attribute__((visibility("default"))) void* QUORVEL_SOUND_ENTRY() {
    return const_cast<SoundFunctions*>(&kSoundFunctions);
}
