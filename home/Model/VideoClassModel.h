#pragma once
// One video course of a "rich" block of the home page; its second tag line may be HTML, read
// into styled text once, when the model is made.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"
#include "platform/uikit/text/NSAttributedString.h"

class VideoClassModel : public ServerModel<VideoClassModel> {
public:
    std::optional<std::string> url;
    std::optional<std::string> video_number;
    std::optional<std::string> thumb;
    std::optional<std::string> title;
    std::optional<std::string> avatar;
    std::optional<std::string> primaryTag;
    std::optional<std::string> secondTag;
    std::optional<std::string> playIcon;
    std::optional<std::string> hotIcon;
    std::optional<double> type;
    std::optional<std::string> qid;
    std::optional<std::string> a_type;
    std::optional<std::string> class_course_number;

    static void describe(ModelSchema<VideoClassModel>& s) {
        s.text("url", &VideoClassModel::url, true)
            .text("video_number", &VideoClassModel::video_number, true)
            .text("thumb", &VideoClassModel::thumb, true)
            .text("title", &VideoClassModel::title, true, "data.title")
            .text("avatar", &VideoClassModel::avatar, true, "data.avatar")
            .text("primaryTag", &VideoClassModel::primaryTag, true, "primary_tag")
            .text("secondTag", &VideoClassModel::secondTag, true, "second_tag")
            .text("playIcon", &VideoClassModel::playIcon, true, "data.video_icon")
            .text("hotIcon", &VideoClassModel::hotIcon, true, "data.hot_icon")
            .number("type", &VideoClassModel::type, true)
            .text("qid", &VideoClassModel::qid, true)
            .text("a_type", &VideoClassModel::a_type, true)
            .text("class_course_number", &VideoClassModel::class_course_number, true);
    }

    // initWithDictionary:error: that has the styled second tag ready before a cell asks.
    static Ref<VideoClassModel> initWithDictionary(const Json& dictionary, Ref<NSError>* error = nullptr);
    // The styled second tag: HTML read through the platform's importer (which fetches
    // nothing) in grey #9d9e9e, else the text without tags; nil when that is empty.
    Ref<NSAttributedString> attributedSecondTag();

private:
    Ref<NSAttributedString> attributedSecondTag_;
    bool styled_ = false;
};
