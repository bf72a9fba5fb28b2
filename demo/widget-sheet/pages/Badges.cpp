// Badges and small buttons: count and dot badges on buttons and a bar item, the row number
// pills, the personal header's three TapBtns, list-row buttons, the call-back button, the
// floating back-to-top button, and a highlight label with a mention, a link and a hashtag.
#include "demo/widget-sheet/SheetPage.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/controls/FlowButton.h"
#include "ui/widgets/controls/ImageAddTextButton.h"
#include "ui/widgets/controls/ListCellButton.h"
#include "ui/widgets/indicators/TableViewCellBadgeView.h"
#include "ui/widgets/controls/TapBtn.h"
#include "ui/widgets/categories/UIBarButtonItem+Badge.h"
#include "ui/widgets/categories/UIButton+Badge.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/labels/VXAttributedHighlightLabel.h"

using namespace UIColor_VXCommon;

namespace {
Ref<UIButton> textButton(const Ref<UIView>& canvas, CGRect frame, const std::string& title) {
    auto button = make<UIButton>(frame);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(vx_grey_700(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setBackgroundColor(vx_grey_100());
    button->layer()->cornerRadius = 4;
    canvas->addSubview(button);
    return button;
}

void row(const Ref<UIView>& canvas, CGFloat y, const std::string& name, long count, bool selected) {
    auto line = make<UIView>(CGRectMake(0, y, 375, 44));
    line->setBackgroundColor(UIColor::whiteColor());
    auto label = make<UILabel>(CGRectMake(15, 0, 200, 44));
    label->setText(name);
    label->setFont(UIFont::systemFontOfSize(15));
    label->textColor = vx_grey_700();
    line->addSubview(label);
    auto pill = make<TableViewCellBadgeView>(CGRectMake(300, 0, 60, 44));
    pill->setNum(count);
    pill->setSelected(selected);
    line->addSubview(pill);
    canvas->addSubview(line);
}
}  // namespace

SHEET_PAGE("badges", [](SheetContext& sheet) {
    const Ref<UIView>& canvas = sheet.canvas;
    canvas->setBackgroundColor(vx_grey_50());

    // A navigation bar: the message button with its count, the question item with a dot.
    auto nav = make<UIView>(CGRectMake(0, 0, 375, 64));
    nav->setBackgroundColor(vx_orange());
    auto title = make<UILabel>(CGRectMake(100, 20, 175, 44));
    title->setText("我的");
    title->textAlignment = NSTextAlignmentCenter;
    title->textColor = UIColor::whiteColor();
    title->setFont(UIFont::boldSystemFontOfSize(18));
    nav->addSubview(title);
    auto message = make<UIButton>(CGRectMake(320, 27, 30, 30));
    message->setTitle("消息", UIControlStateNormal);
    message->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    nav->addSubview(message);
    UIButton_Badge::setBadgeValue(message, "12");
    auto ask = make<UIButton>(CGRectMake(20, 27, 30, 30));
    ask->setTitle("提问", UIControlStateNormal);
    ask->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    nav->addSubview(ask);
    auto askItem = make<UIBarButtonItem>(ask);
    UIBarButtonItem_Badge::setBadgeValue(askItem, "-1");
    canvas->addSubview(nav);

    // The personal header: orders, wallet and coupons, a third of the width each.
    auto header = make<UIView>(CGRectMake(0, 64, 375, 55));
    header->setBackgroundColor(UIColor::whiteColor());
    const struct {
        const char* name;
        const char* picture;
        long number;
    } taps[] = {{"订单", "photo/lesson.png", 5}, {"钱包", "photo/certificate.png", 0}, {"优惠券", "photo/classroom.png", 120}};
    for (int i = 0; i < 3; ++i) {
        auto tap = make<TapBtn>(CGRectMake(125.0 * i, 0, 125, 55));
        tap->nameLabel->setText(taps[i].name);
        tap->iconImageView->setImageWithURL(NSURL::URLWithString(sheet.picture(taps[i].picture)));
        tap->setNumber(taps[i].number);
        header->addSubview(tap);
    }
    canvas->addSubview(header);

    // Button badges: a count, a long count shown whole, a dot.
    auto homework = textButton(canvas, CGRectMake(20, 140, 90, 34), "作业");
    UIButton_Badge::setBadgeValue(homework, "7");
    auto replies = textButton(canvas, CGRectMake(140, 140, 90, 34), "回复");
    UIButton_Badge::setBadgeValue(replies, "120");
    auto notices = textButton(canvas, CGRectMake(260, 140, 90, 34), "通知");
    UIButton_Badge::setBadgeValue(notices, "-1");

    // Category rows with their number pills.
    row(canvas, 195, "初中数学", 36, false);
    row(canvas, 240, "少儿英语", 128, true);
    row(canvas, 285, "钢琴", 5, false);

    // Wallet rows and the call-back button.
    auto cards = make<ListCellButton>(CGRectMake(0, 345, 375, 48), "我的银行卡");
    canvas->addSubview(cards);
    auto records = make<ListCellButton>(CGRectMake(0, 393, 375, 48), "交易记录");
    canvas->addSubview(records);
    auto callBack = make<ImageAddTextButton>(CGRectMake(110, 455, 155, 36));
    callBack->setBackgroundColor(UIColor::whiteColor());
    callBack->setImage(UIImage::imageNamed("ic_confirm"), "免费回拨 400-800-1234");
    canvas->addSubview(callBack);

    // A post line with a mention, a link and a hashtag.
    auto post = make<VXAttributedHighlightLabel>(CGRectMake(15, 505, 345, 60));
    post->setFont(UIFont::systemFontOfSize(14));
    post->setNumberOfLines(0);
    post->lineBreakMode = NSLineBreakByWordWrapping;
    post->textColor = vx_grey_700();
    post->setString("@王老师 今天的作业在 http://m.quorvel.cn/hw/12 请查收 #期中复习 #math");
    canvas->addSubview(post);

    // The back-to-top button, sprung into view.
    auto top = make<FlowButton>(CGRectMake(375 - 59, 667, 44, 44));
    top->setBackgroundColor(vx_grey_600());
    top->layer()->cornerRadius = 22;
    top->setTitle("顶部", UIControlStateNormal);
    top->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    canvas->addSubview(top);
    top->showFlowButton();
    sheet.settle(1.0);
});
