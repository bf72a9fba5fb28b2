// AMF0 / AMF3 decoding and encoding, with malformed inputs.
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "live-engine/network/librtmp/amf.h"
#include "live-engine/network/librtmp/log.h"

namespace {
using Bytes = std::vector<uint8_t>;

// An AMF0 string value: marker, 16-bit big-endian length, then the characters. str("play") is 1 +
// 2 + 4 = 7 bytes, the count its decode case expects. The length field holds at most 65535, so
// longer strings can't be built with this.
Bytes str(const std::string& s) {
    Bytes b = {0x02, uint8_t(s.size() >> 8), uint8_t(s.size())};
    b.insert(b.end(), s.begin(), s.end());
    return b;
}
// The same length and characters without the marker, the form in which member names stand inside
// an object.
Bytes name(const std::string& s) {
    Bytes b = {uint8_t(s.size() >> 8), uint8_t(s.size())};
    b.insert(b.end(), s.begin(), s.end());
    return b;
}
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
const Bytes kNumberOne = {0x00, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0};
// An empty name followed by the object end marker: the decoder reads a name first, so the marker 9
// counts as an end just after a name of length 0.
const Bytes kEnd = {0, 0, 9};

// One row of the decode table. `type` is compared only when `consumed` is positive, so refused
// rows simply carry 0 there.
struct DecodeCase {
    const char* what;
    Bytes data;
    int consumed;  // -1: refused
    uint8_t type;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure in
// place of the raw bytes of the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.what; }

class AmfDecode : public ::testing::TestWithParam<DecodeCase> {};

// The last argument, false, says that the value comes without a name in front. The "empty" case
// passes a size of 0, where data() may be null, so the decoder has to test the size before it
// reads the marker.
TEST_P(AmfDecode, ConsumesExactlyOrRefuses) {
    const DecodeCase& c = GetParam();
    AmfProperty p;
    EXPECT_EQ(AMFProp_Decode(&p, c.data.data(), int(c.data.size()), false), c.consumed) << c.what;
    if (c.consumed > 0) {
        EXPECT_EQ(p.type, c.type) << c.what;
    }
}

// Writes all the openings first (0x03 and the name "a", 4 bytes a level), then one null as the
// innermost value, then one end of 3 bytes a level. nested(20) is 20 * 7 + 1 = 141 bytes.
// nested(200) is just as well formed, so its refusal can come only from a bound on depth.
Bytes nested(int depth) {
    Bytes b;
    for (int i = 0; i < depth; ++i) b = cat({b, {0x03}, name("a")});
    b.push_back(0x05);
    for (int i = 0; i < depth; ++i) b = cat({b, kEnd});
    return b;
}

// The consumed counts are sums of the parts. The object case is 1 marker + 6 for the name "code" +
// 4 for the string "x" + 3 for the end = 14, and 11 when the end is left out, which is still
// accepted. The ECMA array is 5 + 3 + 9 + 3 = 20. A long string comes back as AMF_STRING, so
// callers handle one string type.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmfDecode,
    ::testing::Values(DecodeCase{"number", kNumberOne, 9, AMF_NUMBER}, DecodeCase{"truncated number", {0x00, 1, 2, 3}, -1, 0},
                      DecodeCase{"boolean", {0x01, 0x01}, 2, AMF_BOOLEAN}, DecodeCase{"string", str("play"), 7, AMF_STRING},
                      DecodeCase{"string longer than data", {0x02, 0x00, 0x09, 'a'}, -1, 0},
                      DecodeCase{"null", {0x05}, 1, AMF_NULL}, DecodeCase{"undefined stored as null", {0x06}, 1, AMF_NULL},
                      DecodeCase{"object", cat({{0x03}, name("code"), str("x"), kEnd}), 14, AMF_OBJECT},
                      DecodeCase{"object running to the end of the data", cat({{0x03}, name("code"), str("x")}), 11, AMF_OBJECT},
                      DecodeCase{"ecma array", cat({{0x08, 0, 0, 0, 1}, name("n"), kNumberOne, kEnd}), 20, AMF_ECMA_ARRAY},
                      DecodeCase{"strict array", cat({{0x0A, 0, 0, 0, 2}, kNumberOne, {0x05}}), 15, AMF_STRICT_ARRAY},
                      DecodeCase{"strict array count beyond data", {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x05}, -1, 0},
                      DecodeCase{"date", {0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 11, AMF_DATE},
                      DecodeCase{"long string", {0x0C, 0, 0, 0, 2, 'h', 'i'}, 7, AMF_STRING},
                      DecodeCase{"long string past the end", {0x0C, 0, 0x10, 0, 0, 'h'}, -1, 0},
                      DecodeCase{"reference refused", {0x07, 0, 1}, -1, 0},
                      DecodeCase{"typed object refused", {0x10, 0, 1, 'a'}, -1, 0}, DecodeCase{"object end alone", {0x09}, -1, 0},
                      DecodeCase{"unknown marker", {0x13}, -1, 0}, DecodeCase{"empty", {}, -1, 0},
                      DecodeCase{"nesting within bound", nested(20), int(nested(20).size()), AMF_OBJECT},
                      DecodeCase{"nesting beyond bound", nested(200), -1, 0}));

// The log callback has no user pointer, so the count has to be a global; the test sets it to zero
// before decoding.
int g_errorLines = 0;
void countErrors(int level, const char*, va_list) {
    if (level == RTMP_LOGERROR) ++g_errorLines;
}

TEST(AmfObject, SkipsToEndMarkerAfterBadPropertyWithOneLogLine) {
    // Two good members, then "c" with the unknown marker 0x13 and three stray bytes, then the end:
    // 12 + 7 + 3 + 4 + 3 = 29 bytes. All 29 must be consumed although "c" is dropped, so that a
    // caller can go on reading after the object.
    Bytes data = cat({name("a"), kNumberOne, name("b"), str("x"), name("c"), {0x13, 0x44, 0x45, 0x46}, kEnd});
    RTMP_TraceSetOutput(countErrors);
    g_errorLines = 0;
    AmfObject obj;
    const int r = AMF_DecodeObject(&obj, data.data(), int(data.size()), true);
    // Taken out before the first ASSERT, because a failing ASSERT leaves the test at once and
    // would leave the counting callback in place for later tests.
    RTMP_TraceSetOutput(nullptr);
    EXPECT_EQ(r, int(data.size()));
    ASSERT_EQ(obj.count(), 2);
    EXPECT_EQ(obj.props[1].string, "x");
    EXPECT_LE(g_errorLines, 2);  // not one line per skipped byte
}

TEST(AmfEncode, LongStringsAndRoundTrip) {
    std::vector<uint8_t> out(70000);
    // 65536 is the first length that no longer fits the 16-bit length of a plain string, so the
    // encoder has to switch to the long form with its 32-bit length. That takes 5 + 65536 bytes,
    // which the 70000-byte buffer holds.
    uint8_t* end = AMF_PutString(out.data(), out.data() + out.size(), std::string(65536, 'x'));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(out[0], AMF_LONG_STRING);
    // The second argument is the end of the writable space: 200 characters can't fit into 100
    // bytes, and the encoder answers null.
    EXPECT_EQ(AMF_PutString(out.data(), out.data() + 100, std::string(200, 'x')), nullptr);

    AmfObject obj;
    AmfProperty app;
    app.name = "app";
    app.type = AMF_STRING;
    app.string = "zazuveru";
    AmfProperty caps;
    caps.name = "capabilities";
    caps.type = AMF_NUMBER;
    caps.number = 15;
    obj.props = {app, caps};
    end = AMF_Encode(obj, out.data(), out.data() + out.size());
    ASSERT_NE(end, nullptr);
    AmfProperty back;
    // Decoding must use up exactly the bytes that encoding wrote; a difference would shift
    // whatever follows the object in a real message.
    ASSERT_EQ(AMFProp_Decode(&back, out.data(), int(end - out.data()), false), int(end - out.data()));
    EXPECT_EQ(AMF_PropertyAt(back.object, "app", -1).string, "zazuveru");
    EXPECT_EQ(AMF_PropertyAt(back.object, "capabilities", -1).number, 15);
    // A missing name yields a property of type AMF_INVALID, so the lookup's result can be used
    // without a null check.
    EXPECT_EQ(AMF_PropertyAt(back.object, "missing", -1).type, AMF_INVALID);
}

struct U29Case {
    Bytes data;
    int used;
    int32_t value;
};

TEST(Amf3, U29AndStrings) {
    // Each of the first three bytes gives seven bits, with the top bit meaning that more follows;
    // a fourth gives all eight. So 0x81 0x00 is 1 * 128 + 0 = 128, and three 0x80 followed by 0x80
    // is 128 again. With all 29 bits set the sign is extended, giving -1. Two 0x80 bytes promise a
    // third that isn't there, hence -1 for `used`.
    const U29Case cases[] = {{{0x7F}, 1, 127},
                             {{0x81, 0x00}, 2, 128},
                             {{0xFF, 0xFF, 0xFF, 0xFF}, 4, -1},
                             {{0x80, 0x80, 0x80, 0x80}, 4, 128},
                             {{0x80, 0x80}, -1, 0}};
    for (const auto& c : cases) {
        int32_t v = 0;
        EXPECT_EQ(AMF3ReadU29(c.data.data(), int(c.data.size()), &v), c.used);
        if (c.used > 0) {
            EXPECT_EQ(v, c.value);
        }
    }
    std::string s;
    // The header is the length shifted left by one, with the low bit set for a string written in
    // place: 0x07 is 3 * 2 + 1. Below, 0x0B asks for five characters where one is left.
    Bytes inline_ = {0x07, 'a', 'b', 'c'};
    EXPECT_EQ(AMF3ReadString(inline_.data(), 4, &s), 4);
    EXPECT_EQ(s, "abc");
    Bytes tooLong = {0x0B, 'a'};
    EXPECT_EQ(AMF3ReadString(tooLong.data(), 2, &s), -1);
    // A dynamic anonymous object {x: 5} inside AMF0's AVM+ marker.
    Bytes avm = {0x11, 0x0A, 0x0B, 0x01, 0x03, 'x', 0x04, 0x05, 0x01};
    AmfProperty p;
    EXPECT_EQ(AMFProp_Decode(&p, avm.data(), int(avm.size()), false), int(avm.size()));
    EXPECT_EQ(AMF_PropertyAt(p.object, "x", -1).number, 5);
}
}  // namespace

namespace {
std::vector<std::string> g_dumpLines;
// Lines of other levels are formatted but not kept, so only the debug output is compared.
void collectDumpLines(int level, const char* format, va_list args) {
    char line[1024];
    vsnprintf(line, sizeof line, format, args);
    if (level == RTMP_LOGDEBUG) g_dumpLines.push_back(line);
}
AmfProperty dumpProp(const std::string& name, uint8_t type, double number = 0, const std::string& text = "") {
    AmfProperty p;
    p.name = name;
    p.type = type;
    p.number = number;
    p.string = text;
    return p;
}
}  // namespace

TEST(AmfDump, EveryKindOfPropertyAndNestedMembers) {
    AmfObject inner;
    inner.props = {dumpProp("width", AMF_NUMBER, 640)};
    // The name is longer than the dump's column of 18 characters: the expected line shows it cut
    // to "a_name_longer_than", while shorter names are padded on the left.
    AmfProperty meta = dumpProp("a_name_longer_than_eighteen", AMF_ECMA_ARRAY);
    meta.object = inner;
    AmfProperty date = dumpProp("when", AMF_DATE, 1500.5);
    date.utcOffset = -480;
    AmfObject obj;
    obj.props = {dumpProp("duration", AMF_NUMBER, 12.345),
                 dumpProp("stereo", AMF_BOOLEAN, 1),
                 dumpProp("", AMF_STRING, 0, "onMetaData"),
                 date,
                 dumpProp("x", AMF_NULL),
                 dumpProp("y", AMF_UNDEFINED),
                 meta};
    g_dumpLines.clear();
    RTMP_TraceSetOutput(collectDumpLines);
    AMF_DumpObject(obj);
    // A default-constructed property has no valid type and must print as "INVALID" without reading
    // its other members.
    AMF_DumpProperty(AmfProperty{});
    RTMP_TraceSetOutput(nullptr);
    // The order follows the members, with the array's own begin and end nested before the outer
    // end. A null prints without its name "x". AMF_UNDEFINED prints as an invalid type: the
    // decoder stores undefined as null, so it doesn't produce this type from that marker.
    const std::vector<std::string> expected = {
        "(object begin)",
        "Property: <Name:           duration, NUMBER:\t12.35>",
        "Property: <Name:             stereo, BOOLEAN:\tTRUE>",
        "Property: <Name:           no-name., STRING:\tonMetaData>",
        "Property: <Name:               when, DATE:\ttimestamp: 1500.50, UTC offset: -480>",
        "Property: NULL",
        "Property: <Name:                  y, INVALID TYPE 0x06>",
        "Property: <Name: a_name_longer_than, ECMA_ARRAY>",
        "(object begin)",
        "Property: <Name:              width, NUMBER:\t640.00>",
        "(object end)",
        "(object end)",
        "Property: INVALID",
    };
    EXPECT_EQ(g_dumpLines, expected);
}
