#pragma once
// The card the nearby map shows above a tapped teacher pin: avatar, name, online mark, medals,
// price, market tag, a strip of small icons, teaching age or student status, subject, short
// introduction, video mark, and a footer with the distance and the short facts. Fonts, marks
// and frames follow the screen class; every layout pass rebuilds the two icon strips.

#include "app/Base/Model/TeacherModel.h"
#include "location/service/LBSScreenClass.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class AsynImageView;

class LbsTeacherInfoView : public UIView {
public:
    explicit LbsTeacherInfoView(CGRect frame, LBSScreenClass::Kind kind = LBSScreenClass::current());
    void didInit() override;

    const Ref<TeacherModel>& data() const { return data_; }
    // A null teacher is ignored: the card keeps its teacher.
    void setData(const Ref<TeacherModel>& teacher);

    // "30年以上教龄" for -1, "%@年教龄" otherwise ("0" when missing); "在校大学生" for a
    // student (teacher type 2).
    static std::string teachAgeText(const Ref<TeacherModel>& teacher);
    // The footer's facts: "a·b·3免费课" with free courses, "a·b" without.
    static std::string footerText(const Ref<TeacherModel>& teacher);
    // The system font sizes of name, teaching age, subject, introduction, distance and footer.
    struct Fonts {
        CGFloat name, age, subject, signature, distance, footer;
    };
    static Fonts fontsFor(LBSScreenClass::Kind kind);

    // The image-service URL of an icon (or, `avatar`, of an avatar) of that size in points.
    static std::string imageServiceURL(const std::string& url, CGSize points, bool avatar);

    Ref<UIView> cellContentView, headerContentView, lineView;
    Ref<UIView> medalImageView, metaView;  // the medal and the small icon strips
    unsigned long metaCounts = 0;
    long medalCounts = 0;
    Ref<AsynImageView> avatarImageView;
    Ref<UIImageView> videoImageView, onlineEducationImageView, promotionImageView, positionImageView;
    Ref<UILabel> priceLabel, nameLabel, promotionLabel, teachAgeLabel, teachingNameLabel, signatureLabel, addressLabel,
        introductionLabel;

    void layoutSubviews() override;

private:
    LBSScreenClass::Kind kind_;
    Ref<TeacherModel> data_;
};
