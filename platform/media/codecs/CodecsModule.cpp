// The codecs module: the only code that links FFmpeg and LAME. It fills their tables with the
// libraries' own functions at compile time.
#include "platform/media/codecs/CodecsModule.h"

#include "platform/media/codecs/AVFunctions.h"
#include "platform/media/codecs/LameFunctions.h"

namespace {
#define QUORVEL_MODULE_ADDRESS(name) &::name,
constexpr AVFunctions kAVFunctions{QUORVEL_AV_FUNCTIONS(QUORVEL_MODULE_ADDRESS)};
constexpr LameFunctions kLameFunctions{QUORVEL_LAME_FUNCTIONS(QUORVEL_MODULE_ADDRESS)};
#undef QUORVEL_MODULE_ADDRESS
constexpr CodecsModule kCodecsModule{&kAVFunctions, &kLameFunctions};
}  // namespace

extern "C" __attribute__((visibility("default"))) void* QUORVEL_CODECS_ENTRY() {
    return const_cast<CodecsModule*>(&kCodecsModule);
}
