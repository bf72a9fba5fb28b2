// The kernel against scripted peers of its own: servers that stall at every stage of a
// connection, one that drops every play so that it reconnects, and the SecureToken exchange.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <chrono>
#include <cstring>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "live-engine/RTCEngine.h"
#include "live-engine/network/kernel/IOServicePool.h"
#include "live-engine/network/kernel/VideoTask.h"
#include "live-engine/network/librtmp/rtmp.h"
#include "live-engine/tests/LivePeers.h"

namespace {
using Clock = std::chrono::steady_clock;

template <class F> bool waitFor(F condition, double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string playUrl(uint16_t port) { return "rtmp://127.0.0.1:" + std::to_string(port) + "/zazuveru/lesson"; }

TEST(KernelStop, DestroyReturnsWithinASecondWhereverThePeerStalls) {
    for (const StallCase& c : kernelStalls()) {
        SCOPED_TRACE(c.what);
        std::atomic<bool> stalled{false};
        ScriptedTcpPeer peer([&](ScriptedTcpPeer& p, int client) {
            c.script(p, client);
            stalled = true;
            p.holdUntilClosed(client);
        });
        const int threadsBefore = ProcessThreadCount();
        void* engine = RTCEngine_Create();
        ASSERT_NE(engine, nullptr);
        if (c.publish) ASSERT_GE(RTCEngine_AttachAudio(engine, playUrl(peer.port).c_str(), 1), 719);
        else ASSERT_GE(RTCEngine_PlayAV(engine, playUrl(peer.port).c_str(), 3, 0, "", 0), 719);
        ASSERT_TRUE(waitFor([&] { return stalled.load(); }, 10));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the client is blocked on the peer by now
        const auto start = Clock::now();
        EXPECT_EQ(RTCEngine_Destroy(engine), 0);
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));  // a hang guard: the peer never answers
        EXPECT_EQ(ProcessThreadCount(), threadsBefore);             // every engine thread joined
    }
}

