/*
 * Checks composed error codes, the log's level mask and the JSON helpers. Error codes are compared
 * before and after the process-wide prefix is configured. Log output is captured from stderr for
 * one mask at a time and passed through messages(), which leaves the text that does not vary
 * between runs. The JSON test covers input that must give no value.
 */
#include <gtest/gtest.h>

#include "foundation/base/VXCFError.h"
#include "foundation/base/VXCFErrorConfig.h"
#include "foundation/base/VXCFJSONUtils.h"
#include "foundation/base/log/VXCFLog.h"
#include "platform/testing/PlatformTest.h"

namespace {

class ErrorTest : public PlatformTest {};

TEST_F(ErrorTest, ComposedCodes) {
    struct Case {
        int64_t code, expected;
    } cases[] = {{-1009, 1001011009}, {5, 1001010005}, {123456, 1001013456}, {0, 1001010000}};
    // The default prefix 100101 is followed by the last four digits of the absolute code: -1009
    // gives 1009, 5 gives 0005 and 123456 gives 3456. These cases must run before the
    // configuration below replaces the prefix.
    for (const auto& c : cases) EXPECT_EQ(VXCFError::errorCodeWithCode(c.code), c.expected) << c.code;
    VXCFError::configDefaultWithDomain("any", "2", "003", "02");
    // The parts "2", "003" and "02" are joined with 0042 to make 2003020042.
    EXPECT_EQ(VXCFError::errorCodeWithCode(42), 2003020042);
    EXPECT_EQ(VXCFError::errorWithCode(42, "r")->domain, "any");
    EXPECT_EQ(VXCFError::errorWithCode(42, "r")->code, 42);  // kept as given
}

// The messages of the log records, without their time and process prefix.
std::string messages(const std::string& records) {
    std::string out;
    size_t start = 0;
    while (start < records.size()) {
        size_t end = records.find('\n', start);
        std::string line = records.substr(start, end - start);
        // The prefix ends at the first "] ", so a message holding the same characters keeps them.
        // A line without the mark is kept whole, which makes unexpected output show up in the
        // comparison.
        size_t mark = line.find("] ");
        out += (mark == std::string::npos ? line : line.substr(mark + 2)) + "\n";
        // The last line may lack a newline. Leaving here matters because npos + 1 wraps to 0 and
        // would start the text over without end.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

TEST(VXCFLogTest, MaskDecidesWhatIsWritten) {
    // The mask adds up bits: 1 debug, 2 info, 4 warn, 8 error, and 16 for both errorAndAssert and
    // fatal. 28 = 4 + 8 + 16 thus drops debug and info, and a lower bit does not bring in the
    // levels above it.
    struct Step {
        int32_t mask;
        const char* expected;
    } steps[] = {
        {28, "warn:w\nerror:e\nerrorAndAssert:a\nfatal:f\n"},
        {8, "error:e\n"},
        {16, "errorAndAssert:a\nfatal:f\n"},
        {3, "debug:d\ninfo:i\n"},
        {2, "info:i\n"},
    };
    for (const auto& s : steps) {
        VXCFLog::setLogLevel(s.mask);
        testing::internal::CaptureStderr();
        VXCFLog::debug("d");
        VXCFLog::info("%s", "i");
        VXCFLog::warn("w");
        VXCFLog::error("%c", 'e');
        VXCFLog::errorAndAssert("a");
        VXCFLog::fatal("f");
        // A null format writes no record, even with the error bit set.
        VXCFLog::error(nullptr);
        EXPECT_EQ(messages(testing::internal::GetCapturedStderr()), s.expected) << s.mask;
    }
    // The level is shared by the whole process, so 28 is set again for the tests that follow.
    VXCFLog::setLogLevel(28);
}

TEST(JsonUtils, RefuseScalarsAndBadText) {
    auto two = VXCFJSONUtils::VXCF_stringToJson("[1, 2]");
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->size(), 2u);
    EXPECT_FALSE(VXCFJSONUtils::VXCF_stringToJson("not json").has_value());
    EXPECT_FALSE(VXCFJSONUtils::VXCF_stringToJson(std::nullopt).has_value());
    // 42 is valid JSON, but a bare number at the top level is refused.
    EXPECT_FALSE(VXCFJSONUtils::VXCF_stringToJson("42").has_value());
    EXPECT_EQ(VXCFJSONUtils::VXCF_jsonToString(Json::object()), "{}");
    EXPECT_FALSE(VXCFJSONUtils::VXCF_jsonToString(Json("\xff")).has_value());
    // The byte 0xff is not valid UTF-8. Inside an array the refusal cannot come from the scalar
    // rule, so this case tests the text itself.
    EXPECT_FALSE(VXCFJSONUtils::VXCF_jsonToString(Json::array({"\xff"})).has_value());
}

}  // namespace
