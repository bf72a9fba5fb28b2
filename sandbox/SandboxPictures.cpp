/*
 * Binds the folder of drawn pictures to one prefix, under which plain files and resized versions
 * are both served and the picture addresses are built.
 */
#include "sandbox/SandboxPictures.h"

#include "sandbox/SandboxServer.h"

namespace SandboxPictures {

std::string directory() { return QUORVEL_SANDBOX_PICTURES; }

SandboxPictureResizer serve(SandboxServer& server) {
    server.serveStatic(kPrefix, directory());
    return SandboxPictureResizer(server, kPrefix, directory());
}

std::string url(const SandboxServer& server, const std::string& name) { return server.baseURL() + kPrefix + "/" + name; }

}  // namespace SandboxPictures
