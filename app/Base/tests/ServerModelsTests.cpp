#include <gtest/gtest.h>

#include "app/Base/Model/AreaModel.h"
#include "app/Base/Model/BannerModel.h"
#include "app/Base/Model/ClassCourseListModel.h"
#include "app/Base/Model/CourseModel.h"
#include "app/Base/Model/DailyMasterModel.h"
#include "app/Base/Model/MintorCategroyModel.h"
#include "app/Base/Model/ProvinceModel.h"
#include "app/Base/Model/SubjectModel.h"
#include "app/Base/Model/TeacherBaseModel.h"
#include "app/Base/Model/TeacherModel.h"

namespace {

Json J(const char* text) { return Json::parse(text); }

TEST(TeacherModels, ListBuildingForcesFirstLocalAndDropsTeachersWithBadElements) {
    auto teachers = TeacherModel::initWithNSArrayDic(J(R"([
        {"number":"t1","first_local":"1","comment_count":12,"is_online":true},
        {"number":"t2","photos":[{"name":"no id"}]},
        {"number":"t3","photos":null,"videos":[{"id":5,"name":"v"}],"comboes":[{"id":"c9","discount":"8.5"}]}])"));
    ASSERT_EQ(teachers.size(), 2u);
    EXPECT_EQ(teachers[0]->number, "t1");
    EXPECT_EQ(teachers[1]->number, "t3");
    for (auto& t : teachers) EXPECT_EQ(t->first_local, "0");
    EXPECT_EQ(teachers[0]->comment_count, "12");
    EXPECT_EQ(teachers[0]->is_online, "1");
    EXPECT_TRUE(teachers[1]->photos.empty());
    ASSERT_EQ(teachers[1]->videos.size(), 1u);
    EXPECT_EQ(teachers[1]->videos[0]->video_id, "5");
    EXPECT_EQ(teachers[1]->comboes[0]->comboes_id, "c9");
}

TEST(TeacherModels, EveryKindOfBadElementFailsTheTeacherButABadInstitutionDoesNot) {
    const char* bad[] = {R"({"photos":[{"name":"x"}]})", R"({"comboes":[{"hours":"3"}]})",
                         R"({"cases":[{"title":"x"}]})", R"({"courses":[{"name":"no id"}]})",
                         R"({"videos":"not a list"})",   R"({"courses":[[{"id":1}],[{"name":"deep"}]]})"};
    for (const char* b : bad) EXPECT_EQ(TeacherModel::initWithDic(J(b)), nullptr) << b;

    auto t = TeacherModel::initWithDic(J(R"({"organization":{"id":5,"description":"老牌机构","member_ship":"x"},
        "audio":{"audio_length":30}})"));
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->organization, nullptr);
    EXPECT_EQ(t->organization->organization_id, "5");
    EXPECT_EQ(t->organization->organization_description, "老牌机构");
    EXPECT_EQ(t->organization->member_ship, nullptr);
    EXPECT_EQ(t->audio["audio_length"], Json(30));

