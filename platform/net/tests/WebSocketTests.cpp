/*
 * Checks the WebSocket code at three levels. Two plain tests call the static helpers of
 * WebSocketClient, which split a URL and cut a message into fragments, without a network. The
 * others run against the sandbox's WebSocket server: one sets callbacks on a WebSocketClient and
 * sends it an oversized message, the other follows network::WebSocket through a refused
 * connection, an echo, a server close and a choice of protocol. Network tests wait with runUntil
 * before they read what the callbacks recorded.
 */
#include "platform/net/WebSocket.h"
#include "platform/net/WebSocketClient.h"
#include "platform/net/tests/NetTest.h"

TEST(WebSocketClient, AddressFromURL) {
    struct Case {
        const char* url;
        const char* host;
        int port;
        const char* path;
        bool ssl;
    } cases[] = {
        {"ws://proxy:8080", "proxy", 8080, "/", false},    {"ws://proxy/chat/room", "proxy", 80, "/chat/room", false},
        {"wss://proxy:8443/x", "proxy", 8443, "/x", true}, {"wss://proxy/x?y=1", "proxy", 443, "/x?y=1", true},
        {"ws://proxy:/x", "proxy", 0, "/x", false},
    };
    // Without a port the scheme decides: 80 for ws and 443 for wss. A missing path becomes "/", a
    // query stays part of the path, and a colon with no digits after it gives port 0, not the
    // default.
    for (const auto& c : cases) {
        auto a = WebSocketClient::parseURL(c.url);
        EXPECT_EQ(a.host, c.host) << c.url;
        EXPECT_EQ(a.port, c.port) << c.url;
        EXPECT_EQ(a.path, c.path) << c.url;
        EXPECT_EQ(a.useSSL, c.ssl) << c.url;
    }
}

TEST(WebSocketClient, MessagesGoOutInFragmentsOf2048Bytes) {
    using F = WebSocketClient::Fragment;
    struct Step {
        F::Kind kind;
        size_t length;
        bool final;
    };
    struct Case {
        size_t length;
        bool binary;
        std::vector<Step> steps;
    } cases[] = {
        {5000, false, {{F::Text, 2048, false}, {F::Continuation, 2048, false}, {F::Continuation, 904, true}}},
        {2048, false, {{F::Text, 2048, true}}},
        {2049, true, {{F::Binary, 2048, false}, {F::Continuation, 1, true}}},
        {0, false, {{F::Text, 0, true}}},
    };
    // Each call gets the total length and the bytes already written, so the loop feeds every
    // fragment's length into the next call. 5000 bytes go as 2048, 2048 and 904. Exactly 2048 make
    // one final fragment with no empty one behind it, and an empty message still takes one final
    // fragment of length 0.
    for (const auto& c : cases) {
        size_t written = 0;
        for (const auto& step : c.steps) {
            F f = WebSocketClient::nextFragment(c.length, written, c.binary);
            EXPECT_EQ(f.kind, step.kind) << c.length << " at " << written;
            EXPECT_EQ(f.length, step.length) << c.length << " at " << written;
            EXPECT_EQ(f.final, step.final) << c.length << " at " << written;
            written += f.length;
        }
        EXPECT_EQ(written, c.length);
    }
}

TEST_F(NetTest, WebSocketMessageOverTheBoundClosesWithAnError) {
    ASSERT_NE(sandbox.startWebSocket(), 0);
    auto client = make<WebSocketClient>();
    client->maxMessageBytes = 4096;
    bool opened = false;
    std::vector<std::string> messages;
    Ref<NSError> error;
    client->onOpen = [&] { opened = true; };
    client->onMessage = [&](const std::string& text) { messages.push_back(text); };
    client->onClose = [&](int, const std::string&) { ADD_FAILURE() << "closed without an error"; };
    client->onError = [&](const Ref<NSError>& e) { error = e; };
    ASSERT_TRUE(client->connect(sandbox.webSocketURL()));
    // The server must count the client as well, since a broadcast reaches only clients it already
    // knows.
    ASSERT_TRUE(runUntil([&] { return opened && sandbox.webSocketClientCount() == 1; }));
    // A message of exactly maxMessageBytes is still delivered; the next one, at 12288 bytes, is
    // over the bound and ends the connection.
    sandbox.webSocketBroadcast(std::string(4096, 'a'));
    sandbox.webSocketBroadcast(std::string(3 * 4096, 'b'));
    ASSERT_TRUE(runUntil([&] { return error != nullptr; }));
    EXPECT_EQ(error->code, NSURLErrorDataLengthExceedsMaximum);
    EXPECT_EQ(messages, std::vector<std::string>{std::string(4096, 'a')});
    // The client is already Closed once the error has been seen, and the server then loses its
    // client too.
    EXPECT_EQ(client->state(), WebSocketClient::Closed);
    EXPECT_TRUE(runUntil([&] { return sandbox.webSocketClientCount() == 0; }));
}

