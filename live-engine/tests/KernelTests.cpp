// The network kernel's pieces on their own: ids, the wait timer, the FLV tag parser and
// metadata, the byte buffers, the publisher's queue and rates, and the engine's flat interface.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <cstring>

#include "live-engine/RTCEngine.h"
#include "live-engine/RTCEngineCore.h"
#include "live-engine/network/base/iobuffer.h"
#include "live-engine/network/download/FlvParser.h"
#include "live-engine/network/download/ObjDownload.h"
#include "live-engine/network/kernel/AsyncWaitTimer.h"
#include "live-engine/network/kernel/IOServicePool.h"
#include "live-engine/network/kernel/ObjPush.h"
#include "live-engine/network/kernel/qvl_kernel.h"

namespace {
using Bytes = std::vector<uint8_t>;

TEST(NetworkKernel, IdsComeFromOneSequenceAndNullKernelsTakeNone) {
    const uint32_t before = IDGenerator::instance()->next();
    EXPECT_EQ(NetworkKernel_Play(nullptr, "rtmp://127.0.0.1:1/zazuveru/s", 1), -1);
    EXPECT_EQ(NetworkKernel_Publish(nullptr, "rtmp://127.0.0.1:1/zazuveru/s"), -1);
    NetworkKernel_Free(nullptr);
    NetworkKernel_Send(nullptr, 1, nullptr, 0, 0, 0);
    KernelConfig config{};
    NetworkKernel* a = NetworkKernel_Create(nullptr, &config, nullptr);
    NetworkKernel* b = NetworkKernel_Create(nullptr, &config, nullptr);
    // Port 1 on loopback refuses at once: the play objects fail quickly and quietly.
    EXPECT_EQ(NetworkKernel_Play(a, "rtmp://127.0.0.1:1/zazuveru/s", 1), int32_t(before + 1));
    EXPECT_EQ(NetworkKernel_Publish(b, "rtmp://127.0.0.1:1/zazuveru/p"), int32_t(before + 2));
    EXPECT_EQ(NetworkKernel_Play(a, "rtmp://127.0.0.1:1/zazuveru/t", 0), int32_t(before + 3));
    NetworkKernel_Stop(a, 12345);
    NetworkKernel_Unpublish(b, 12345);
    NetworkKernel_Free(a);
    NetworkKernel_Free(b);
}

TEST(AsyncWaitTimer, RepeatCountsAndStop) {
    struct Case {
        int32_t repeat;
        int32_t interval;
        std::vector<int32_t> runs;
    };
    const Case cases[] = {{0, 1, {0}}, {3, 1, {0, 1, 2}}, {3, 0, {}}};
    for (const auto& c : cases) {
        boost::asio::io_context ios;
        auto t = AsyncWaitTimer::create(ios);
        t->repeat = c.repeat;
        t->interval = c.interval;
        std::vector<int32_t> runs;
        t->start([&](int32_t n) { runs.push_back(n); });
        ios.run();
        EXPECT_EQ(runs, c.runs);
    }
    boost::asio::io_context ios;
    std::weak_ptr<AsyncWaitTimer> weak;
    int runs = 0;
    {
        auto t = AsyncWaitTimer::create(ios);
        weak = t;
        t->interval = 1000;
        t->start([&](int32_t) { ++runs; });
        t->stop();
        t->start([&](int32_t) { ++runs; });  // stopped stays stopped
    }
    EXPECT_FALSE(weak.expired());  // the cancelled wait still holds it
    ios.run();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(weak.expired());
}

Bytes tag(uint8_t type, const Bytes& data, uint32_t ts) {
    Bytes b = {type,
               uint8_t(data.size() >> 16),
               uint8_t(data.size() >> 8),
               uint8_t(data.size()),
               uint8_t(ts >> 16),
               uint8_t(ts >> 8),
               uint8_t(ts),
               uint8_t(ts >> 24),
               0,
               0,
               0};
    b.insert(b.end(), data.begin(), data.end());
    const uint32_t prev = uint32_t(data.size() + 11);
    b.insert(b.end(), {uint8_t(prev >> 24), uint8_t(prev >> 16), uint8_t(prev >> 8), uint8_t(prev)});
    return b;
}

struct Collector : FlvParserOwner {
    std::vector<FlvTag> tags;
    std::vector<int> reports;
    void onFlvTag(const FlvTag& t) override { tags.push_back(t); }
    void report(int code) override { reports.push_back(code); }
};

IOBuffer chunk(const Bytes& b) { return IOBuffer(std::string(b.begin(), b.end())); }

TEST(FlvParser, CutsTagsAcrossPushes) {
    auto owner = std::make_shared<Collector>();
    auto parser = FlvParser::create(owner);
    parser->push(chunk(tag(9, {0x17, 1}, 0)));  // not started: ignored
    parser->start();
    Bytes stream = tag(9, {0x17, 1, 2}, 40);
    const Bytes second = tag(9, {0x27, 1}, 0x01000000), empty = tag(8, {}, 80), audio = tag(8, {0xAF, 1}, 90);
    for (const Bytes& t : {second, empty, audio}) stream.insert(stream.end(), t.begin(), t.end());
    // The first header split over two pushes.
    parser->push(chunk(Bytes(stream.begin(), stream.begin() + 7)));
    EXPECT_TRUE(owner->tags.empty());
    parser->push(chunk(Bytes(stream.begin() + 7, stream.end())));
    ASSERT_EQ(owner->tags.size(), 4u);
    EXPECT_TRUE(owner->tags[0].keyFrame);
    EXPECT_EQ(owner->tags[0].timestamp, 40u);
    EXPECT_FALSE(owner->tags[1].keyFrame);
    EXPECT_EQ(owner->tags[1].timestamp, 16777216u);
    uint32_t length = 99;
    EXPECT_EQ(FlvParser::tagBody(owner->tags[2], &length), nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_FALSE(owner->tags[3].keyFrame);
    EXPECT_EQ(owner->tags[3].previousTagSize, 13u);
    EXPECT_EQ(parser->buffered(), 0u);
    parser->stop();
}

Bytes flvAmfString(const std::string& s) {
    Bytes b = {0x02, uint8_t(s.size() >> 8), uint8_t(s.size())};
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

TEST(FlvParser, MetadataRecord) {
    auto metaTag = [](const Bytes& props) {
        FlvTag t;
        Bytes body = flvAmfString("onMetaData");
        body.insert(body.end(), {0x08, 0, 0, 0, 2});
        body.insert(body.end(), props.begin(), props.end());
        body.insert(body.end(), {0, 0, 9});
        t.body = std::make_shared<Bytes>(body);
        t.dataSize = uint32_t(body.size());
        return t;
    };
    Bytes width = {0, 5, 'w', 'i', 'd', 't', 'h', 0x00, 0x40, 0x74, 0, 0, 0, 0, 0, 0};  // 320
    Bytes stereoFalse = {0, 6, 's', 't', 'e', 'r', 'e', 'o', 0x01, 0x00};
    FlvMetaInfo info;
    EXPECT_EQ(ParserMetainfo(metaTag(width), &info), 1);
    EXPECT_EQ(info.width, 320);
    EXPECT_EQ(info.stereo, 1);
    Bytes both = width;
    both.insert(both.end(), stereoFalse.begin(), stereoFalse.end());
    EXPECT_EQ(ParserMetainfo(metaTag(both), &info), 1);
    EXPECT_EQ(info.stereo, 0);
    FlvTag other;
    Bytes body = flvAmfString("onCuePoint");
    other.body = std::make_shared<Bytes>(body);
    other.dataSize = uint32_t(body.size());
    EXPECT_EQ(ParserMetainfo(other, &info), 1);
    EXPECT_EQ(info.width, 0);
    FlvTag broken;
    broken.body = std::make_shared<Bytes>(Bytes{0x02, 0x00});
    broken.dataSize = 2;
    EXPECT_EQ(ParserMetainfo(broken, &info), 0);
}

TEST(ByteBuffers, ConsumeAndBigEndianFields) {
    IOBuffer b(std::string(13, 'x'));
    b.consume(13);
    EXPECT_EQ(b.size(), 0u);
    EXPECT_EQ(b.readPosition(), 0u);
    EXPECT_EQ(b.end(), 0u);
    ByteOrder::littleEndianHost = true;
    const uint8_t src[3] = {0x00, 0x01, 0x02};
    uint32_t v = 0xFFFFFFFF;
    EXPECT_EQ(ByteOrder::copyField(src, &v, 4, 3), 3u);
    EXPECT_EQ(v, 258u);
}

TEST(RateWindow, AveragesTheFilledSlots) {
    RateWindow w;
    EXPECT_EQ(w.average(), 0u);
    w.put(0);
    EXPECT_EQ(w.freeSlots, 2);
    std::vector<uint32_t> reports;
    for (uint32_t s : {1000u, 0u, 0u}) {
        w.put(s);
        reports.push_back(w.average());
    }
    EXPECT_EQ(reports, (std::vector<uint32_t>{1000, 500, 0}));
}

TEST(ObjPush, SendsAfterAFailedConnectNeverBlock) {
    auto threads = std::make_shared<KernelThreads>();
    boost::asio::io_context ios;
    auto task = VideoTask::create(ios, threads);
    std::atomic<int> failures{0};
    task->userContext = &failures;
    task->callbacks.status = [](int32_t, int32_t code, void* user) {
        if (code == 1) ++*static_cast<std::atomic<int>*>(user);
    };
    auto push = ObjPush::create(task, "rtmp://127.0.0.1:1/zazuveru/p", 900);
    push->start();
    push->start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!push->threadEnded() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(push->threadEnded());
    for (size_t i = 0; i < ObjPush::kQueueCapacity + 10; ++i) push->send("ab", uint32_t(i), false);
    push->stop();
    push->stop();
    threads->joinAll();
    EXPECT_EQ(failures, 1);
}

TEST(EngineInterface, NullHandlesAndModes) {
    RTCStreamInfo info;
    memset(&info, 0x5A, sizeof info);
    EXPECT_EQ(RTCEngine_PlayAV(nullptr, "rtp://h:1", 3, 0, "", 0), -1);
    EXPECT_EQ(RTCEngine_AttachAudio(nullptr, "rtmp://h/a/s", 1), 0);
    EXPECT_EQ(RTCEngine_Destroy(nullptr), 0);
    EXPECT_EQ(RTCEngine_GetStreamInfo(nullptr, 1, &info), 0);

    void* engine = RTCEngine_Create();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(RTCEngine_StopVideo(engine, 1), 0);
    EXPECT_EQ(RTCEngine_NeedVideo(engine, 1), 0);
    // A host without port still gives a play id; nothing is subscribed.
    const int32_t id = RTCEngine_PlayAV(engine, "rtp://127.0.0.1", 1, 5, "127.0.0.1", 1);
    EXPECT_EQ(id, 1);
    RTCEngine_GetStreamInfo(engine, id, &info);
    EXPECT_EQ(info.connectStatus, 0u);
    EXPECT_EQ(info.bufferTimeMax, 200u);
    struct Case {
        int32_t set;
        uint32_t max;
    };
    for (const Case c : {Case{301, 301}, Case{300, 200}, Case{6000, 6000}}) {
        RTCEngine_SetAVBufferTime(engine, c.set);
        RTCEngine_GetStreamInfo(engine, id, &info);
        EXPECT_EQ(info.bufferTimeMax, c.max);
    }
    RTCStreamInfo untouched;
    memset(&untouched, 0x5A, sizeof untouched);
    RTCStreamInfo copy = untouched;
    RTCEngine_GetStreamInfo(engine, 777, &copy);
    EXPECT_EQ(memcmp(&copy, &untouched, sizeof copy), 0);
    RTCEngine_GetStreamInfo(engine, id, nullptr);
    RTCEngine_StopAV(engine, 777);
    RTCEngine_StopAV(engine, id);
    EXPECT_EQ(RTCEngine_Destroy(engine), 0);
}

TEST(EngineInterface, SwitchIntervals) {
    EXPECT_EQ(RTCEngine::FirstSwitchInterval(10, 0, 3000), 10);
    EXPECT_EQ(RTCEngine::FirstSwitchInterval(10, 0, 15000), 15);
    EXPECT_EQ(RTCEngine::FirstSwitchInterval(0, -5, 3000), 10);
    EXPECT_EQ(RTCEngine::FirstSwitchInterval(2, 3, 1000), 4);
}
}  // namespace
