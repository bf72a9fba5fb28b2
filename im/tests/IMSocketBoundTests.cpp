// A frame past the socket engine's bound ends that connection with an error, and the engine
// connects and logs in again.
#include "im/core/Engine/Socket/VXIMSocketEngine.h"
#include "im/tests/IMTestSupport.h"
#include "platform/foundation/storage/Settings.h"

TEST_F(IMTest, AFrameOverTheBoundClosesTheSocketAndTheEngineReconnects) {
    startSandbox();
    const IMSandboxService::Account a{"token-a", 1, 2, "Ann", ""};
    im->addAccount(a);
    // The frame broadcast below holds more than 8192 bytes, so a bound of 4096 is sure to be
    // passed.
    Settings::shared()->set("im.socketMaxFrameBytes", 4096);
    VXIMManager::shareInstance()->loginWithOauthToken(a.token, a.id, a.name, "", a.role);
    auto engine = [&] { return std::dynamic_pointer_cast<VXIMSocketEngine>(service()->imEngine()); };
    ASSERT_TRUE(waitFor([&] { return engine() && engine()->isEngineActive() && server->webSocketClientCount() == 1; }));
    // The first socket is kept so that the wait below can tell its successor from it and its final
    // state can still be read.
    auto first = engine()->webSocket;
    server->webSocketBroadcast(R"({"message_type":"message_new","pad":")" + std::string(8192, 'x') + "\"}");
    // The engine is fetched afresh on each pass, and a server count of 1 shows that the old
    // connection is gone there too.
    ASSERT_TRUE(waitFor([&] {
        auto e = engine();
        return e && e->webSocket && e->webSocket != first && e->isEngineActive() && server->webSocketClientCount() == 1;
    }));
    EXPECT_EQ(first->state(), WebSocketClient::Closed);
    // A login frame is known by the text session_record, and two are expected, one per connection.
    auto logins = [&] {
        size_t n = 0;
        for (const auto& f : server->webSocketReceived()) n += f.find("session_record") != std::string::npos;
        return n;
    };
    EXPECT_TRUE(waitFor([&] { return logins() == 2; })) << logins();
}
