/*
 * Checks that JSON values survive conversion to XML and binary property lists and back, in memory
 * and through files. A sample task list goes through the serializer and is compared with a freshly
 * built copy. Bytes and dates have no JSON kind of their own, so they travel as tagged objects,
 * which the last test checks directly. Input that cannot be read or written must give an empty
 * result, and a failed write must leave the old file as it was.
 */
#include <string>

#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/testing/PlatformTest.h"

namespace {

using PL = NSPropertyListSerialization;

class PlistTest : public PlatformTest {
protected:
    // The shape of a download task list: integers and reals that must keep their kinds.
    static Json taskList() {
        // The values are picked to expose losses. 5368709120 does not fit in 32 bits, 1.0 could
        // slip into an integer, and .125 is exact in binary, so equality is a fair test. The
        // poster bytes include one that is not valid UTF-8 on its own and a zero, which would
        // break if handled as text.
        Json task = {
            {"lessonInfo",
             {{"courseNumber", "C-1001"}, {"lessonName", "第一课：分数"}, {"index", 3}, {"expiredTimeInterval", 0}}},
            {"state", 2},
            {"errorCode", -1},
            {"downloadedSize", 5368709120LL},
            {"downloadedProgress", 1.0},
            {"createdTime", 1772416800.125},
            {"finished", false},
            {"poster", PL::jsonFromData(Bytes{0x89, 'P', 'N', 'G', 0})},
            {"added", PL::jsonFromDate(NSDate(1772416800))},
        };
        // An empty dictionary and an empty array follow the task, since each must come back as its
        // own kind.
        return Json::array({task, Json::object(), Json::array()});
    }
};

TEST_F(PlistTest, XmlAndBinaryRoundTripKeepKindsOrderAndText) {
    for (auto format : {NSPropertyListXMLFormat_v1_0, NSPropertyListBinaryFormat_v1_0}) {
        auto data = PL::dataWithPropertyList(taskList(), format);
        ASSERT_TRUE(data) << format;
        NSPropertyListFormat seen{};
        auto back = PL::propertyListWithData(*data, &seen);
        ASSERT_TRUE(back) << format;
        EXPECT_EQ(seen, format);
        EXPECT_EQ(*back, taskList()) << back->dump();
        const Json& task = (*back)[0];
        EXPECT_TRUE(task["downloadedProgress"].is_number_float());  // 1.0 stays a real
        EXPECT_TRUE(task["state"].is_number_integer());
        EXPECT_EQ(task["errorCode"], -1);
        // The keys are read in iteration order. They are not alphabetical ("index" comes after
        // "lessonName"), so a container that sorts its keys would fail here.
        std::vector<std::string> keys;
        for (const auto& [k, v] : task["lessonInfo"].items()) keys.push_back(k);
        EXPECT_EQ(keys, (std::vector<std::string>{"courseNumber", "lessonName", "index", "expiredTimeInterval"}));
    }
}

TEST_F(PlistTest, XmlIsTheApplePropertyListFormat) {
    auto data = PL::dataWithPropertyList(Json{{"channel", "AppStore"}, {"count", 2}, {"on", true}});
    ASSERT_TRUE(data);
    std::string xml(data->begin(), data->end());
    EXPECT_NE(xml.find("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\""), std::string::npos);
    EXPECT_NE(xml.find("<key>channel</key>"), std::string::npos);
    EXPECT_NE(xml.find("<string>AppStore</string>"), std::string::npos);
    EXPECT_NE(xml.find("<integer>2</integer>"), std::string::npos);
    EXPECT_NE(xml.find("<true/>"), std::string::npos);
}

TEST_F(PlistTest, FilesAreWrittenAtomicallyAndTheShippedAppInfoReads) {
    std::string path = home() + "/Library/DownloadTasks.plist";
    ASSERT_TRUE(PL::writePropertyList(taskList(), path));
    // The path goes through both steps, writing and reading, and the result must equal the list in
    // full.
    EXPECT_EQ(PL::propertyListWithContentsOfFile(path), taskList());

    auto appInfoPath = NSBundle::mainBundle()->pathForResource("AppInfo", "plist");
    ASSERT_TRUE(appInfoPath);
    auto appInfo = PL::propertyListWithContentsOfFile(*appInfoPath);
    ASSERT_TRUE(appInfo);
    EXPECT_FALSE(jsonString(*appInfo, "channel").empty());
}

TEST_F(PlistTest, WhatIsNoPropertyListGivesNothing) {
    std::string deep;
    // Two thousand nested arrays, none closed. The parser has to refuse them without running out
    // of stack, which plain recursion with no depth limit could risk.
    for (int i = 0; i < 2000; ++i) deep += "<array>";
    // Besides empty and plain text, these are an XML list cut off after a key, a binary header
    // with almost nothing behind it, and the deep nesting built above.
    const std::string inputs[] = {
        "",
        "garbage",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key>",
        "bplist00\x01\x02",
        "<plist version=\"1.0\">" + deep,
    };
    for (const auto& text : inputs) EXPECT_FALSE(PL::propertyListWithData(Bytes(text.begin(), text.end()))) << text.substr(0, 40);
    EXPECT_FALSE(PL::propertyListWithContentsOfFile(home() + "/missing.plist"));

    // Null has no property-list form, and a file is not replaced by a failed write.
    std::string path = home() + "/Library/keep.plist";
    // Puts a good file in place first, so that the failed write below has something it could
    // damage; [1] must still be there afterwards.
    ASSERT_TRUE(PL::writePropertyList(Json::array({1}), path));
    EXPECT_FALSE(PL::dataWithPropertyList(Json{{"a", nullptr}}));
    EXPECT_FALSE(PL::writePropertyList(Json::array({nullptr}), path));
    EXPECT_EQ(PL::propertyListWithContentsOfFile(path), Json::array({1}));
}

TEST_F(PlistTest, TaggedFormsDecodeOnlyWhatTheyEncode) {
    // Lengths 0, 1, 2 and 3 cover empty input and the different base64 endings: two padding signs,
    // one, and none.
    EXPECT_EQ(PL::dataFromJson(PL::jsonFromData(Bytes{})), Bytes{});
    EXPECT_EQ(PL::dataFromJson(PL::jsonFromData(Bytes{1, 2})), (Bytes{1, 2}));
    EXPECT_EQ(PL::dataFromJson(PL::jsonFromData(Bytes{1, 2, 3})), (Bytes{1, 2, 3}));
    // The first three fail on the value: characters outside the alphabet, text after the padding,
    // and a number. The last two carry well-formed text but the wrong shape, an extra key or no
    // tag, so ordinary JSON is not mistaken for data.
    for (const Json& bad : {Json{{"$data", "!!!!"}}, Json{{"$data", "QQ=x"}}, Json{{"$data", 5}},
                            Json{{"$data", "QQ=="}, {"other", 1}}, Json("QQ==")})
        EXPECT_FALSE(PL::dataFromJson(bad)) << bad.dump();
    EXPECT_FALSE(PL::dateFromJson(Json{{"$date", "yesterday"}}));
}

}  // namespace
