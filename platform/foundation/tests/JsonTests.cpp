#include <cmath>

#include <gtest/gtest.h>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/coding/JsonReader.h"

namespace {
std::string pretty(const Json& v) {
    return NSJSONSerialization::dataWithJSONObject(v, NSJSONWritingPrettyPrinted).value_or("<none>");
}
std::string compact(const Json& v) { return NSJSONSerialization::dataWithJSONObject(v).value_or("<none>"); }

TEST(JsonWriter, PrettyBytesAsThePlatformWritesThem) {
    EXPECT_EQ(pretty(Json{{"oid", "0f3a"}}), "{\n  \"oid\" : \"0f3a\"\n}");
    Json nested = Json::object();
    nested["a"] = Json::array({1, "x", Json::object({{"b", nullptr}})});
    nested["c"] = Json::object({{"d", true}, {"e", 4.5}});
    EXPECT_EQ(pretty(nested),
              "{\n"
              "  \"a\" : [\n"
              "    1,\n"
              "    \"x\",\n"
              "    {\n"
              "      \"b\" : null\n"
              "    }\n"
              "  ],\n"
              "  \"c\" : {\n"
              "    \"d\" : true,\n"
              "    \"e\" : 4.5\n"
              "  }\n"
              "}");
    EXPECT_EQ(pretty(Json::array({"1", "2"})), "[\n  \"1\",\n  \"2\"\n]");
    EXPECT_EQ(pretty(Json::object()), "{\n\n}");
    EXPECT_EQ(pretty(Json::array()), "[\n\n]");
}

TEST(JsonWriter, CompactFormAndEscapes) {
    Json v = Json::object();
    v["url"] = "http://a.com/x";
    v["text"] = "中\"\\\n\t\x01";
    v["n"] = Json::array({12, -3, 0.25, 1e20});
    EXPECT_EQ(compact(v), R"({"url":"http:\/\/a.com\/x","text":"中\"\\\n\t\u0001","n":[12,-3,0.25,1e+20]})");
}

TEST(JsonWriter, RefusesWhatHasNoJsonForm) {
    EXPECT_FALSE(NSJSONSerialization::dataWithJSONObject(Json("fragment")));
    EXPECT_FALSE(NSJSONSerialization::dataWithJSONObject(Json(12)));
    EXPECT_FALSE(NSJSONSerialization::dataWithJSONObject(Json::array({std::nan("")})));
    EXPECT_FALSE(NSJSONSerialization::dataWithJSONObject(Json::object({{"k", "\xFF"}})));
    EXPECT_TRUE(NSJSONSerialization::isValidJSONObject(Json::array()));
}

TEST(JsonReader, FragmentsOnlyWhenAllowed) {
    struct Case {
        std::string text;
        unsigned long options;
        bool ok;
    } cases[] = {
        {R"({"a":1})", 0, true},
        {" [1,2] \n", 0, true},
        {"\"text\"", 0, false},
        {"\"text\"", NSJSONReadingAllowFragments, true},
        {"12", NSJSONReadingAllowFragments, true},
        {"null", NSJSONReadingAllowFragments, true},
        {"", NSJSONReadingAllowFragments, false},
        {"{\"a\":1} x", 0, false},  // trailing garbage
        {"{'a':1}", 0, false},
        {"[\"\xFF\"]", 0, false},  // not UTF-8
    };
    for (const auto& c : cases) {
        std::string error;
        auto v = NSJSONSerialization::JSONObjectWithData(c.text, c.options, &error);
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        EXPECT_EQ(error.empty(), c.ok) << c.text;
    }
    EXPECT_EQ(NSJSONSerialization::JSONObjectWithData(std::string("12"), NSJSONReadingAllowFragments), Json(12));
}

