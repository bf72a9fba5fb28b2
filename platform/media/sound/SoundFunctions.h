#pragma once
// SDL2's functions as the sound output calls them: through the table of the sound module, which
// alone links SDL2 (and the sound servers' and desktop's libraries it brings), so a process maps
// them only once it first plays to a device. The header is here for its types; a direct call of
// one of SDL's functions does not link.

#include <SDL.h>

#define QUORVEL_SDL_FUNCTIONS(F)                                                                             \
    F(SDL_InitSubSystem)                                                                                     \
    F(SDL_GetError) F(SDL_OpenAudioDevice) F(SDL_PauseAudioDevice) F(SDL_CloseAudioDevice) F(SDL_QueueAudio) \
        F(SDL_GetQueuedAudioSize)

struct SoundFunctions {
#define QUORVEL_SDL_FIELD(name) decltype(&::name) name;
    QUORVEL_SDL_FUNCTIONS(QUORVEL_SDL_FIELD)
#undef QUORVEL_SDL_FIELD
};

#define QUORVEL_SOUND_ENTRY quorvel_sound_module
#define QUORVEL_SOUND_ENTRY_NAME "quorvel_sound_module"
