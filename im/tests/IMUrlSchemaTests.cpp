#include <fstream>

#include "im/core/Service/VXIMUrlSchema.h"
#include "platform/foundation/NSLog.h"
#include "platform/testing/PlatformTest.h"

namespace {

class IMUrlSchemaTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        logPath = home() + "/log.txt";
        NSLogSetFile(logPath);
    }
    void TearDown() override {
        NSLogSetFile("");
        PlatformTest::TearDown();
    }
    size_t matchFailures() {
        std::ifstream in(logPath);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        size_t n = 0;
        for (size_t at = text.find("匹配失败"); at != std::string::npos; at = text.find("匹配失败", at + 1)) ++n;
        return n;
    }
    std::string logPath;
};

TEST_F(IMUrlSchemaTest, LinksReachTheActionsNamedByTheirQuery) {
    auto handler = VXIMUrlSchema::shareInstance();
    EXPECT_EQ(handler, VXIMUrlSchema::shareInstance());
    EXPECT_EQ(handler->actionManager(), VXIMUrlSchema::shareInstance()->actionManager());

    handler->handleUrl("dovant://o.c?a=open&id=5");  // nothing registered: nothing happens
    EXPECT_EQ(matchFailures(), 0u);

    std::vector<Json> calls;
    handler->actionManager()->on("open",
                                 [&](const Ref<NSObject>& target, const std::optional<Json>& data, const VXCFActionCallback&) {
                                     EXPECT_EQ(target, nullptr);
                                     calls.push_back(data.value_or(Json()));
                                 });
    struct Row {
        const char* link;
        size_t calls, failures;
    };
    const Row rows[] = {
        {"dovant://o.c?a=open&id=5", 1, 0},
        {"dovant://o.c/any/path?a=open&id=%E4%BA%94", 2, 0},
        {"dovant://x.y?a=open&id=5", 2, 1},
        {"DOVANT://o.c?a=open&id=5", 2, 1},
        {"other://o.c?a=open", 2, 1},
        {"not a url", 2, 1},
        {"dovant://o.c", 2, 1},
        {"dovant://o.c?a=close", 2, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.link);
        handler->handleUrl(r.link);
        EXPECT_EQ(calls.size(), r.calls);
        EXPECT_EQ(matchFailures(), r.failures);
    }
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(jsonString(calls[0], "id"), "5");
    EXPECT_EQ(jsonString(calls[0], "a"), "open");
    EXPECT_EQ(jsonString(calls[1], "id"), "五");
}

}  // namespace
