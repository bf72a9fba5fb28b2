#pragma once
// The card shown after an evaluation was accepted: a success picture, the four learning lines
// the reply sends (HTML, their strong parts large), and five share buttons; a successful share
// closes it, confirms and reports the channel to stat/share.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"

class CommentSuccessShareView : public UIView {
public:
    static constexpr long kFirstShareTag = 200;
    struct Target {
        const char* image;
        const char* entry;
        const char* channel;
        long platform;
    };
    static const Target kTargets[5];
    static constexpr const char* kDefaultContent = "Quorvel，全球35万名实名认证的老师等你约课！科目涵盖小学、初中、高中、音乐、舞"
                                                   "蹈、出国留学等等……找好老师，上Quorvel！万千名师，下载即得！";
    static constexpr const char* kDefaultTitle = "【强烈推荐】我发现了一个找好老师神器！";

    CommentSuccessShareView(CGRect frame, Json result);
    void didInit() override;

    Json result;
    // The alert carrying the card while shown; the window keeps it, the card only looks at it.
    Weak<CustomAlertView> alertVC;
    Ref<UIButton> closeBtn();
    Ref<UIImageView> successIconView();
    Ref<UIView> shareBgView();
    Ref<UIView> successInfoView();

    void show();
    void closeBtnPressed();
    void shareAction(const Ref<UIButton>& sender);
    // The field of a target's entry in `share` (none when any level is missing).
    std::optional<std::string> shareInfoWithType(long index, const std::string& field) const;

private:
    void setUpView();
    void setupSuccessInfoSubView();
    void setBgSubViews();
    Ref<UIButton> closeBtn_;
    Ref<UIImageView> successIconView_;
    Ref<UIView> shareBgView_, successInfoView_;
};
