/*
 * Puts the animated picker under a heading and three buttons, fetches the subject lists for it and
 * sends the final choice. viewDidLoad builds the screen and starts the fetch; from then on the
 * picker reports through two delegate calls, one moving the heading and buttons between steps, the
 * other replacing dataDict. Sending reads the choice from dataDict alone, so a role goes out only
 * if such a record has arrived. The screen leaves after the reply, whether the send succeeded or
 * failed: popped for type 1, dismissed otherwise.
 */
#include "app/Prefer/personalCustomizationViewController.h"

#include "app/Prefer/detail/PreferShared.h"
#include "network/api/APIClient+Map.h"
#include "network/core/Response.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;
using prefer_detail::centredLabel;
using prefer_detail::markHomeForReload;

namespace {
constexpr const char* kShownKey = "HasShowPreferIntroduction";
constexpr const char* kShowEvent = "guideInterestShowAndPass";
constexpr CGFloat kCustomizationOkCorner = 22;
constexpr double kStepFade = 0.4;

struct StepTexts {
    const char* heading;
    const char* line;
};
constexpr StepTexts kIdentityStep{"选择您的身份", "我们希望为您提供个性化的服务"};
constexpr StepTexts kSubjectStep{"选择您的兴趣标签", "兴趣标签选的越多，推荐越准确"};

// A missing key and a value that is not text both give an empty string, so callers need only test
// for empty.
std::string textOf(const Json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A subject's id as sent: text as it stands, a number in its shortest form.
std::string idOf(const Json& subject) {
    auto it = subject.find("id");
    // Empty means "no id" to the sender, which then skips the subject. A numeric 4 comes out as
    // "4".
    if (it == subject.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

Ref<UIButton> textButton(CGRect frame, const char* title, const Ref<UIColor>& colour, long tag) {
    auto b = make<UIButton>(frame);
    b->setTitle(std::string(title), UIControlStateNormal);
    b->setTitleColor(colour, UIControlStateNormal);
    b->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    b->tag = tag;
    return b;
}

}  // namespace

// --- views

void personalCustomizationViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true);
    if (customNavBar) customNavBar->setHidden(true);
    view()->setBackgroundColor(UIColor::whiteColor());
    dataDict = Json::object();

    const auto m = CustomizationMetrics::current();
    const CGFloat w = view()->bounds().size.width, h = view()->bounds().size.height;
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    auto me = self<personalCustomizationViewController>();

    titleLable = centredLabel({0, m.headingTop, w, 20}, 20, vx_grey_600(), kIdentityStep.heading);
    view()->addSubview(titleLable);
    // Placed from the heading's bottom edge: with the heading at 110 and 20 high, this line starts
    // at 140.
    subTitleLable = centredLabel({0, CGRectGetMaxY(titleLable->frame()) + 10, w, 13}, 13, vx_grey_400(), kIdentityStep.line);
    view()->addSubview(subTitleLable);

    customView = make<customizationView>(CGRect{0, 0, w, h});
    customView->delegate = std::static_pointer_cast<CustomizationViewDelegate>(me);
    // The identity change ends at the sub-identity, so the picker is told not to go on to the
    // subject ring.
    customView->isCanReloadSubBtn = type != 1;
    view()->addSubview(customView);
    // The delayed start must not keep the view alive; if it is gone when the delay ends, nothing
    // is started.
    Weak<customizationView> weakView = customView;
    performSelector("startAnimation", kStartDelay, [weakView] {
        if (auto v = weakView.lock()) v->startAnimation();
    });

    okBtn = textButton({15, h - m.okAboveBottom, w - 30, 44}, "进入Quorvel", vx_grey_300(), kOkTag);
    colourOkButton(false);
    okBtn->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_200(), kCustomizationOkCorner), UIControlStateHighlighted);
    // Invisible until the picker reports the subject step. The button is built once and only its
    // alpha changes between steps.
    okBtn->setAlpha(0);

    passBtn = textButton({screen.width - 80, screen.height - m.skipAboveBottom, 60, 20}, "跳过", vx_grey_400(), kPassTag);
    passBtn->setAlpha(type == 0 ? 1 : 0);

    // The identity change shows its back button at once, at the top left. The onboarding's lies
    // level with the skip button and stays hidden until the subject step, so passBtn has to be
    // built before this.
    if (type == 1) {
        backBtn = textButton({20, 35, 40, 20}, "返回", vx_grey_600(), kBackTag);
        backBtn->setImage(UIImage::imageNamed("ic_arrow_headline_back_orange_n"), UIControlStateNormal);
    } else {
        backBtn = textButton({20, passBtn->frame().origin.y, 60, 20}, "返回", vx_grey_400(), kBackTag);
        backBtn->setAlpha(0);
    }
    // Matters where an image is set: in the 40-wide button it leaves the image 40 + 5 - 30 = 15
    // points, starting 5 left of the button's edge.
    backBtn->imageEdgeInsets = UIEdgeInsets{0, -5, 0, 30};

    // Added after the full-size picker view, so the buttons lie above it and get their touches
    // first.
    for (const auto& b : {okBtn, passBtn, backBtn}) {
        b->addTarget(me, &personalCustomizationViewController::btnClick, UIControlEventTouchUpInside);
        view()->addSubview(b);
    }

    getPreferList();
    if (type == 0) AnalyticsSDK::shared()->event(kShowEvent, std::string("身份引导页展示"));
}

