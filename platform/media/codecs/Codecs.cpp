// The program's side of the codecs module: opened on the first use of either of its tables.
#include "platform/foundation/NSLog.h"
#include "platform/foundation/SharedModule.h"
#include "platform/media/codecs/AVFunctions.h"
#include "platform/media/codecs/CodecsModule.h"
#include "platform/media/codecs/LameFunctions.h"

namespace {
const CodecsModule* codecsModule() {
    static const CodecsModule* const module = [] {
        std::string why;
        auto* opened =
            static_cast<const CodecsModule*>(SharedModule::entry(QUORVEL_MODULE_PATH, QUORVEL_CODECS_ENTRY_NAME, &why));
        if (!opened) NSLog("media: no codecs here ({}); nothing plays or records", why);
        return opened;
    }();
    return module;
}
}  // namespace

const AVFunctions* AVFunctions::opened() { return codecsModule() ? codecsModule()->av : nullptr; }
const LameFunctions* LameFunctions::opened() { return codecsModule() ? codecsModule()->lame : nullptr; }
