/*
 * Builds a fixed-size white card in the middle of the view and turns taps on its three buttons
 * into actions. didInit lays everything out once, and afterwards only the button actions run. Two
 * of them hand the view to the weakly held delegate, which takes over from there; the third reads
 * the service number from the app info and loads it as a tel: address in a web view kept by this
 * view.
 */
#include "me/teachers/NoMyteacherShowView.h"

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "me/profile/ProfileStyle.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/webkit/UIWebView.h"
#include "ui/widgets/categories/UIImage+utils.h"

void NoMyteacherShowView::didInit() {
    UIView::didInit();
    const CGSize size = bounds().size;
    // The card is centred from the bounds as they are now, so the view needs its final size when
    // it is created; a view 320 wide puts the card at x = 30.
    cardView = make<UIView>(CGRect{(size.width - 260) / 2, (size.height - 350) / 2, 260, 350});
    cardView->setBackgroundColor(UIColor::whiteColor());
    cardView->layer()->cornerRadius = 4;
    cardView->layer()->shadowColor = UIColor::colorWithWhite(0, 0.1);
    cardView->layer()->shadowOpacity = 1;
    cardView->layer()->shadowRadius = 2;
    cardView->layer()->shadowOffset = {0, 2};
    // An explicit path spares the layer from working out the shadow's shape from its content. It
    // is taken from the card's present bounds and would have to be set again if the card changed
    // size.
    cardView->layer()->shadowPath = UIBezierPath::bezierPathWithRoundedRect(cardView->bounds(), 4);
    addSubview(cardView);

    catImageView = make<UIImageView>(UIImage::imageNamed("ic_mascot.png"));
    catImageView->setFrame({(260 - 90) / 2.0, 20, 90, 120});
    cardView->addSubview(catImageView);
    declineLabel = make<UILabel>(CGRect{20, 150, 220, 20});
    declineLabel->setText("寻找适合自己的老师为您安排课程");
    declineLabel->setFont(UIFont::systemFontOfSize(13));
    declineLabel->textColor = profileHex(0x9C9C9C);
    cardView->addSubview(declineLabel);

    auto me = self<NoMyteacherShowView>();
    // Shared look of the two delegate buttons; colours, border and target are set by the caller.
    // The rows are 40 high and start 50 apart (180, 230, 280), which leaves gaps of 10.
    auto button = [&](CGRect frame, const std::string& title) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setFrame(frame);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        for (auto state : {UIControlStateNormal, UIControlStateHighlighted}) b->setTitle(title, state);
        b->layer()->cornerRadius = 4;
        b->layer()->masksToBounds = true;
        cardView->addSubview(b);
        return b;
    };
    searchTeachButton = button({20, 180, 220, 40}, "搜索老师");
    searchTeachButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    searchTeachButton->setBackgroundColor(UIColor::orangeColor());
    searchTeachButton->addTarget(me, &NoMyteacherShowView::pushToSearch, UIControlEventTouchUpInside);
    findTeacherButton = button({20, 230, 220, 40}, "快速帮你找老师");
    findTeacherButton->setTitleColor(profileHex(0x437CBE), UIControlStateNormal);
    findTeacherButton->layer()->borderWidth = 0.5;
    findTeacherButton->layer()->borderColor = profileHex(0x437CBE);
    findTeacherButton->addTarget(me, &NoMyteacherShowView::pushToFind, UIControlEventTouchUpInside);
    const std::string phone = jsonText(UserDefaultTool::shareInstance()->appInfo(), "phone");
    phoneButton = UIButton::buttonWithType(UIButtonTypeCustom);
    phoneButton->setFrame({20, 280, 220, 40});
    phoneButton->setBackgroundImage(UIImage_utils::buttonImageFromColor(UIColor::whiteColor(), phoneButton->bounds()),
                                    UIControlStateNormal);
    phoneButton->layer()->cornerRadius = 4;
    phoneButton->layer()->borderWidth = 0.5;
    phoneButton->layer()->borderColor = profileHex(0xE5E5E5);
    phoneButton->layer()->masksToBounds = true;
    phoneButton->setTitle(phone, UIControlStateNormal);
    phoneButton->setTitleColor(profileHex(0x333333), UIControlStateNormal);
    phoneButton->setTitleColor(UIColor::whiteColor(), UIControlStateHighlighted);
    phoneButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    phoneButton->setImage(UIImage::imageNamed("ic_gray_small_phone"), UIControlStateNormal);
    // The negative left inset pulls the icon away from the number beside it.
    phoneButton->imageEdgeInsets = {0, -20, 0, 0};
    phoneButton->addTarget(me, &NoMyteacherShowView::phoneAction, UIControlEventTouchUpInside);
    cardView->addSubview(phoneButton);
}

void NoMyteacherShowView::pushToSearch() {
    // The delegate is held weakly, so a tap after it is gone does nothing.
    if (auto d = noTeacherDelegate.lock()) d->pushToSearchTeacherVC(self<NoMyteacherShowView>());
}

void NoMyteacherShowView::pushToFind() {
    if (auto d = noTeacherDelegate.lock()) d->pushToFindTeacherVC(self<NoMyteacherShowView>());
}

void NoMyteacherShowView::phoneAction() {
    endEditing(true);
    // Read again at each tap, so dialling follows the current app info, while the button's title
    // stays as didInit set it.
    std::string number = jsonText(UserDefaultTool::shareInstance()->appInfo(), "phone");
    // The title may show the number in groups, but the address must not contain spaces: "12 34"
    // becomes "tel:1234".
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    // Created on the first call and kept in a member, because the load is asynchronous and a local
    // web view could be gone before it is handled.
    if (!phoneCallWebView) phoneCallWebView = make<UIWebView>(CGRectZero);
    phoneCallWebView->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString("tel:" + number)));
}
