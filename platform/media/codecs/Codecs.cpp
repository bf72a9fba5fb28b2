// The program's side of the codecs module: opened on the first use of any of its tables.
#include "platform/foundation/NSLog.h"
#include "platform/foundation/SharedModule.h"
#include "platform/media/codecs/AVFunctions.h"
#include "platform/media/codecs/CodeFunctions.h"
#include "platform/media/codecs/CodecsModule.h"
#include "platform/media/codecs/LameFunctions.h"

#define QUORVEL_STRINGIFY(x) QUORVEL_STRINGIFY_TEXT(x)
#define QUORVEL_STRINGIFY_TEXT(x) #x

namespace {
const CodecsModule* codecsModule() {
    static const CodecsModule* const module = [] {
        std::string why;
        auto* opened = static_cast<const CodecsModule*>(
            SharedModule::entry(QUORVEL_MODULE_PATH, QUORVEL_STRINGIFY(QUORVEL_CODECS_ENTRY), &why));
        if (!opened) NSLog("media: no codecs here ({}); nothing plays, records or reads codes", why);
        return opened;
    }();
    return module;
}
}  // namespace

const AVFunctions* AVFunctions::opened() { return codecsModule() ? codecsModule()->av : nullptr; }
const LameFunctions* LameFunctions::opened() { return codecsModule() ? codecsModule()->lame : nullptr; }
const CodeFunctions* CodeFunctions::opened() { return codecsModule() ? codecsModule()->codes : nullptr; }
