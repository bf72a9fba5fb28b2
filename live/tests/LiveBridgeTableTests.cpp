// The classroom bridge's rules as tables: how "playAV" chooses its URL and flags, which event
// each engine message becomes, and the video window's rectangles.

#include <gtest/gtest.h>

#include "live-engine/RTCEngine.h"
#include "live/bridge/OnlineLiveBridgeSupport.h"
#include "live/bridge/OnlineLiveState.h"

namespace {

// A url in the payload wins over everything else, as the first row shows with linkType 1 beside
// it. Without one, linkType 1 gives an rtp address with no stream name, 0 or a missing linkType
// gives rtmp, and 2 or 7 gives an empty string. Numbers may come as text, and a missing port or
// stream name is written as "(null)". The flags depend on audioOnly alone: 0 or missing gives 3, 1
// gives 1, and other numbers such as 2 or -1 give 0.
TEST(LiveBridgeTables, PlayURLAndFlagsFollowThePayload) {
    struct Case {
        const char* payload;
        const char* url;
        int32_t flags;
    } cases[] = {
        {R"({"url":"rtmp://h/a/b","linkType":1,"playIp":"x"})", "rtmp://h/a/b", 3},
        {R"({"linkType":1,"playIp":"10.0.0.2","playPort":9000,"audioOnly":1})", "rtp://10.0.0.2:9000", 1},
        {R"({"linkType":"1","playIp":"10.0.0.2","playPort":"9000","audioOnly":"0"})", "rtp://10.0.0.2:9000", 3},
        {R"({"playIp":"10.0.0.2","playPort":1935,"streamName":"t1"})", "rtmp://10.0.0.2:1935/zazuveru/t1", 3},
        {R"({"linkType":0,"playIp":"10.0.0.2","audioOnly":2})", "rtmp://10.0.0.2:(null)/zazuveru/(null)", 0},
        {R"({"linkType":2,"audioOnly":"abc"})", "", 3},  // text that is no number reads as 0
        {R"({"linkType":7,"audioOnly":-1})", "", 0},
    };
    for (auto& c : cases) {
        Json payload = Json::parse(c.payload);
        EXPECT_EQ(OnlineLiveValues::playURL(payload), c.url) << c.payload;
        EXPECT_EQ(OnlineLiveValues::playFlags(jsonValue(payload, "audioOnly")), c.flags) << c.payload;
    }
}

// Only the listed codes have an event. 102 sits right after the connect pair and still gives none,
// so a neighbouring number must not be taken for a known one.
TEST(LiveBridgeTables, StreamMessagesBecomeTheirEvents) {
    struct Case {
        int32_t message;
        const char* event;  // nullptr: nothing is sent
    } cases[] = {
        {100, "avConnectSucc"}, {101, "avConnectFail"}, {200, "avPlaySucc"}, {201, "avPlayFail"}, {202, "avPlayLag"},
        {203, "avPlaySwitch"},  {0, nullptr},           {17, nullptr},       {65297, nullptr},    {102, nullptr},
    };
    for (auto& c : cases) {
        auto event = OnlineLiveValues::eventForMessage(c.message);
        // The "-" stands in for a missing event, so a lost mapping fails the comparison and the
        // loop goes on to the next row.
        if (c.event) EXPECT_EQ(event.value_or("-"), c.event) << c.message;
        else EXPECT_FALSE(event) << c.message;
    }
}

// The arguments are page width, page height, scale, top offset and corner. The small window rests
// on the page's bottom edge, moved down by the offset: in the first row 240 × 0.3 = 72 high, so y
// = 20 + 240 - 72 = 188, and x = 320 - 96 = 224 puts it at the right. The out positions lie just
// beyond an edge, at x = -width or x = page width.
TEST(LiveBridgeTables, WindowRectangles) {
    struct Case {
        const char* name;
        CGRect got, expected;
    } cases[] = {
        {"small portrait, corner 2", OnlineLiveGeometry::smallPortrait(320, 240, 0.3f, 20, 2), CGRectMake(224, 188, 96, 72)},
        {"small portrait, corner 0", OnlineLiveGeometry::smallPortrait(320, 240, 0.3f, 20, 0), CGRectMake(0, 188, 96, 72)},
        {"small portrait, out left", OnlineLiveGeometry::smallPortrait(320, 240, 0.3f, 20, 4), CGRectMake(-96, 188, 96, 72)},
        {"small portrait, out right", OnlineLiveGeometry::smallPortrait(320, 240, 0.3f, 20, 5), CGRectMake(320, 188, 96, 72)},
        // 375 × 0.25 = 93.75 → 94; 667 × 0.25 = 166.75 → 167
        {"rounding to nearest", OnlineLiveGeometry::smallPortrait(375, 667, 0.25f, 20, 2), CGRectMake(281, 520, 94, 167)},
        {"large portrait", OnlineLiveGeometry::largePortrait(320, 240, 20), CGRectMake(0, 20, 320, 240)},
        // 320 × 0.3 = 96 high, 4:3 → 128 wide, whatever the page's ratio
        {"small landscape, corner 8", OnlineLiveGeometry::smallLandscape(568, 320, 0.3f, 20, 8), CGRectMake(440, 244, 128, 96)},
        {"small landscape, corner 6", OnlineLiveGeometry::smallLandscape(568, 320, 0.3f, 20, 6), CGRectMake(0, 244, 128, 96)},
        {"small landscape, out left", OnlineLiveGeometry::smallLandscape(568, 320, 0.3f, 20, 10), CGRectMake(-128, 244, 128, 96)},
        {"small landscape, out right", OnlineLiveGeometry::smallLandscape(568, 320, 0.3f, 20, 11), CGRectMake(568, 244, 128, 96)},
        // 301 × 0.33 = 99.33 → 99 (truncated), 4 × 99 / 3 = 132
        {"landscape truncates", OnlineLiveGeometry::smallLandscape(600, 301, 0.33f, 20, 6), CGRectMake(0, 222, 132, 99)},
        {"zero area", OnlineLiveGeometry::smallPortrait(0, 0, 0, 20, 2), CGRectMake(0, 20, 0, 0)},
    };
    // Compared exactly, without tolerance, because the expected values are whole numbers after
    // rounding or truncation.
    for (auto& c : cases) {
        EXPECT_EQ(c.got.origin.x, c.expected.origin.x) << c.name;
        EXPECT_EQ(c.got.origin.y, c.expected.origin.y) << c.name;
        EXPECT_EQ(c.got.size.width, c.expected.size.width) << c.name;
        EXPECT_EQ(c.got.size.height, c.expected.size.height) << c.name;
    }
}

TEST(LiveBridgeTables, StatisticsElementCarriesTheRecord) {
    RTCStreamInfo info{};
    info.connectStatus = 1;
    std::strcpy(info.connectIp, "127.0.0.1");
    // 0xFFFFFFF0 is 4294967280; less 2^32 it reads as -16, the value expected below.
    info.totalBytes = 0xFFFFFFF0u;  // given to the page as a signed 32-bit value
    info.videoBufferLength = 1500;
    // A null watch id leaves the key out altogether instead of sending null; the last check passes
    // "w9" and finds it. The buffer length is divided by a thousand on the way, 1500 becoming 1.5.
    Json element = OnlineLiveValues::streamInfoElement(info, "t1", Json());
    EXPECT_EQ(element["connectIp"], "127.0.0.1");
    EXPECT_EQ(element["totalBytes"], -16);
    EXPECT_FALSE(element.contains("watchId"));
    EXPECT_DOUBLE_EQ(element["stream"]["videoBufferLength"].get<double>(), 1.5);
    EXPECT_EQ(element["stream"]["name"], "t1");
    EXPECT_EQ(OnlineLiveValues::streamInfoElement(info, "t1", "w9")["watchId"], "w9");
}

}  // namespace
