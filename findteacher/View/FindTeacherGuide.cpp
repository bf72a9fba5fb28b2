#include "findteacher/View/FindTeacherGuide.h"

#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

struct GuideStep {
    const char* title;
    const char* subtitle;
    const char* icon;
};
constexpr GuideStep kGuideSteps[] = {
    {"求师", "设置条件，开始找", "ic_findteacher_teacher_n"},
    {"推荐", "精准推荐，好老师", "ic_findteacher_recommend_n"},
    {"沟通", "即时沟通，免费通话", "ic_findteacher_communication_n"},
    {"择师", "心仪老师，跟TA学", "ic_findteacher_choose_n"},
};

}  // namespace

namespace FindTeacherGuide {

bool wasShown() { return NSUserDefaults::standardUserDefaults()->boolForKey(kFindTeacherGuideViewKey); }

Ref<UIView> guidePageView() {
    auto content = make<UIView>(CGRect{{0, 0}, {240, 280}});
    content->setBackgroundColor(UIColor::clearColor());
    auto joint = make<UIImageView>(CGRect{{19, 35}, {50, 210}});
    joint->setImage(UIImage::imageNamed("bg_semicircle_line_n"));
    content->addSubview(joint);
    for (size_t i = 0; i < std::size(kGuideSteps); ++i) {
        const auto& step = kGuideSteps[i];
        auto rowView = make<UIView>(CGRect{{19, 10 + 70 * CGFloat(i)}, {221, 35}});
        rowView->setBackgroundColor(UIColor::clearColor());
        auto icon = make<UIImageView>(CGRect{{0, 0}, {50, 50}});
        icon->setImage(UIImage::imageNamed(step.icon));
        auto title = make<UILabel>(CGRect{{65, 3}, {221, 19}});
        title->setText(step.title);
        title->setFont(UIFont::systemFontOfSize(17));
        title->textColor = vx_grey_600();
        auto subtitle = make<UILabel>(CGRect{{65, 30}, {221, 15}});
        subtitle->setText(step.subtitle);
        subtitle->setFont(UIFont::systemFontOfSize(13));
        subtitle->textColor = vx_grey_500();
        for (const Ref<UIView>& v : {Ref<UIView>(icon), Ref<UIView>(title), Ref<UIView>(subtitle)}) rowView->addSubview(v);
        content->addSubview(rowView);
    }
    return content;
}

Ref<CustomAlertView> showGuideView() {
    NSUserDefaults::standardUserDefaults()->setInteger(1, kFindTeacherGuideViewKey);
    return showGuideAlert();
}

Ref<CustomAlertView> showGuideAlert() {
    auto alert = make<CustomAlertView>("", guidePageView());
    alert->boxBackgroundColor = UIColor::whiteColor();
    long index = alert->addButtonWithTitle("知道了", CustomAlertButtonKindCancel);
    if (auto button = alert->buttonAtIndex(index)) button->setTitleColor(vx_orange(), UIControlStateNormal);
    alert->show();
    return alert;
}

}  // namespace FindTeacherGuide
