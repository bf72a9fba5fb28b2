/*
 * Starts the shared web engine and hands its failure text to the caller.
 */
#include "platform/webkit/WebToolkit.h"

#include "platform/webkit/detail/WebEngine.h"

bool WebToolkit::start(std::string* failure) {
    auto& engine = webkit_detail::WebEngine::shared();
    if (engine.start()) return true;
    if (failure) *failure = engine.failure();
    return false;
}