namespace {
struct Recorder : network::Delegate {
    std::vector<std::string> events;
    std::vector<WsBuffer> messages;
    void onOpen(network::WebSocketInterface*) override { events.push_back("open"); }
    void onMessage(network::WebSocketInterface*, const WsBuffer& data) override {
        events.push_back("message");
        messages.push_back(data);
    }
    void onClose(network::WebSocketInterface*) override { events.push_back("close"); }
    void onError(network::WebSocketInterface*, const int32_t& errorCode) override {
        events.push_back("error " + std::to_string(errorCode));
    }
};

// Gives the first field with exactly this name, or an empty string. The comparison respects case,
// so callers pass the name in lower case.
std::string header(const SandboxFields& fields, const std::string& name) {
    for (const auto& [n, v] : fields)
        if (n == name) return v;
    return "";
}
}  // namespace

TEST_F(NetTest, WebSocketInterfaceAsTheEngineDrivesIt) {
    ASSERT_NE(sandbox.startWebSocket(), 0);
    sandbox.setWebSocketResponder([](const std::string& text) { return std::vector<std::string>{"echo:" + text}; });

    // A connection that cannot be made: error 0.
    Recorder refused;
    {
        // The recorder is declared outside this block, so it outlives the socket that holds a
        // pointer to it.
        network::WebSocket ws;
        // init still returns true here; the failed connection is reported later, through onError.
        ASSERT_TRUE(ws.init(&refused, "ws://127.0.0.1:" + std::to_string(freeLoopbackPort()) + "/"));
        ASSERT_TRUE(runUntil([&] { return !refused.events.empty(); }));
        EXPECT_EQ(refused.events, std::vector<std::string>{"error 0"});
    }

    Recorder r;
    auto ws = std::make_unique<network::WebSocket>();
    EXPECT_EQ(ws->currentState(), network::WebSocketInterface::Connecting);
    ASSERT_TRUE(ws->init(&r, sandbox.webSocketURL("/im")));
    ASSERT_TRUE(runUntil([&] { return !r.events.empty(); }));
    EXPECT_EQ(ws->currentState(), network::WebSocketInterface::Open);
    EXPECT_EQ(header(sandbox.webSocketHandshakeHeaders(), "sec-websocket-protocol"), "default-protocol");
    // Longer than one 2048-byte fragment, so the echo also shows that a long message comes back
    // whole.
    std::string big(5000, 'x');
    ws->send(big);
    ASSERT_TRUE(runUntil([&] { return r.messages.size() == 1; }));
    const WsBuffer& m = r.messages[0];
    ASSERT_EQ(m.length, int64_t(5 + big.size()));
    EXPECT_FALSE(m.binary);
    EXPECT_EQ(std::string(m.bytes.data(), size_t(m.length)), "echo:" + big);
    // The buffer holds one byte more than length says, a closing NUL: length is 5005 here and
    // bytes.size() is 5006.
    ASSERT_EQ(m.bytes.size(), size_t(m.length) + 1);
    EXPECT_EQ(m.bytes.back(), '\0');

    // The server ends it: error 1, once; closing afterwards says nothing more.
    sandbox.webSocketCloseAll();
    ASSERT_TRUE(runUntil([&] { return r.events.size() == 3; }));
    ws->close();
    ws->close();
    ws.reset();
    // Gives a late callback from the closes or the destruction the chance to arrive before the
    // event list is compared.
    runUntilIdle();
    EXPECT_EQ(r.events, (std::vector<std::string>{"open", "message", "error 1"}));

    // The names given are offered joined; the server picks the one it speaks.
    Recorder named;
    network::WebSocket chosen;
    std::vector<std::string> names{"chat", "sandbox"};
    ASSERT_TRUE(chosen.init(&named, sandbox.webSocketURL(), &names));
    ASSERT_TRUE(runUntil([&] { return !named.events.empty(); }));
    EXPECT_EQ(named.events, std::vector<std::string>{"open"});
    EXPECT_EQ(header(sandbox.webSocketHandshakeHeaders(), "sec-websocket-protocol"), "chat, sandbox");
    chosen.close();
}