TEST(JsonReader, RefusesTooDeepNestingAndRoundTrips) {
    std::string deep(100000, '[');
    EXPECT_FALSE(NSJSONSerialization::JSONObjectWithData(deep + std::string(100000, ']')));
    std::string fine = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(NSJSONSerialization::JSONObjectWithData(fine));

    std::string text = R"({"b":[1,2.5,"中\/"],"a":{"x":null}})";
    auto v = NSJSONSerialization::JSONObjectWithData(std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_TRUE(v);
    EXPECT_EQ(compact(*v), text);  // member order is kept

    // A repeated key keeps its first place and takes its last value.
    auto repeated = NSJSONSerialization::JSONObjectWithData(std::string(R"({"a":1,"b":{"c":2},"a":[3]})"));
    ASSERT_TRUE(repeated);
    EXPECT_EQ(compact(*repeated), R"({"a":[3],"b":{"c":2}})");
}

TEST(JsonReader, NumbersKeepTheirTypesAndTextIsCheckedUtf8) {
    using T = Json::value_t;
    struct Case {
        std::string text;
        bool ok;
        T type = T::null;
        std::string compact = "";
    } cases[] = {
        {"0", true, T::number_unsigned, "0"},
        {"-0", true, T::number_integer, "0"},
        {"18446744073709551615", true, T::number_unsigned, "18446744073709551615"},
        {"18446744073709551616", true, T::number_float, "1.8446744073709552e+19"},  // past 64 bits
        {"-9223372036854775809", true, T::number_float, "-9.223372036854776e+18"},
        {"-2.5E-3", true, T::number_float, "-0.0025"},
        {"1e-400", true, T::number_float, "0.0"},
        {"1e400", false},  // past a double's range
        {"01", false},
        {"1.", false},
        {"-", false},
        {"\"\\ud83d\\ude00\\u00e9\\u0000\"", true, T::string, "\"😀é\\u0000\""},
        {"\"\\udc00\"", false},  // a low surrogate alone
        {"\"\\ud800\\u0041\"", false},
        {"\"\xc0\xaf\"", false},                     // an overlong form
        {"\"\xed\xa0\x80\"", false},                 // a surrogate written in UTF-8
        {"\"\xf4\x90\x80\x80\"", false},             // past U+10FFFF
        {"\"a\tb\"", false},                         // a control character unescaped
        {"\xef\xbb\xbf[1]", true, T::array, "[1]"},  // a byte order mark
        {"\xef\xbb[1]", false},
        {std::string(511, '[') + "{}" + std::string(511, ']'), true, T::array},
        {std::string(512, '[') + "{}" + std::string(512, ']'), false},  // one level past the limit
    };
    for (const auto& c : cases) {
        std::string error;
        Json v = jsonParse(c.text, &error);
        ASSERT_EQ(!v.is_discarded(), c.ok) << c.text;
        EXPECT_EQ(error.empty(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(v.type(), c.type) << c.text;
        if (!c.compact.empty()) {
            EXPECT_EQ(v.dump(), c.compact) << c.text;
        }
    }
    // Many members, some repeated past the point where the reader indexes them.
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i % 40) + "\":" + std::to_string(i);
    Json many = jsonParse(text + "}");
    ASSERT_EQ(many.size(), 40u);
    EXPECT_EQ(many.begin().key(), "k0");
    EXPECT_EQ(many["k0"], 80);
    EXPECT_EQ(many["k39"], 79);
}

TEST(JsonNulls, RemovedAtAnyDepthButNotFromArrays) {
    auto v = NSJSONSerialization::JSONObjectWithData(
        std::string(R"({"a":null,"b":{"c":null,"d":1},"e":[{"f":null,"g":2},null],"h":""})"));
    ASSERT_TRUE(v);
    EXPECT_EQ(compact(jsonRemovingNulls(*v)), R"({"b":{"d":1},"e":[{"g":2},null],"h":""})");
}

TEST(JsonObject, RoomReservedKeepsTheMembersAndTheirPlaces) {
    Json object = {{"z", 1}, {"a", {{"deep", "x"}}}};
    jsonReserveMembers(object, 20);
    const Json* deep = &object["a"]["deep"];
    for (int i = 0; i < 20; ++i) object["k" + std::to_string(i)] = i;
    EXPECT_EQ(deep, &object["a"]["deep"]);  // nothing was moved by the members added
    EXPECT_EQ(object.begin().key(), "z");
    EXPECT_EQ(object.size(), 22u);

    Json none;
    jsonReserveMembers(none, 3);
    EXPECT_TRUE(none.is_object() && none.empty());
    Json list = Json::array({1});
    jsonReserveMembers(list, 3);  // not an object: left as it is
    EXPECT_EQ(list, Json::array({1}));
}
}  // namespace
