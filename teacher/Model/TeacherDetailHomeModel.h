/*
 * Turns the teacher detail result into a tree of typed parts. Each part lists its keys in its own
 * describe(), and TeacherDetailHomeModel nests the parts through model() and models(). Building
 * goes through initWithDic, which checks the required objects before handing the dictionary to the
 * mapper. The count and media helpers then read the nested parts and cope with those left empty.
 * The courses tab also builds TeacherDetailHomeCommentModel by itself, from the "comments" part of
 * its own reply.
 */
#pragma once
// The `result` of the teacher detail request and its parts. `experience`, `cases` and
// `favorite` are required (each an object, the last a boolean); every other part may be
// missing, and a nested part that does not build stays empty without failing the whole.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/CaseModel.h"
#include "app/Base/Model/CommentModel.h"
#include "app/Base/Model/ExperienceModel.h"
#include "app/Base/Model/TeacherBaseModel.h"
#include "teacher/Model/TeacherDetailCourseListModel.h"

class TeacherDetailHomeCourseModel : public ServerModel<TeacherDetailHomeCourseModel> {
public:
    // Counts stay as text here; totalCourseCount() and canOrderCourseCount() turn them into
    // numbers.
    std::optional<std::string> total_course_count;
    std::optional<std::string> can_order_course_count;
    std::vector<Ref<TeacherDetailCourseModel>> courses;
    // A whole course group rather than one course, so it brings its own titles, rows and purchase
    // data.
    Ref<TeacherDetailCourseListModel> normal_all;

    static void describe(ModelSchema<TeacherDetailHomeCourseModel>& s) {
        using M = TeacherDetailHomeCourseModel;
        // The keys equal the field names, so no separate key is passed; the trailing true lets a
        // key be missing.
        s.text("total_course_count", &M::total_course_count, true)
            .text("can_order_course_count", &M::can_order_course_count, true)
            .models("courses", &M::courses, true)
            .model("normal_all", &M::normal_all, true);
    }
};

class TeacherDetailHomeAlbumModel : public ServerModel<TeacherDetailHomeAlbumModel> {
public:
    // These counts are separate from media_list: hasMedia() looks at the array and ignores both
    // numbers.
    std::optional<std::string> video_count;
    std::optional<std::string> photo_count;
    Json media_list;  // null when the reply sends null or nothing

    static void describe(ModelSchema<TeacherDetailHomeAlbumModel>& s) {
        using M = TeacherDetailHomeAlbumModel;
        s.text("video_count", &M::video_count, true)
            .text("photo_count", &M::photo_count, true)
            .array("media_list", &M::media_list, true);
    }
};

class TeacherDetailHomeExperienceModel : public ServerModel<TeacherDetailHomeExperienceModel> {
public:
    std::optional<std::string> more_url;
    // A single entry, with more_url beside it as a text of its own; either may be empty.
    Ref<ExperienceModel> item;

    static void describe(ModelSchema<TeacherDetailHomeExperienceModel>& s) {
        s.text("more_url", &TeacherDetailHomeExperienceModel::more_url, true)
            .model("item", &TeacherDetailHomeExperienceModel::item, true);
    }
};

class TeacherDetailHomeCaseModel : public ServerModel<TeacherDetailHomeCaseModel> {
public:
    std::optional<std::string> more_url;
    Ref<CaseModel> item;

    static void describe(ModelSchema<TeacherDetailHomeCaseModel>& s) {
        s.text("more_url", &TeacherDetailHomeCaseModel::more_url, true).model("item", &TeacherDetailHomeCaseModel::item, true);
    }
};

// The courses tab uses total_number in its section title and shows the first entry of
// comment_list. An empty list there gives the "no record" cell.
class TeacherDetailHomeCommentModel : public ServerModel<TeacherDetailHomeCommentModel> {
public:
    std::optional<std::string> total_number;
    std::optional<std::string> invite_number;
    std::optional<std::string> great_score_rate;
    // The one numeric field of this part, mapped with number(); the counts and the rate beside it
    // remain text.
    std::optional<double> total_score;
    std::vector<Ref<CommentModel>> comment_list;

