// The program's side of the codes module: opened when a code is first looked for.
#include "platform/foundation/NSLog.h"
#include "platform/foundation/SharedModule.h"
#include "platform/media/codecs/CodeFunctions.h"

const CodeFunctions* CodeFunctions::opened() {
    static const CodeFunctions* const reader = [] {
        std::string why;
        auto* table = static_cast<const CodeFunctions*>(SharedModule::entry(QUORVEL_MODULE_PATH, QUORVEL_CODES_ENTRY_NAME, &why));
        if (!table) NSLog("media: no code reader here ({}); no code is found", why);
        return table;
    }();
    return reader;
}
