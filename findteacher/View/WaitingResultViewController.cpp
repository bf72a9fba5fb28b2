#include "findteacher/View/WaitingResultViewController.h"

#include <algorithm>
#include <cfloat>

#include "app/Base/NSString+utils.h"
#include "findteacher/View/FindTeacherGuide.h"
#include "findteacher/View/WaitingResultView.h"
#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

struct WaitingPageState {
    int64_t type;
    const char* icon;
    const char* text;
    const char* info;
    bool turning;
};
constexpr const char* kWaitingPagePlaceholder = "请保持电话畅通";
constexpr WaitingPageState kWaitingPageStates[] = {
    {1, "ic_success_white_n", "发布成功\n课程顾问会在工作时间联系你", kWaitingPagePlaceholder, false},
    {2, "ic_recommendation_white_n", "正在为您推荐\n请耐心等待", kWaitingPagePlaceholder, false},
    {3, "ic_whit_white_n", "正在等待老师抢单奥", "老师推荐将在30分钟内完成", true},
    {4, "ic_emotion_faint_n", "抱歉，还没有找到好老师", "", false},
};

const WaitingPageState* waitingPageStateOf(int64_t type) {
    for (auto& state : kWaitingPageStates)
        if (state.type == type) return &state;
    return nullptr;
}

}  // namespace

void WaitingResultViewController::setType(int64_t type) {
    type_ = type;
    if (isViewLoaded()) upadteSubView();
}

void WaitingResultViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("帮我找老师");
    auto question = UIButton::buttonWithType(UIButtonTypeCustom);
    question->setFrame({{0, 0}, {20, 20}});
    question->setBackgroundImage(UIImage::imageNamed("ic_findteacher_question_n"), UIControlStateNormal);
    question->addTarget(self<WaitingResultViewController>(), &WaitingResultViewController::questionButtonTapped,
                        UIControlEventTouchUpInside);
    addRightBarButtonItem(make<UIBarButtonItem>(question));

    emptyView = make<UIImageView>(CGRect{});
    view()->addSubview(emptyView);
    textLabel = make<UILabel>(CGRect{});
    textLabel->setNumberOfLines(0);
    textLabel->textAlignment = NSTextAlignmentCenter;
    textLabel->textColor = vx_grey_500();
    textLabel->setFont(UIFont::systemFontOfSize(14));
    view()->addSubview(textLabel);
    infolabel = make<UILabel>(CGRect{});
    infolabel->setNumberOfLines(0);
    infolabel->textColor = vx_grey_400();
    infolabel->setFont(UIFont::systemFontOfSize(13));
    infolabel->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(infolabel);
    upadteSubView();
}

void WaitingResultViewController::upadteSubView() {
    const WaitingPageState* state = waitingPageStateOf(type_);
    emptyView->layer()->removeAllAnimations();
    emptyView->setImage(state ? UIImage::imageNamed(state->icon) : nullptr);
    textLabel->setText(state ? state->text : "");
    infolabel->setText(state ? state->info : "");
    WaitingResultLayout::layout(emptyView, textLabel, infolabel, view()->bounds().size, state ? state->icon : "");
    // One line is centred: 20 pt is one line of the phone's font; a taller font's line counts too.
    double oneLine = std::max(20.0, NSString_utils::stringHeightWithFont("一", infolabel->font(), {CGFLOAT_MAX, 0}));
    infolabel->textAlignment = infolabel->frame().size.height <= oneLine ? NSTextAlignmentCenter : NSTextAlignmentLeft;
    if (state && state->turning) WaitingResultLayout::startTurning(emptyView);
}

void WaitingResultViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    if (emptyView)
        for (auto& sub : emptyView->subviews()) sub->removeFromSuperview();
}

void WaitingResultViewController::questionButtonTapped() { shownAlert = FindTeacherGuide::showGuideAlert(); }