    static void describe(ModelSchema<TeacherDetailHomeCommentModel>& s) {
        using M = TeacherDetailHomeCommentModel;
        s.text("total_number", &M::total_number, true)
            .text("invite_number", &M::invite_number, true)
            .text("great_score_rate", &M::great_score_rate, true)
            .number("total_score", &M::total_score, true)
            .models("comment_list", &M::comment_list, true);
    }
};

class TeacherDetailHomeArticlesModel : public ServerModel<TeacherDetailHomeArticlesModel> {
public:
    Json list;  // the article dictionaries, in reply order
    std::optional<std::string> total_number;

    static void describe(ModelSchema<TeacherDetailHomeArticlesModel>& s) {
        s.array("list", &TeacherDetailHomeArticlesModel::list, true)
            .text("total_number", &TeacherDetailHomeArticlesModel::total_number, true);
    }
};

// The root of the tree. Parts held by Ref may be null, so check them before reading through them,
// as the count helpers do with `courses` and hasMedia() with `album`.
class TeacherDetailHomeModel : public ServerModel<TeacherDetailHomeModel> {
public:
    Ref<TeacherBaseModel> profile;
    Ref<TeacherDetailHomeCourseModel> courses;
    std::optional<std::string> coupon_list_url;
    // initWithDic returns null unless this and `cases` are both objects, so a model built through
    // it had both in its dictionary.
    Ref<TeacherDetailHomeExperienceModel> experience;
    Ref<TeacherDetailHomeCaseModel> cases;
    Ref<TeacherDetailHomeAlbumModel> album;
    std::optional<std::string> more_detail_url;
    std::optional<std::string> retire_anytime;
    Ref<TeacherDetailHomeCommentModel> comments;
    Ref<TeacherDetailHomeArticlesModel> articles;
    // Kept as raw JSON, like `share` and `ad`: the schema checks for an array or a dictionary and
    // leaves the contents to the readers.
    Json can_comment_list;
    Json share;
    bool favorite = false;
    Json ad;
    std::optional<std::string> fans_count;
    std::optional<std::string> focus_type;
    std::optional<std::string> introduce;

    // initWithDic: — nothing for a dictionary whose required parts are missing or not objects.
    static Ref<TeacherDetailHomeModel> initWithDic(const Json& dictionary);

    // Counts as their users read them: integer value, 0 for empty.
    long totalCourseCount() const;
    // Also 0 when the courses part is missing or its text does not convert to a number: "12" gives
    // 12, no courses part gives 0.
    long canOrderCourseCount() const;
    // The album has at least one picture or video.
    bool hasMedia() const;

    static void describe(ModelSchema<TeacherDetailHomeModel>& s) {
        using M = TeacherDetailHomeModel;
        // An entry without the trailing true is required, which here means experience, cases and
        // favorite. Adding true to one of the two nested parts would not make it optional, because
        // initWithDic tests those keys itself.
        s.model("profile", &M::profile, true)
            .model("courses", &M::courses, true)
            .text("coupon_list_url", &M::coupon_list_url, true)
            .model("experience", &M::experience)
            .model("cases", &M::cases)
            .model("album", &M::album, true)
            .text("more_detail_url", &M::more_detail_url, true)
            .text("retire_anytime", &M::retire_anytime, true)
            .model("comments", &M::comments, true)
            .model("articles", &M::articles, true)
            .array("can_comment_list", &M::can_comment_list, true)
            .dictionary("share", &M::share, true)
            .boolean("favorite", &M::favorite)
            .dictionary("ad", &M::ad, true)
            .text("fans_count", &M::fans_count, true)
            .text("focus_type", &M::focus_type, true)
            .text("introduce", &M::introduce, true);
    }
};