void personalCustomizationViewController::colourOkButton(bool anyChosen) {
    okBtn->setTitleColor(anyChosen ? vx_orange_300() : vx_grey_300(), UIControlStateNormal);
    okBtn->setBackgroundImage(UIImage_utils::imageWithColor(anyChosen ? vx_orange_50() : vx_grey_50(), kCustomizationOkCorner),
                              UIControlStateNormal);
}

// --- loading

void personalCustomizationViewController::getPreferList() {
    auto me = self<personalCustomizationViewController>();
    APIClient::networkGetPreferListWithSuccess(
        [me](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            // A reply with another code is dropped without a message and the picker keeps the
            // lists it had. The captured me keeps this controller alive until the reply arrives.
            if (!r || r->code != 1 || !me->customView) return;
            auto it = r->result.find("user_role_prefer");
            me->customView->setDataDict(it != r->result.end() ? *it : Json());
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { HUDView::showMessage("无网络", me->view(), 2.0); });
}

// --- the view's steps

void personalCustomizationViewController::customizationViewButtonClickType(long clickType) {
    // Step 1 is the identity choice, step 2 the subjects. Step 2 is ignored for type 1, which
    // therefore keeps its heading and its back button.
    const bool onboarding = type == 0;
    if (clickType == 1) {
        titleLable->setText(kIdentityStep.heading);
        subTitleLable->setText(kIdentityStep.line);
        UIView::animateWithDuration(kStepFade, [this, onboarding] {
            passBtn->setAlpha(onboarding ? 1 : 0);
            backBtn->setAlpha(onboarding ? 0 : 1);
            okBtn->setAlpha(0);
        });
    } else if (clickType == 2 && onboarding) {
        titleLable->setText(kSubjectStep.heading);
        subTitleLable->setText(kSubjectStep.line);
        UIView::animateWithDuration(kStepFade, [this] {
            passBtn->setAlpha(0);
            backBtn->setAlpha(1);
            okBtn->setAlpha(1);
        });
    }
}

void personalCustomizationViewController::customizationViewDataSend(const Json& record) {
    dataDict = record.is_object() ? record : Json::object();
    // Exactly these two keys mean that the choice ends with the sub-identity, so it is sent at
    // once. A third key, such as the onboarding's "isGetPrefer", makes the size 3 and the record
    // is only kept.
    if (dataDict.size() == 2 && dataDict.contains("mainName") && dataDict.contains("subName")) {
        requestServerWithType(1);
        return;
    }
    // A record without the subject array leaves the button's colour as it is; an empty array turns
    // it grey again.
    if (auto it = dataDict.find("subBtnArray"); it != dataDict.end()) colourOkButton(it->is_array() && !it->empty());
}

// --- sending the choice

void personalCustomizationViewController::requestServerWithType(long requestType) {
    (void)requestType;
    // Builds three values from dataDict: the role and two comma-joined id lists, one for each
    // subject kind the server takes.
    const std::string mainName = textOf(dataDict, "mainName"), subName = textOf(dataDict, "subName");
    // Without both halves the server could not read the role, so none is sent.
    const bool hasRole = !mainName.empty() && !subName.empty();
    // "学生" and "初中生" give "学生-初中生".
    const std::string role = hasRole ? mainName + "-" + subName : std::string();

    std::string common, more;
    // contains() is asked first because indexing a missing key would add a null entry to dataDict.
    Json chosen =
        dataDict.contains("subBtnArray") && dataDict["subBtnArray"].is_array() ? dataDict["subBtnArray"] : Json::array();
    for (const Json& subject : chosen) {
        if (!subject.is_object()) continue;
        const std::string kind = textOf(subject, "type"), id = idOf(subject);
        std::string* into = kind == "common" ? &common : kind == "more" ? &more : nullptr;
        // Subjects of another kind or without an id are left out of the request. Common subjects
        // 101 and 102 with a "more" subject 106 give "101,102" and "106".
        if (!into || id.empty()) continue;
        *into += (into->empty() ? "" : ",") + id;
    }

    // One event for the identity, then one for each chosen subject, including those whose kind
    // keeps them out of the id lists.
    if (hasRole) {
        AnalyticsSDK::shared()->event("guideInterestIdentitySelect", role);
        for (const Json& subject : chosen)
            if (subject.is_object())
                AnalyticsSDK::shared()->event("guideInterestAnimClick", role + "-" + textOf(subject, "name"));
    }

    auto me = self<personalCustomizationViewController>();
    // Null stands for "nothing chosen", so the field is left out of the request instead of being
    // sent empty.
    APIClient::networkSetPreferWithUserRole(
        hasRole ? Json(role) : Json(), common.empty() ? Json() : Json(common), more.empty() ? Json() : Json(more),
        [me](const Ref<Response>&, const Json&, const Ref<VXCNRequestParams>&) {
            if (me->type == 1) return me->pop();
            // The flag and the home page's reload mark are set before closing, so that the mark is
            // already there when the home page shows again.
            NSUserDefaults::standardUserDefaults()->setBool(true, kShownKey);
            markHomeForReload();
            me->close();
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (me->type == 1) return me->pop();
            // A failed send closes the onboarding without setting the flag, so it does not count
            // as shown.
            me->close();
        });
}

void personalCustomizationViewController::btnClick(const Ref<UIButton>& sender) {
    switch (sender->tag) {
        case kOkTag:
            AnalyticsSDK::shared()->event(kShowEvent, std::string("进入Quorvel"));
            requestServerWithType(1);
            break;
        case kPassTag:
            AnalyticsSDK::shared()->event(kShowEvent, std::string("跳过身份引导页"));
            // Skipping sends nothing to the server, yet counts as shown, unlike a failed send.
            close();
            NSUserDefaults::standardUserDefaults()->setBool(true, kShownKey);
            break;
        case kBackTag:
            // In the onboarding, back does not leave the screen: the picker undoes its own step,
            // and the heading and buttons follow when it reports step 1.
            if (type == 1) pop();
            else if (customView) customView->animationSubBtnDismiss();
            break;
        default: break;
    }
}

void personalCustomizationViewController::close() { dismissViewControllerAnimated(true); }

void personalCustomizationViewController::pop() {
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}