    // The header model's audio is a text: an object there leaves it empty.
    auto header = TeacherBaseModel::initWithDic(J(R"({"audio":{"a":1},"im":{"imUserName":"u1"}})"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->audio, std::nullopt);
    EXPECT_EQ(header->im->imUserName, "u1");
}

TEST(TeacherModels, DailyMasterKeepsItsVideoAndExportsUnderServerKeys) {
    auto m = DailyMasterModel::initWithDic(J(R"({"id":"d1","title":"每日名师","video":{"id":"v1","play_url":"http://p"}})"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->master_id, "d1");
    Json out = m->toDictionary();
    EXPECT_EQ(out["id"], "d1");
    EXPECT_EQ(out["video"]["id"], "v1");
    EXPECT_FALSE(out.contains("thumb"));
}

TEST(CourseModels, PricesAreReadWholeAndByKeyPath) {
    auto c = CourseModel::initWithDic(J(R"({"id":7,"price":{"teacher":120,"online":80}})"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->course_id, "7");
    EXPECT_EQ(c->price_teacher, "120");
    EXPECT_EQ(c->price_online, "80");
    EXPECT_EQ(c->price_student, std::nullopt);
    EXPECT_EQ(c->price_discuss, std::nullopt);
    EXPECT_EQ(c->price, J(R"({"teacher":120,"online":80})"));

    for (const char* p : {R"({"id":1,"price":null})", R"({"id":1,"price":"120"})", R"({"id":1,"price":3})"}) {
        auto plain = CourseModel::initWithDic(J(p));
        ASSERT_NE(plain, nullptr) << p;
        EXPECT_TRUE(plain->price.is_null());
        EXPECT_EQ(plain->price_teacher, std::nullopt);
    }
    EXPECT_EQ(CourseModel::initWithDic(J(R"({"name":"no id"})")), nullptr);
}

TEST(CourseModels, CourseListPriceAtSinglePrecisionAndLiveFlag) {
    auto list = ClassCourseListModel::initWithNSArrayDic(J(R"([{"price":"99.5"},{"price":99,"is_living":1},{"price":"0.1"}])"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->price, 99.5);
    EXPECT_FALSE(list[0]->is_living);
    EXPECT_EQ(list[1]->price, 99.0);
    EXPECT_TRUE(list[1]->is_living);
    EXPECT_EQ(list[2]->price, (double)0.1f);
}

TEST(CourseModels, SubjectTreesCategoriesAndBanners) {
    auto tree = SubjectModel::initWithDic(
        J(R"({"name":"全部","child":[{"id":2,"name":"小学","child":[{"id":"21","name":"数学","child":null}]}]})"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->subject_id, 0);
    ASSERT_EQ(tree->child.size(), 1u);
    EXPECT_EQ(tree->child[0]->child[0]->subject_id, 21);
    EXPECT_EQ(SubjectModel::initWithDic(J(R"({"child":[{"child":"x"}]})")), nullptr);
    // Exported and rebuilt, the tree is the same; a leaf's missing child list stays out.
    Json out = tree->toDictionary();
    EXPECT_FALSE(out["child"][0]["child"][0].contains("child"));
    EXPECT_EQ(SubjectModel::initWithDic(out)->toDictionary(), out);

    auto cat = MintorCategroyModel::initWithDic(J(R"({"id":3,"date_time":"2026-03-07"})"));
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->ID, 3.0);
    EXPECT_EQ(cat->dateTime, "2026-03-07");
    EXPECT_EQ(MintorCategroyModel::initWithDic(J(R"({"name":"x"})")), nullptr);

    auto banners = BannerModel::initWithNSArrayDic(J(R"([{"imgUrl":"a"},{"webUrl":"x"},{"imgUrl":"c"}])"));
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[1]->imgUrl, "c");
}

TEST(RegionModels, CitiesAreasAndProvinces) {
    for (const char* id : {R"("110")", "110", "110.0"}) {
        auto city = CityModel::initWithDic(J((std::string(R"({"name":"北京","id":)") + id + "}").c_str()));
        ASSERT_NE(city, nullptr) << id;
        EXPECT_EQ(city->city_id, 110);
    }
    EXPECT_EQ(CityModel::initWithDic(J(R"({"id":1,"name":null})")), nullptr);
    auto made = CityModel::initWithCity_id(5, "", "上海");
    Json out = made->toDictionary();
    EXPECT_EQ(out, J(R"({"id":5,"level":"","name":"上海"})"));
    auto back = CityModel::initWithDic(out);
    EXPECT_EQ(back->city_id, 5);
    EXPECT_EQ(back->level, "");

    auto areas = AreaModel::initWithNSArrayDic(J(R"([{"id":1,"name":"海淀"},{"id":2},{"id":"3","name":"朝阳"}])"));
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[1]->area_id, 3);

    auto provinces = ProvinceModel::initWithNSArrayDic(J(R"([
        {"id":"1","name":"河北","childs":[{"id":11,"name":"石家庄"},{"id":12}]},
        {"id":"2","name":"山东","childs":[{"id":21,"name":"济南"}]}])"));
    ASSERT_EQ(provinces.size(), 1u);
    EXPECT_EQ(provinces[0]->name, "山东");
    EXPECT_EQ(provinces[0]->childs[0]->name, "济南");
}

}  // namespace
