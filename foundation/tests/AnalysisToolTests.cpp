#include <gtest/gtest.h>

#include "foundation/analytics/VXAnalysisTool.h"
#include "foundation/common/VXFileManagerTool.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/testing/PlatformTest.h"

namespace {

class AnalysisToolTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VXAnalysisTool::shareInstance()->pushOpenReporter = [this](const std::string& type, const std::string& cc) {
            reports.push_back(type + ":" + cc);
        };
    }
    std::vector<std::string> reports;
};

TEST_F(AnalysisToolTest, PolicyZeroReportsEachOpenAtOnce) {
    VXAnalysisTool::startWithAppkey(std::string("123"), 0);
    VXAnalysisTool::pushAnalysis(std::string("12345"));
    VXAnalysisTool::pushAnalysis(std::string());
    VXAnalysisTool::pushAnalysis(std::nullopt);
    EXPECT_EQ(reports, std::vector<std::string>{"open:12345"});
}

TEST_F(AnalysisToolTest, PolicyOneCollectsEachIdOnce) {
    VXAnalysisTool::startWithAppkey(std::string("123"), 1);
    for (const char* id : {"a", "b", "a", "c"}) VXAnalysisTool::pushAnalysis(std::string(id));
    auto tool = VXAnalysisTool::shareInstance();
    EXPECT_EQ(tool->getValueFormFileWithKey("PushKey"), (Json::array({"a", "b", "c"})));
    auto file =
        NSPropertyListSerialization::propertyListWithContentsOfFile(VXFileManagerTool::cachesDir() + "/analysis/analy.plist");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ((*file)["PushKey"], (Json::array({"a", "b", "c"})));
    EXPECT_TRUE(reports.empty());
}

TEST_F(AnalysisToolTest, OtherPoliciesDoNothing) {
    VXAnalysisTool::startWithAppkey(std::string("123"), 2);
    VXAnalysisTool::pushAnalysis(std::string("9"));
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(VXAnalysisTool::shareInstance()->getValueFormFileWithKey("PushKey").has_value());
}

}  // namespace
