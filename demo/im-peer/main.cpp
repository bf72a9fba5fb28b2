// quorvel-im-peer: the other party of the demo's chats. It logs in to the IM service through
// the IM library, with a home of its own, as the account its arguments name, and answers every
// text a student sends it, alone or in a group, so the client's chats show a live conversation.
// Usage: quorvel-im-peer --home DIR --token T --user ID --role R --name NAME
// The IM hosts are the settings im.apiBaseURL.* and im.socketURL.* (QUORVEL_… in the environment).
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

#include "demo/im-peer/PeerAnswerer.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/threads/NSRunLoop.h"

namespace {
volatile std::sig_atomic_t quit = 0;
void onSignal(int) { quit = 1; }
}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    for (const char* key : {"--home", "--token", "--user", "--role", "--name"})
        if (!args.count(key)) {
            std::cerr << "usage: quorvel-im-peer --home DIR --token T --user ID --role R --name NAME\n";
            return 2;
        }
    NSThread::markMainThread();
    PlatformHome::setPath(args["--home"]);
    const long user = std::atol(args["--user"].c_str());
    auto manager = VXIMManager::shareInstance();
    auto answerer = make<PeerAnswerer>(user, static_cast<long>(NSDate::date().timeIntervalSince1970()));
    manager->addReceiveNewMessageDelegate(answerer);
    manager->loginWithOauthToken(args["--token"], user, args["--name"], "", std::atol(args["--role"].c_str()));
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::cout << "peer " << user << " logged in" << std::endl;
    auto loop = NSRunLoop::mainRunLoop();
    while (!quit) loop->runOnce(0.05);
    manager->logout();
    return 0;
}
