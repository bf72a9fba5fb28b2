// The video-course models made from replies.

#include <gtest/gtest.h>

#include "platform/testing/PlatformTest.h"
#include "video/course/VideoCourseModels.h"

namespace {

using VideoCourseModelTest = PlatformTest;

// One course object goes through both factories: the single one fills teacherModel and
// organizationModel, the list one leaves them empty. Code that is handed a listed course must
// therefore test both before use.
TEST_F(VideoCourseModelTest, CoursesTakeNumbersAsTextAndTheirTeacherOnlyWhenMadeAlone) {
    Json course{{"price", 0},
                {"number", 12},
                {"name", "分数"},
                {"teacher", {{"name", "王老师"}, {"number", 88}}},
                {"organization", {{"id", "O1"}, {"name", "机构"}}},
                {"button", {{"name", "购买"}}}};
    auto alone = VideoCourseModel::initWithDic(course);
    ASSERT_TRUE(alone);
    // The numbers 0 and 12 arrive as the texts "0" and "12", so a price of zero stays a real value
    // and is not taken for a missing one.
    EXPECT_EQ(alone->price, "0");
    EXPECT_EQ(alone->number, "12");
    ASSERT_TRUE(alone->teacherModel);
    EXPECT_EQ(alone->teacherModel->number, "88");
    ASSERT_TRUE(alone->organizationModel);
    EXPECT_EQ(alone->button["name"], "购买");
    // The string entry is dropped rather than kept as a null, so the list has one element and
    // listed[0] is the course.
    auto listed = VideoCourseModel::initWithNSArrayDic(Json::array({course, "not an object"}));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_FALSE(listed[0]->teacherModel);
    EXPECT_FALSE(listed[0]->organizationModel);
    auto bare = VideoCourseModel::initWithDic(Json{{"name", "x"}});
    EXPECT_FALSE(bare->teacherModel);
    // A null Json gives no model at all, while an object with nothing but a name still gives one.
    EXPECT_FALSE(VideoCourseModel::initWithDic(Json()));
}

TEST_F(VideoCourseModelTest, LessonsListsAndTheEvaluationSummary) {
    auto lessons = VideoLessonModel::initWithNSArrayDic(Json::array({{{"index", 1}, {"section_id", "7001"}, {"pay_status", 3}}}));
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_EQ(lessons[0]->index, "1");
    EXPECT_EQ(lessons[0]->pay_status, "3");
    EXPECT_FALSE(lessons[0]->isSelect);
    // A null reply and an empty array both end as an empty list, so callers need no separate check
    // for null.
    for (const Json& none : {Json(), Json::array()}) EXPECT_TRUE(GeneralVideoCourseModel::initWithNSArrayDic(none).empty());

    Json summary{{"is_free", 1},        {"has_comment", false},
                 {"can_comment", true}, {"user_total_number", 42},
                 {"average", 4.5},      {"comment_tag", Json::array({{{"name", "讲得清楚"}, {"type", 2}}})}};
    auto made = VideoCourseGeneralCommentModel::initWithDic(summary);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->is_free);
    EXPECT_EQ(made->user_total_number, 42);
    EXPECT_EQ(made->average, 4.5);
    // Every round starts from a fresh copy and spoils one field, first by removing it and then by
    // setting it to null. Either way the whole model is refused. comment_tag is not in this list.
    for (const char* required : {"is_free", "has_comment", "can_comment", "user_total_number", "average"}) {
        Json missing = summary;
        missing.erase(required);
        EXPECT_FALSE(VideoCourseGeneralCommentModel::initWithDic(missing)) << required;
        Json null = summary;
        null[required] = nullptr;
        EXPECT_FALSE(VideoCourseGeneralCommentModel::initWithDic(null)) << required;
    }
}

}  // namespace
