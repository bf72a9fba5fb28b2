// The class course record and the values its rows derive from it.
#include <gtest/gtest.h>

#include "app/Base/Model/ClassCourseModel.h"
#include "platform/foundation/coding/Json.h"

namespace {

// Takes raw text so that a case can leave out keys altogether, which is a different input from a
// key with an empty value.
Ref<ClassCourseModel> course(const char* json) { return ClassCourseModel::initWithDic(Json::parse(json)); }

// A market status counts only as 1, 2 or 3, and "3" as a string reads the same as a number. A
// missing or empty market, a missing status, 0 and 4 all give 0, even with a price beside them.
TEST(ClassCourseModel, PromotionStateOnlyFromAFilledMarket) {
    struct Case {
        const char* json;
        long state;
    };
    for (const auto& c : std::vector<Case>{{R"({})", 0},
                                           {R"({"market": {}})", 0},
                                           {R"({"market": {"market_status": 1, "price": "99"}})", 1},
                                           {R"({"market": {"market_status": 2}})", 2},
                                           {R"({"market": {"market_status": "3"}})", 3},
                                           {R"({"market": {"market_status": 0, "price": "99"}})", 0},
                                           {R"({"market": {"market_status": 4, "price": "99"}})", 0},
                                           {R"({"market": {"price": "99"}})", 0}}) {
        auto model = course(c.json);
        ASSERT_TRUE(model) << c.json;
        EXPECT_EQ(model->promotionState(), c.state) << c.json;
    }
}

// placesLeft is max_student minus total_pay: 20 - 5 gives 15, and 20 - 23 gives -3 because the
// result is not clamped. Statuses 2 to 6 have a history text, while 7 or none gives an empty one.
// The late-join flag accepts both "1" and "true", and applyAction is button_type as a number, 0
// when absent.
TEST(ClassCourseModel, DerivedValues) {
    struct Case {
        const char* json;
        const char* history;
        long places;
        long action;
        bool joinLate;
    };
    for (const auto& c : std::vector<Case>{
             {R"({"status": "2", "max_student": "20", "total_pay": "5", "show_chaban_price": "1"})", "可报名", 15, 0, true},
             {R"({"status": "3"})", "暂停招生", 0, 0, false},
             {R"({"status": "4", "button_type": "2"})", "满班", 0, 2, false},
             {R"({"status": "5", "show_chaban_price": "true"})", "进行中", 0, 0, true},
             {R"({"status": "6", "show_chaban_price": "0"})", "已完成", 0, 0, false},
             {R"({"status": "7"})", "", 0, 0, false},
             {R"({"max_student": "20", "total_pay": "23"})", "", -3, 0, false},
             {R"({"button_type": "0"})", "", 0, 0, false}}) {
        auto model = course(c.json);
        // Fatal, because the checks below dereference the model.
        ASSERT_TRUE(model) << c.json;
        EXPECT_EQ(model->historyStateText(), c.history) << c.json;
        EXPECT_EQ(model->placesLeft(), c.places) << c.json;
        EXPECT_EQ(model->applyAction(), c.action) << c.json;
        EXPECT_EQ(model->showsJoinLatePrice(), c.joinLate) << c.json;
    }
}

TEST(ClassCourseModel, ListsInOrder) {
    EXPECT_TRUE(ClassCourseModel::initWithNSArrayDic(Json::array()).empty());
    // A null value gives an empty list just as an empty array does, so callers need no check of
    // their own.
    EXPECT_TRUE(ClassCourseModel::initWithNSArrayDic(Json()).empty());
    auto list = ClassCourseModel::initWithNSArrayDic(
        Json::parse(R"([{"name": "小升初数学冲刺班"}, {"name": "钢琴启蒙小班"}, {"name": "雅思口语精讲"}])"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->name.value_or(""), "小升初数学冲刺班");
    EXPECT_EQ(list[2]->name.value_or(""), "雅思口语精讲");
}

}  // namespace
