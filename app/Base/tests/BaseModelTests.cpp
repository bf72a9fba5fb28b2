#include <gtest/gtest.h>

#include "app/Base/Model/BaseModel.h"

namespace {

class TagModel : public ServerModel<TagModel> {
public:
    std::optional<std::string> tag_name;
    int64_t tag_id = 0;
    static void describe(ModelSchema<TagModel>& s) {
        s.text("tag_name", &TagModel::tag_name).integer("tag_id", &TagModel::tag_id, true, "id");
    }
};

class PersonModel : public ServerModel<PersonModel> {
public:
    std::optional<std::string> name;
    std::optional<double> score;
    int64_t age = 0;
    bool vip = false;
    Json extra;
    Json photos;
    std::optional<std::string> teacher_price;
    Ref<TagModel> main_tag;
    Ref<TagModel> best_tag;
    std::vector<Ref<TagModel>> tags;
    static void describe(ModelSchema<PersonModel>& s) {
        s.text("name", &PersonModel::name)
            .number("score", &PersonModel::score, true)
            .integer("age", &PersonModel::age, true)
            .boolean("vip", &PersonModel::vip, true)
            .dictionary("extra", &PersonModel::extra, true)
            .array("photos", &PersonModel::photos, true)
            .text("teacher_price", &PersonModel::teacher_price, true, "price.teacher")
            .model("main_tag", &PersonModel::main_tag)
            .model("best_tag", &PersonModel::best_tag, true)
            .models("tags", &PersonModel::tags, true);
    }
};

// A model that extends another keeps the parent's fields.
class StudentModel : public ServerModel<StudentModel, PersonModel> {
public:
    std::optional<std::string> grade;
    static void describe(ModelSchema<StudentModel>& s) { s.text("grade", &StudentModel::grade); }
};

// A list that keeps the model whatever it holds.
class AlbumModel : public ServerModel<AlbumModel> {
public:
    std::vector<Ref<TagModel>> tags;
    static void describe(ModelSchema<AlbumModel>& s) { s.modelsOrEmpty("tags", &AlbumModel::tags, "list.tags"); }
};

const char* kTag = R"("main_tag":{"tag_name":"t"})";

Json person(const std::string& extra) { return Json::parse("{" + std::string(kTag) + (extra.empty() ? "" : ",") + extra + "}"); }

TEST(BaseModel, BuildingRulesAsATable) {
    struct Row {
        std::string fields;  // besides a valid main_tag
        bool builds;
        std::function<void(const PersonModel&)> check;
    };
    const Row rows[] = {
        {R"("name":"张三")", true, [](auto& m) { EXPECT_EQ(m.name, "张三"); }},
        {R"("score":1)", false, nullptr},    // required "name" missing
        {R"("name":null)", false, nullptr},  // present but null, and required
        {R"("name":5)", true, [](auto& m) { EXPECT_EQ(m.name, "5"); }},
        {R"("name":4.5)", true, [](auto& m) { EXPECT_EQ(m.name, "4.5"); }},
        {R"("name":true)", true, [](auto& m) { EXPECT_EQ(m.name, "1"); }},
        {R"("name":[1])", true, [](auto& m) { EXPECT_EQ(m.name, std::nullopt); }},
        {R"("name":"a","score":"12.5")", true, [](auto& m) { EXPECT_EQ(m.score, 12.5); }},
        {R"("name":"a","score":"0.1")", true, [](auto& m) { EXPECT_EQ(m.score, (double)0.1f); }},
        {R"("name":"a","age":"42years","vip":" -00n")", true,
         [](auto& m) {
             EXPECT_EQ(m.age, 42);
             EXPECT_FALSE(m.vip);
         }},
        {R"("name":"a","age":17.9,"vip":" +0009")", true,
         [](auto& m) {
             EXPECT_EQ(m.age, 17);
             EXPECT_TRUE(m.vip);
         }},
        {R"("name":"a","vip":"Yes")", true, [](auto& m) { EXPECT_TRUE(m.vip); }},
        {R"("name":"a","extra":"text","photos":{"a":1})", true,
         [](auto& m) {
             EXPECT_TRUE(m.extra.is_null());
             EXPECT_TRUE(m.photos.is_null());
         }},
        {R"("name":"a","price":{"teacher":300})", true, [](auto& m) { EXPECT_EQ(m.teacher_price, "300"); }},
        {R"("name":"a","price":"300")", true, [](auto& m) { EXPECT_EQ(m.teacher_price, std::nullopt); }},
        {R"("name":"a","best_tag":{"id":3})", true, [](auto& m) { EXPECT_EQ(m.best_tag, nullptr); }},
        {R"("name":"a","tags":[{"tag_name":"x","id":"7"},[{"tag_name":"y"}],3,"s"])", true,
         [](auto& m) {
             ASSERT_EQ(m.tags.size(), 2u);
             EXPECT_EQ(m.tags[0]->tag_id, 7);
             EXPECT_EQ(m.tags[1]->tag_name, "y");
         }},
        {R"("name":"a","tags":[{"tag_name":"x"},[{"id":1}]])", false, nullptr},  // a nested bad element
        {R"("name":"a","tags":{"tag_name":"x"})", false, nullptr},               // not an array
        {R"("name":"a","unknown":1)", true, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.fields);
        Ref<NSError> error;
        auto m = PersonModel::initWithDictionary(person(r.fields), &error);
        ASSERT_EQ(m != nullptr, r.builds);
        if (!m) {
            EXPECT_NE(error, nullptr);
        }
        if (m && r.check) r.check(*m);
    }
    // A required sub-model that fails takes the whole model with it.
    EXPECT_EQ(PersonModel::initWithDic(Json::parse(R"({"name":"a","main_tag":{"id":1}})")), nullptr);
    Ref<NSError> untouched;
    EXPECT_EQ(PersonModel::initWithDictionary(Json(), &untouched), nullptr);
    EXPECT_EQ(untouched, nullptr);
    EXPECT_EQ(PersonModel::initWithDic(Json::parse("[1]")), nullptr);
}

TEST(BaseModel, ListsSkipOrFailAsTheirRulesSay) {
    Json list = Json::parse(R"([{"tag_name":"a"},{"id":2},{"tag_name":"c"}])");
    auto lenient = TagModel::initWithNSArrayDic(list);
    ASSERT_EQ(lenient.size(), 2u);
    EXPECT_EQ(lenient[1]->tag_name, "c");
    for (const char* bad : {"null", "\"text\"", "{}"}) EXPECT_TRUE(TagModel::initWithNSArrayDic(Json::parse(bad)).empty());

    Ref<NSError> error;
    EXPECT_EQ(TagModel::arrayOfModelsFromDictionaries(list, &error), std::nullopt);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->localizedDescription.rfind("[1]", 0), 0u);
    EXPECT_EQ(TagModel::arrayOfModelsFromDictionaries(Json(), nullptr), std::nullopt);
    auto nested = TagModel::arrayOfModelsFromDictionaries(Json::parse(R"([{"tag_name":"a"},[{"tag_name":"b"}],[{"id":1}],5])"));
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->size(), 2u);

    // The list that never fails its model: a wrong type is an empty list, a bad element is skipped.
    const std::pair<const char*, size_t> albums[] = {
        {R"({"list":{"tags":[{"tag_name":"a"},{"id":2},{"tag_name":"c"}]}})", 2},
        {R"({"list":{"tags":{"tag_name":"a"}}})", 0},
        {R"({"list":{"tags":"x"}})", 0},
        {R"({})", 0},
    };
    for (const auto& [json, count] : albums) {
        auto album = AlbumModel::initWithDic(Json::parse(json));
        ASSERT_TRUE(album) << json;
        EXPECT_EQ(album->tags.size(), count) << json;
    }
}

