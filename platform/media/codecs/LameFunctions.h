#pragma once
// LAME's functions, through the table of the codecs module (see AVFunctions.h): a process maps
// libmp3lame only once it first encodes a voice clip. Include only where LAME is used.

#include <lame/lame.h>

#define QUORVEL_LAME_FUNCTIONS(F)                                                                             \
    F(lame_init)                                                                                              \
    F(lame_set_in_samplerate) F(lame_set_num_channels) F(lame_set_mode) F(lame_set_brate) F(lame_set_quality) \
        F(lame_init_params) F(lame_encode_buffer) F(lame_encode_flush) F(lame_close)

struct LameFunctions {
#define QUORVEL_LAME_FIELD(name) decltype(&::name) name;
    QUORVEL_LAME_FUNCTIONS(QUORVEL_LAME_FIELD)
#undef QUORVEL_LAME_FIELD

    // The table; nullptr when the codecs module cannot be opened here (logged once).
    static const LameFunctions* opened();
};