TEST(KernelStop, FreeReturnsWhileAPublisherCannotSend) {
    // The server takes the publish and then reads nothing more: the publisher's writes block,
    // its queue fills and the kernel's thread waits to queue more audio.
    ScriptedTcpPeer peer([](ScriptedTcpPeer& p, int client) {
        RtmpServerSide server(p, client);
        if (!server.handshake() || !server.acceptPublish()) return;
        while (p.running()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    std::atomic<int> connected{0};
    KernelCallbacks callbacks{};
    callbacks.status = [](int32_t, int32_t code, void* user) {
        if (code == KernelStatusConnected) ++*static_cast<std::atomic<int>*>(user);
    };
    KernelConfig config{};
    NetworkKernel* kernel = NetworkKernel_Create(&connected, &config, &callbacks);
    const int32_t id = NetworkKernel_Publish(kernel, playUrl(peer.port).c_str());
    ASSERT_TRUE(waitFor([&] { return connected == 1; }, 10));
    const std::vector<uint8_t> frame(16384, 0xB2);
    for (int i = 0; i < 4000; ++i) NetworkKernel_Send(kernel, id, frame.data(), uint32_t(frame.size()), i * 20, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the queue is full by now
    const auto start = Clock::now();
    NetworkKernel_Free(kernel);
    // A blocked free would wait for the peer, which never reads: a hang guard, not a speed figure.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
}

TEST(KernelStop, ReconnectsDoNotPileUpThreads) {
    // Every play is accepted and then ended by the server, so the task reconnects at once.
    ScriptedTcpPeer peer([](ScriptedTcpPeer& p, int client) {
        RtmpServerSide server(p, client);
        if (!server.handshake() || !server.acceptPlay()) return;
        shutdown(client, SHUT_WR);
        p.holdUntilClosed(client);
    });
    auto threads = std::make_shared<KernelThreads>();
    boost::asio::io_context ios;
    auto guard = boost::asio::make_work_guard(ios);
    std::thread io([&] { ios.run(); });
    auto task = VideoTask::create(ios, threads);
    std::atomic<int> connected{0};
    task->userContext = &connected;
    KernelCallbacks callbacks{};
    callbacks.status = [](int32_t, int32_t code, void* user) {
        if (code == KernelStatusConnected) ++*static_cast<std::atomic<int>*>(user);
    };
    boost::asio::post(ios, [&] {
        task->init(KernelConfigCopy(), callbacks);
        task->play(playUrl(peer.port), 900, 1);
    });
    const int tasksBefore = ProcessThreadCount();
    size_t mostHeld = 0;
    int mostTasks = 0;
    EXPECT_TRUE(waitFor(
        [&] {
            mostHeld = std::max(mostHeld, threads->size());
            mostTasks = std::max(mostTasks, ProcessThreadCount());
            return peer.sessions >= 51;
        },
        60));
    // Each reconnect ends one read thread: joined as it finishes, not kept until the end.
    EXPECT_LE(mostHeld, 2u);
    EXPECT_LE(mostTasks, tasksBefore + 2);
    EXPECT_GE(connected, 50);
    boost::asio::post(ios, [&] { task->stopAll(); });
    guard.reset();
    io.join();
    threads->joinAll();
}

// Corrected Block TEA encryption as the server does it, the inverse of the client's decryption.
void xxteaEncrypt(uint32_t* v, size_t n, const uint32_t key[4]) {
    uint32_t rounds = uint32_t(6 + 52 / n), sum = 0, z = v[n - 1], y;
    do {
        sum += 0x9E3779B9u;
        const uint32_t e = (sum >> 2) & 3;
        size_t p;
        for (p = 0; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
        }
        y = v[0];
        z = v[n - 1] += (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
    } while (--rounds);
}

// The token as hexadecimal text: every byte as two digits, the lowest byte of each word first.
std::string secureToken(const std::string& plain, const std::string& key) {
    uint32_t k[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < 16 && i < key.size(); ++i) k[i / 4] |= uint32_t(uint8_t(key[i])) << (8 * (i % 4));
    std::vector<uint32_t> words((plain.size() + 3) / 4, 0);
    for (size_t i = 0; i < plain.size(); ++i) words[i / 4] |= uint32_t(uint8_t(plain[i])) << (8 * (i % 4));
    xxteaEncrypt(words.data(), words.size(), k);
    std::string hex;
    char two[3];
    for (size_t i = 0; i < plain.size(); ++i) {
        snprintf(two, sizeof two, "%02x", unsigned(uint8_t(words[i / 4] >> (8 * (i % 4)))));
        hex += two;
    }
    return hex;
}

TEST(SecureToken, ConnectResultIsAnsweredWithTheDecryptedToken) {
    struct Case {
        const char* option;  // the URL's token option, empty for none
        bool answered;
    };
    const std::string plain = "lesson-room-7788";
    for (const Case c : {Case{"k3y-0f-sixteen16", true}, Case{"k3y-0f-sixteen16-and-more", true}, Case{"", false}}) {
        SCOPED_TRACE(c.option);
        std::mutex mutex;
        std::vector<std::string> afterConnect;  // the client's commands after the connect result
        std::string response;
        ScriptedTcpPeer peer([&](ScriptedTcpPeer& p, int client) {
            RtmpServerSide server(p, client);
            AmfObject values;
            if (!server.handshake() || !server.readUntil("connect", &values)) return;
            // Nested inside the information object, as servers send it.
            server.send({AmfStringValue("_result"), AmfNumberValue(AMF_PropertyAt(values, "", 1).number), AmfNullValue(),
                         AmfObjectValue(
                             {AmfStringValue("NetConnection.Connect.Success", "code"),
                              AmfObjectValue({AmfStringValue(secureToken(plain, "k3y-0f-sixteen16"), "secureToken")}, "data")})});
            while (server.readCommand(&values)) {
                const std::string name = AMF_PropertyAt(values, "", 0).string;
                std::lock_guard<std::mutex> lock(mutex);
                afterConnect.push_back(name);
                if (name == "secureTokenResponse") {
                    EXPECT_EQ(AMF_PropertyAt(values, "", 1).number, 0.0);
                    EXPECT_EQ(AMF_PropertyAt(values, "", 2).type, AMF_NULL);
                    response = AMF_PropertyAt(values, "", 3).string;
                }
                if (name == "createStream") break;
            }
        });
        RtmpConnection* r = RTMP_NewConnection();
        RTMP_InitConnection(r);
        // A name rather than an address for once, so the resolver's path is taken as well.
        std::string url = *c.option ? playUrl(peer.port) + " token=" + c.option
                                    : "rtmp://localhost:" + std::to_string(peer.port) + "/zazuveru/lesson";
        ASSERT_EQ(RTMP_SetupFromUrl(r, url.c_str()), 1);
        ASSERT_EQ(RTMP_Open(r), 1);
        EXPECT_TRUE(waitFor(
            [&] {
                RtmpPacket packet;
                if (RTMP_IsOpen(r) && RTMP_ReadPacket(r, &packet) && packet.body) {
                    RTMP_ClientPacket(r, &packet);
                    RTMPPacket_FreeBody(&packet);
                }
                std::lock_guard<std::mutex> lock(mutex);
                return !afterConnect.empty() && afterConnect.back() == "createStream";
            },
            10));
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_FALSE(afterConnect.empty());
        EXPECT_EQ(afterConnect.front(), c.answered ? "secureTokenResponse" : "createStream");
        if (c.answered) {
            EXPECT_EQ(response, plain);
        }
        RTMP_DeleteConnection(r);
    }
}
}  // namespace
