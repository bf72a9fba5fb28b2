#include <gtest/gtest.h>

#include "foundation/common/VXAction.h"
#include "foundation/base/VXCFAction.h"
#include "platform/testing/PlatformTest.h"

namespace {

struct QueryCase {
    const char* query;
    Json expected;  // null: no dictionary at all
};

TEST(RouterQuery, ParsesPiecesAsTheRouterReadsThem) {
    const QueryCase cases[] = {
        {"a=topic&id=7", Json{{"a", "topic"}, {"id", "7"}}},
        {"flag", Json{{"flag", nullptr}}},                    // no "=": the null marker
        {"k=", Json{{"k", nullptr}}},                         // empty value: the null marker
        {"k=a=b&x=1", Json{{"x", "1"}}},                      // two "=": dropped
        {"p=1%2B1&q=1+1", Json{{"p", "1+1"}, {"q", "1+1"}}},  // "+" stays "+"
        {"n=%E4%B8%AD", Json{{"n", "中"}}},
        {"bad=%E4%B8&ok=1", Json{{"bad", nullptr}, {"ok", "1"}}},  // undecodable value
        {"%ZZ=1&ok=2", Json{{"ok", "2"}}},                         // undecodable key: dropped
        {"k=1&k=2", Json{{"k", "2"}}},                             // the later piece wins
        {"a=b=c", Json()},                                         // nothing taken
    };
    for (const auto& c : cases) {
        auto parsed = ::detail::parseRouterQuery(c.query);
        if (c.expected.is_null()) {
            EXPECT_FALSE(parsed.has_value()) << c.query;
        } else {
            ASSERT_TRUE(parsed.has_value()) << c.query;
            EXPECT_EQ(*parsed, c.expected) << c.query;
        }
    }
}

class RouterTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        router = make<VXAction>();
        router->scheme = "diziruzeziv";
        router->host = "o.c";
        router->actionKey = "a";
        router->on("topic", [this](const Ref<NSObject>&, const std::optional<Json>& data) {
            calls.push_back(data ? data->dump() : "absent");
        });
    }
    bool send(const char* scheme, const char* host, const char* path, const char* query) {
        ::detail::RouterURL url{scheme ? std::optional<std::string>(scheme) : std::nullopt,
                                host ? std::optional<std::string>(host) : std::nullopt, path,
                                query ? std::optional<std::string>(query) : std::nullopt};
        return router->dispatch(nullptr, url);
    }
    Ref<VXAction> router;
    std::vector<std::string> calls;
};

TEST_F(RouterTest, MatchingUrlRunsHandlersWithTheWholeQuery) {
    EXPECT_TRUE(send("diziruzeziv", "o.c", "", "a=topic&id=7"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], R"({"a":"topic","id":"7"})");
}

TEST_F(RouterTest, SchemeAndHostRules) {
    EXPECT_FALSE(send("Diziruzeziv", "o.c", "", "a=topic"));  // case matters
    EXPECT_FALSE(send(nullptr, "o.c", "", "a=topic"));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(send("diziruzeziv", "other", "", "a=topic"));  // mismatch still answers YES
    EXPECT_NE(testing::internal::GetCapturedStderr().find("匹配失败"), std::string::npos);
    EXPECT_TRUE(send("diziruzeziv", "o.c", "", "id=7"));  // no action field
    testing::internal::CaptureStderr();
    EXPECT_TRUE(send("diziruzeziv", "o.c", "", "a=none"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("action none not run: no listener"), std::string::npos);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RouterTest, PathMustMatchWithoutItsLeadingSlash) {
    router->path = "go";
    EXPECT_TRUE(send("diziruzeziv", "o.c", "", "a=topic"));
    EXPECT_TRUE(send("diziruzeziv", "o.c", "/went", "a=topic"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(send("diziruzeziv", "o.c", "/go", "a=topic"));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(RouterTest, HandlersRunInOrderUntilOff) {
    router->on("topic", [this](const Ref<NSObject>&, const std::optional<Json>&) { calls.push_back("second"); });
    send("diziruzeziv", "o.c", "", "a=topic");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], "second");
    router->off("topic");
    testing::internal::CaptureStderr();
    send("diziruzeziv", "o.c", "", "a=topic");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("action topic not run"), std::string::npos);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(RouterTest, PayloadFieldIsHandedOverAlone) {
    router->payload = "id";
    send("diziruzeziv", "o.c", "", "a=topic&id=7");
    send("diziruzeziv", "o.c", "", "a=topic");
    EXPECT_EQ(calls, (std::vector<std::string>{"\"7\"", "absent"}));
}

TEST_F(RouterTest, WithoutHostTheUrlHostNamesTheAction) {
    router->host.reset();
    EXPECT_TRUE(send("diziruzeziv", "topic", "", nullptr));
    EXPECT_EQ(calls, (std::vector<std::string>{"absent"}));
}

TEST(VXCFActionTest, DispatchByNamePassesPayloadAndCallback) {
    auto router = make<VXCFAction>();
    Json seen;
    bool hadCallback = false;
    router->on("open", [&](const Ref<NSObject>&, const std::optional<Json>& data, const VXCFActionCallback& cb) {
        seen = data.value_or(Json("absent"));
        hadCallback = cb != nullptr;
    });
    EXPECT_FALSE(router->sendTotarget(nullptr, std::nullopt, Json(1)));
    EXPECT_TRUE(router->sendTotarget(nullptr, std::string("nobody"), Json(1)));
    EXPECT_TRUE(router->sendTotarget(nullptr, std::string("open"), Json{{"x", 1}}, [](const std::optional<Json>&) {}));
    EXPECT_EQ(seen, (Json{{"x", 1}}));
    EXPECT_TRUE(hadCallback);
    router->triggerEventToTarget(nullptr, Json{{"action", "open"}});
    EXPECT_FALSE(hadCallback);  // only dispatch by name carries a reply closure
}

}  // namespace

#include "platform/foundation/NSURL.h"

namespace {
TEST(RouterURLs, SendToTargetReadsTheUrl) {
    auto router = make<VXAction>();
    router->scheme = "diziruzeziv";
    router->host = "o.c";
    router->actionKey = "a";
    std::optional<Json> got;
    Ref<NSObject> gotTarget;
    router->on("teacher", [&](const Ref<NSObject>& target, const std::optional<Json>& data) {
        gotTarget = target;
        got = data;
    });
    auto screen = make<NSObject>();
    EXPECT_TRUE(router->sendTotarget(screen, NSURL::URLWithString("diziruzeziv://o.c?a=teacher&id=%E4%B8%AD+1")));
    EXPECT_EQ(gotTarget, screen);
    EXPECT_EQ(got, (Json{{"a", "teacher"}, {"id", "中+1"}}));
    EXPECT_FALSE(router->sendTotarget(screen, NSURL::URLWithString("https://o.c?a=teacher")));
    EXPECT_FALSE(router->sendTotarget(screen, nullptr));
}
}  // namespace
