/*
 * Shows a two-button alert and, when the user agrees, writes one address-book contact holding the
 * service numbers from the settings. saveCallNumber decides whether the alert appears, builds it
 * from customView and customBackgroundView, and gives it a completion block; that block calls
 * addPeople, which touches the book's records only after access is granted. The stored flag under
 * kShownKey carries the decision from one launch to the next. Three analytics events mark the
 * stages: alert shown, offer accepted, access granted.
 */
#include "routing/VXSaveCallNumberHelper.h"

#include "app/Base/UserDefaultTool.h"
#include "foundation/kit/categories/UIAlertView+VXCKBlock.h"
#include "network/core/AppConfig.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/addressbook/ABAddressBook.h"
#include "platform/sdk/alertview/ContentAlertView.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {
// The values of testMode() in which saveCallNumber ignores the stored flag.
constexpr long kTestMode = 1;
constexpr long kDevMode = 4;
constexpr const char* kPhoneLabel = "客户服务中心";

// A signed-in user's events carry the user's number; an anonymous user's none.
Json statisticsAttributes() {
    auto store = UserDefaultTool::shareInstance();
    Json attributes = Json::object();
    if (store->isAnonymous()) return attributes;
    // A signed-in user without a record or without a number also gets an empty object, so callers
    // can pass the result on unchecked.
    if (auto user = store->getUserInfoDic(); user && user->number) attributes["number"] = *user->number;
    return attributes;
}

std::vector<std::string> serviceNumbers() {
    std::vector<std::string> numbers;
    Json configured = Settings::shared()->value("service.phoneNumbers");
    // A missing setting or one that is not a list gives no numbers, and entries that are not texts
    // are skipped: ["123", 456] yields only "123".
    if (configured.is_array())
        for (const Json& n : configured)
            if (n.is_string()) numbers.push_back(n.get<std::string>());
    return numbers;
}
}  // namespace

void VXSaveCallNumberHelper::saveCallNumber() {
    auto defaults = NSUserDefaults::standardUserDefaults();
    long mode = UIApplication_AppConfig::appConfig()->testMode();
    // With the flag set, mode 0 returns here, while modes 1 and 4 go on and show the alert again.
    if (defaults->boolForKey(kShownKey) && mode != kTestMode && mode != kDevMode) return;

    Json attributes = statisticsAttributes();
    AnalyticsSDK::shared()->event("Contactsave_1", attributes);
    // Stored before the user answers, so cancelling uses up the one showing just as agreeing does.
    defaults->setBool(true, kShownKey);
    defaults->synchronize();

    auto alert = make<ContentAlertView>("", "", nullptr, std::string("取消"), std::vector<std::string>{"确定"});
    alert->contentView = customView();
    alert->backgroundView = customBackgroundView();
    alert->setButtonTitleColor(UIColor_VXCommon::rgbValue(UIColor_VXCommon::vx_orange()), 0);
    // The block gets copies of the attributes and of the cancel index. It therefore needs no
    // reference to the alert, and the second event carries the same attributes as the first even
    // if the account changes in between.
    UIAlertView_VXCKBlock::vxck_showAlertViewWithCompleteBlock(alert,
                                                               [attributes, cancel = alert->cancelButtonIndex](long index) {
                                                                   if (index == cancel) return;
                                                                   AnalyticsSDK::shared()->event("Contactsave_2", attributes);
                                                                   addPeople();
                                                               });
}

Ref<UIView> VXSaveCallNumberHelper::customBackgroundView() {
    auto background = make<UIView>(CGRectMake(0, 0, 270, 250));
    background->setBackgroundColor(UIColor::whiteColor());
    // The band covers the top 64 points; its flexible width lets it follow when the background is
    // resized.
    auto band = make<UIView>(CGRectMake(0, 0, background->frame().size.width, 64));
    band->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    band->setBackgroundColor(UIColor_VXCommon::vx_orange_200());
    background->addSubview(band);
    return background;
}

Ref<UIView> VXSaveCallNumberHelper::customView() {
    auto view = make<UIView>(CGRectMake(0, 0, 270, 250));
    view->setBackgroundColor(UIColor::clearColor());
    double width = view->frame().size.width;

    // The frame runs from y = -10 to 84, so the picture stands 10 points above the view's top
    // edge. The labels below are stacked from its bottom: the heading starts at 84 + 15 = 99 and
    // ends at 111.
    auto head = make<UIImageView>(CGRectMake(width / 2 - 57, -10, 115, 94));
    head->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    head->setImage(UIImage::imageNamed(" ic_head"));
    view->addSubview(head);

    auto heading = make<UILabel>(CGRectMake(0, CGRectGetMaxY(head->frame()) + 15, width, 12));
    heading->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    heading->setFont(UIFont::systemFontOfSize(11));
    heading->textColor = UIColor_VXCommon::vx_grey_600();
    heading->textAlignment = NSTextAlignmentCenter;
    heading->setText("温馨小提示");
    view->addSubview(heading);

    // Starts at 111 + 15 = 126 with no height yet; the real height depends on how the text wraps
    // at 230 points.
    auto reason = make<UILabel>(CGRectMake(0, CGRectGetMaxY(heading->frame()) + 15, 230, 0));
    reason->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    reason->setFont(UIFont::systemFontOfSize(14));
    reason->textColor = UIColor_VXCommon::vx_grey_600();
    reason->textAlignment = NSTextAlignmentLeft;
    reason->setNumberOfLines(0);
    reason->setText("为了保障您能获得Quorvel的服务，我们将把官方客服电话存入您的通讯录，同时避免您受到其他骚扰。");
    // Measured only now because the result depends on the font, width, line limit and text set
    // above.
    CGRect frame = reason->frame();
    frame.size.height = UILabel_utils::labelHeight(reason);
    reason->setFrame(frame);
    view->addSubview(reason);

    // The 250 points given at the start were provisional. A reason label of height h ends at 126 +
    // h, so the view becomes 146 + h high.
    CGRect bounds = view->frame();
    bounds.size.height = CGRectGetMaxY(reason->frame()) + 20;
    view->setFrame(bounds);
    return view;
}

// The book answers on a queue of its own; the event and the contact wait for that answer and
// are made on the main queue, where the analytics service and the book are used.
void VXSaveCallNumberHelper::addPeople() {
    auto book = ABAddressBook::create();
    // The block holds the book, which keeps it alive until the answer arrives.
    book->requestAccess([book](bool granted, const Ref<NSError>&) {
        if (!granted) return;
        dispatch_async(dispatch_get_main_queue(), [book] {
            // Attributes are read afresh here, so this event reflects the account at the moment
            // access is granted.
            AnalyticsSDK::shared()->event("Contactsave_3", statisticsAttributes());
            auto person = make<ABPerson>();
            person->firstName = "";
            person->lastName = "Quorvel";
            person->phones = make<ABMultiValue>();
            for (const auto& number : serviceNumbers()) person->phones->addValueAndLabel(number, kPhoneLabel);
            book->addRecord(person);
            // An added record stays a pending change of the book until it is saved.
            book->save();
        });
    });
}
