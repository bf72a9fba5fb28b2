// quorvel-sandbox: the local marketplace double as a standalone server for the demo.
// Usage: quorvel-sandbox [--port N] [--ws-port N] [--api] [--routes routes.json] [--static PREFIX=DIR]...
//                        [--im-port N] [--im-data im.json] [--live-port N]
// --api answers the marketplace API ("group/action" routes, the anonymous token, the signature
// check with the client's signing key setting, the client's page bridge in the HTML it serves);
// routes from files win over its answers. The pictures of sandbox/data/pictures.txt are served
// at /pictures/ always; --routes may be given more than once. --im-port hosts the IM service on
// a server of its own (HTTP there, its websocket on a free port), with the sample accounts,
// groups and history of --im-data; with --api every sign-in's IM token and every visitor is an
// account there too. --live-port names the loopback RTMP server whose stream "lesson" the sample
// classrooms play.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/foundation/storage/Settings.h"
#include "sandbox/SandboxPictures.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/im/IMSandboxData.h"
#include "sandbox/im/IMSandboxService.h"
#include <fstream>
#include <iterator>
#include <memory>
#ifdef QUORVEL_SANDBOX_API
#include "sandbox/api/SandboxAPI.h"
#include "sandbox/api/SandboxMarketplace.h"
#include "sandbox/api/learning/LiveRoutes.h"
#endif

namespace {
volatile std::sig_atomic_t quit = 0;
void onSignal(int) { quit = 1; }
}  // namespace

int main(int argc, char** argv) {
    int port = 0, wsPort = -1, imPort = -1;
    std::string imData;
    SandboxServer server;
    // The image service's photos (avatars, banners, covers) the sample data points at.
    SandboxPictures::serve(server);
#ifdef QUORVEL_SANDBOX_API
    std::unique_ptr<SandboxAPI> api;
    // Installed before any data file is read, so the file's routes win.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--api") == 0 && !api) {
            api = std::make_unique<SandboxAPI>(server, Settings::shared()->string("network.signatureKey"));
            // The marketplace's pages carry the client's page bridge.
            std::ifstream bridge(Settings::resourcesPath() + "/web/page-bridge.js");
            if (bridge) server.injectPageScript(std::string(std::istreambuf_iterator<char>(bridge), {}));
        }
#endif
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--port") {
            port = std::atoi(next().c_str());
        } else if (arg == "--ws-port") {
            wsPort = std::atoi(next().c_str());
        } else if (arg == "--im-port") {
            imPort = std::atoi(next().c_str());
        } else if (arg == "--im-data") {
            imData = next();
#ifdef QUORVEL_SANDBOX_API
        } else if (arg == "--api") {
            continue;
        } else if (arg == "--live-port") {
            int live = std::atoi(next().c_str());
            if (api && live > 0 && live < 65536) api->live().setStream(uint16_t(live));
#endif
        } else if (arg == "--routes") {
            std::string file = next();
            int n = server.loadRoutes(file);
            if (n < 0) {
                std::cerr << "cannot read routes from " << file << "\n";
                return 1;
            }
        } else if (arg == "--static") {
            std::string mount = next();
            auto eq = mount.find('=');
            if (eq == std::string::npos) {
                std::cerr << "--static needs PREFIX=DIR\n";
                return 2;
            }
            server.serveStatic(mount.substr(0, eq), mount.substr(eq + 1));
        } else {
            std::cerr << "usage: quorvel-sandbox [--port N] [--ws-port N] [--api] [--routes FILE] [--static PREFIX=DIR] "
                         "[--im-port N] [--im-data FILE] [--live-port N]\n";
            return 2;
        }
    }
    if (!server.start(port)) {
        std::cerr << "cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << "http " << server.baseURL() << std::endl;
    if (wsPort >= 0) {
        if (!server.startWebSocket(wsPort)) {
            std::cerr << "cannot start the websocket endpoint\n";
            return 1;
        }
        std::cout << "ws " << server.webSocketURL() << std::endl;
    }
    SandboxServer imServer;
    std::unique_ptr<IMSandboxService> im;
    nlohmann::json imSample;
    if (imPort >= 0) {
        if (!imServer.start(imPort) || !imServer.startWebSocket(0)) {
            std::cerr << "cannot start the IM service\n";
            return 1;
        }
        im = std::make_unique<IMSandboxService>(imServer, Settings::shared()->string("im.loginTokenWord"));
        im->followRealClock();
        if (!imData.empty()) {
            std::ifstream file(imData);
            imSample = nlohmann::json::parse(file, nullptr, false);
            if (loadIMSandboxData(*im, imSample, server.baseURL()) < 0) {
                std::cerr << "cannot read the IM data " << imData << "\n";
                return 1;
            }
        }
#ifdef QUORVEL_SANDBOX_API
        // A student who signs in is an IM user (role 2) with the token the sign-in issued, and
        // gets the sample chats of every student once; a visitor who consults is one too.
        if (api) api->marketplace().joinIM(*im, imSample, server.baseURL());
#endif
        std::cout << "im http " << imServer.baseURL() << std::endl;
        std::cout << "im ws " << imServer.webSocketURL() << std::endl;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    sigset_t none;
    sigemptyset(&none);
    while (!quit) sigsuspend(&none);
    imServer.stop();
    server.stop();
    return 0;
}