TEST(BaseModel, ExportAndRoundTrip) {
    Json input = Json::parse(R"({"name":"李四","score":3.5,"age":30,"vip":1,"extra":{"k":[1]},
        "price":{"teacher":"120"},"main_tag":{"tag_name":"m","id":9},"tags":[{"tag_name":"x"}]})");
    auto m = PersonModel::initWithDic(input);
    ASSERT_NE(m, nullptr);
    Json out = m->toDictionary();
    EXPECT_EQ(jsonValue(out, "price"), Json::parse(R"({"teacher":"120"})"));
    EXPECT_EQ(jsonValue(out, "vip"), Json(true));
    EXPECT_FALSE(out.contains("best_tag"));  // empty optional: left out
    EXPECT_FALSE(out.contains("photos"));
    auto again = PersonModel::initWithDic(Json::parse(m->toJSONString()));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->toDictionary(), out);

    PersonModel empty;
    Json bare = empty.toDictionary();
    EXPECT_TRUE(bare.contains("name") && bare["name"].is_null());  // empty required: null
    EXPECT_TRUE(bare["main_tag"].is_null());
    EXPECT_EQ(bare["age"], Json(0));
    EXPECT_FALSE(bare.contains("tags"));  // an absent optional list of sub-models is left out too
}

TEST(BaseModel, SubclassesInheritTheParentsFields) {
    auto s = StudentModel::initWithDic(Json::parse(R"({"name":"王五","grade":"三年级","main_tag":{"tag_name":"t"}})"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, "王五");
    EXPECT_EQ(s->grade, "三年级");
    EXPECT_EQ(StudentModel::initWithDic(Json::parse(R"({"grade":"一","main_tag":{"tag_name":"t"}})")), nullptr);
    EXPECT_EQ(jsonString(s->toDictionary(), "grade"), "三年级");
}

}  // namespace
