/*
 * Provides the cells and the section header of an order page: the order summary, a row for a pay
 * method and the title bar of a method group. Views and constraints are made once in didInit, and
 * setModel then only exchanges content, so a cell can be reused. The summary's height depends on
 * its notice: cellHeightWithModel fills one shared cell that is not on screen and lets the
 * constraints give the height. Each measurement overwrites that cell's content, so nothing may
 * rely on what it held before.
 */
#include "pay/sdk/cashier/VXPOrderCells.h"

#include "foundation/kit/categories/UIColor+VXCKUtil.h"
#include "foundation/kit/categories/UIView+VXCKBorders.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/UIView+vxpObject.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/UIScreen.h"

namespace {
Ref<UILabel> vxpOrderLabel(const Ref<UIFont>& font, const Ref<UIColor>& colour) {
    auto label = make<UILabel>();
    label->setFont(font);
    label->textColor = colour;
    return label;
}

// The order summary the heights are measured with, kept while the library runs.
class VXPOrderSizingCell : public NSObject {
public:
    Ref<VXPOrderOrderInfoCell> cell =
        make<VXPOrderOrderInfoCell>(UITableViewCellStyleDefault, std::optional<std::string>("staticCellHeight"));
};
}  // namespace

void VXPOrderOrderInfoCell::didInit() {
    UITableViewCell::didInit();
    auto look = VXPUIApperance::shareInstance();
    const double m = look->leftAndRightMargin;
    auto pink = UIColor_VXCKUtil::vxck_colorWithHexString("FFCDD2");
    selectionStyle = UITableViewCellSelectionStyleNone;
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    // The strip and its text sit side by side in the content view, the strip drawn under the
    // text and ending 10 points below it, so the row's height follows the notice.
    noticeView = make<UIView>();
    noticeView->setBackgroundColor(pink);
    noticeLbl = vxpOrderLabel(look->smallFont, look->lightTextColor);
    noticeLbl->textAlignment = NSTextAlignmentCenter;
    // 0 lifts the limit on lines, so a long notice wraps and pushes the rows below it down.
    noticeLbl->setNumberOfLines(0);
    noticeLbl->setBackgroundColor(pink);
    contentView()->addSubview(noticeView);
    contentView()->addSubview(noticeLbl);
    Constraints::pinEdgeToSuperview(noticeView, NSLayoutAttributeTop);
    Constraints::pinEdgeToSuperview(noticeView, NSLayoutAttributeLeading);
    Constraints::pinEdgeToSuperview(noticeView, NSLayoutAttributeTrailing);
    Constraints::pinEdgeToEdgeOfView(noticeLbl, NSLayoutAttributeTop, noticeView, NSLayoutAttributeTop, 10);
    Constraints::pinEdgeToEdgeOfView(noticeLbl, NSLayoutAttributeLeft, noticeView, NSLayoutAttributeLeft, 5);
    // The offset runs along the axis, so -5 moves the text inwards from the right edge as 5 does
    // from the left.
    Constraints::pinEdgeToEdgeOfView(noticeLbl, NSLayoutAttributeRight, noticeView, NSLayoutAttributeRight, -5);
    Constraints::pinEdgeToEdgeOfView(noticeView, NSLayoutAttributeBottom, noticeLbl, NSLayoutAttributeBottom, 10);

    // Holds the addresses of the label members, so that one loop can create, constrain and store
    // all three pairs.
    struct Row {
        Ref<UILabel>* title;
        Ref<UILabel>* value;
        const char* text;
    } rows[] = {{&orderTitleLbl, &orderIdLbl, "订单号:"},
                {&courseTitleLbl, &courseNameLbl, "购买课程:"},
                {&payTitleLbl, &payPriceLbl, "还需支付:"}};
    // Each row hangs below the view before it; the first hangs below the notice strip.
    Ref<UIView> above = noticeView;
    for (const auto& row : rows) {
        auto title = vxpOrderLabel(look->smallFont, look->lightTextColor);
        title->setBackgroundColor(UIColor::whiteColor());
        title->setText(row.text);
        // The 50-point column is a hair narrow for four characters and a colon in this face.
        title->adjustsFontSizeToFitWidth = true;
        title->minimumScaleFactor = 0.8;
        auto value = row.value == &payPriceLbl ? vxpOrderLabel(look->bigFont, UIColor_VXCKUtil::vxck_colorWithHexString("ff9100"))
                                               : vxpOrderLabel(look->smallFont, look->lightTextColor);
        contentView()->addSubview(title);
        contentView()->addSubview(value);
        Constraints::setSize(title, {50, 20});
        Constraints::pinEdgeToSuperview(title, NSLayoutAttributeLeft, m);
        // 10 points below the strip, 5 between rows.
        Constraints::pinEdgeToEdgeOfView(title, NSLayoutAttributeTop, above, NSLayoutAttributeBottom,
                                         above == noticeView ? 10 : 5);
        Constraints::pinEdgeToEdgeOfView(value, NSLayoutAttributeLeft, title, NSLayoutAttributeRight, m);
        Constraints::pinEdgeToSuperview(value, NSLayoutAttributeRight, m);
        Constraints::pinEdgeToEdgeOfView(value, NSLayoutAttributeTop, title, NSLayoutAttributeTop);
        Constraints::pinEdgeToEdgeOfView(value, NSLayoutAttributeHeight, title, NSLayoutAttributeHeight);
        *row.title = title;
        *row.value = value;
        above = title;
    }
    // Closes the chain from top to bottom, without which the fitted height would not take in the
    // rows. With a notice text H points high, the strip takes H + 20 and the rest 10 + 20 + 5 + 20
    // + 5 + 20 + 15 = 95, H + 115 together.
    Constraints::pinEdgeToSuperview(payPriceLbl, NSLayoutAttributeBottom, 15);
}

void VXPOrderOrderInfoCell::setModel(const Ref<VXPOrderInfoModel>& order, bool tryStudyCoinPay) {
    model = order;
    noticeLbl->setText(order ? order->notice.value_or("") : "");
    orderIdLbl->setText(order ? order->orderId.value_or("") : "");
    courseNameLbl->setText(order ? order->productName.value_or("") : "");
    // Coins are shown only if the order allows them and the caller asks for them; in other cases
    // the price appears in yuan, such as "￥600". A null order clears the texts.
    bool coins = order && order->tryStudyCoinPay && tryStudyCoinPay;
    payPriceLbl->setText(!order ? "" : coins ? order->coinMoney.value_or("") + "学币" : "￥" + order->productPrice.value_or(""));
    setNeedsLayout();
}

CGFloat VXPOrderOrderInfoCell::cellHeightWithModel(const Ref<VXPOrderInfoModel>& order) {
    auto cell = Singletons::shared<VXPOrderSizingCell>()->cell;
    // The coin argument is left at its default: the price row is 20 points high either way, so it
    // cannot change the result.
    cell->setModel(order);
    // The notice has to wrap at the width the row will have on screen.
    cell->setBounds({{0, 0}, {UIScreen::mainScreen()->bounds().size.width, cell->bounds().size.height}});
    cell->layoutIfNeeded();
    cell->contentView()->layoutIfNeeded();
    // Needs the layout passes above, which give the label its real width, 310 on a screen 320
    // wide. Only with that width does a label of several lines report its wrapped height to the
    // fitting call that follows.
    cell->noticeLbl->preferredMaxLayoutWidth = cell->noticeLbl->frame().size.width;
    return cell->contentView()->systemLayoutSizeFittingSize(UILayoutFittingCompressedSize).height;
}

void VXPOrderPayMethodCell::didInit() {
    UITableViewCell::didInit();
    auto look = VXPUIApperance::shareInstance();
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleGray;
    // The line goes on the cell itself, since the content view becomes narrower when the
    // disclosure arrow is shown and the line would end before it.
    UIView_VXCKBorders::vxck_addBottomBorderWithHeight(self<UIView>(), 0.5, look->lightLineColor);
    iconImgView = make<UIImageView>();
    titleLbl = vxpOrderLabel(look->smallFont, look->darkTextColor);
    contentView()->addSubview(iconImgView);
    contentView()->addSubview(titleLbl);
    Constraints::setSize(iconImgView, {17, 17});
    Constraints::pinEdgeToSuperview(iconImgView, NSLayoutAttributeLeft, look->leftAndRightMargin);
    Constraints::centerInSuperview(iconImgView, NSLayoutAttributeCenterY);
    Constraints::pinEdgeToEdgeOfView(titleLbl, NSLayoutAttributeLeft, iconImgView, NSLayoutAttributeRight, 5);
    Constraints::centerInSuperview(titleLbl, NSLayoutAttributeCenterY);
}

void VXPOrderPayMethodCell::setModel(const Ref<VXPPayMethodBankModel>& method) {
    if (method && method->action == VXPPayActionAddBank) {
        // A reused cell may still be loading the icon of its former method; arriving late, it
        // would replace the add icon.
        UIImageView_WebCache::cancelCurrentImageLoad(iconImgView);
        iconImgView->setImage(UIImage_vxp::vxp_imageNamed("vxp_pay_add_grey"));
        accessoryType = UITableViewCellAccessoryNone;
    } else {
        UIImageView_WebCache::setImageWithURL(iconImgView, method ? method->icon.value_or("") : "");
        // Set in both branches, because a reused cell keeps the accessory of its former row. A
        // null method comes through here too and leaves the title empty.
        accessoryType = UITableViewCellAccessoryDisclosureIndicator;
    }
    titleLbl->setText(method ? method->name.value_or("") : "");
}

VXPOrderSectionView::VXPOrderSectionView() { setFrame({{0, 0}, {UIScreen::mainScreen()->bounds().size.width, 30}}); }

void VXPOrderSectionView::didInit() {
    UIView::didInit();
    auto look = VXPUIApperance::shareInstance();
    setBackgroundColor(UIColor::whiteColor());
    UIView_VXCKBorders::vxck_addBottomBorderWithHeight(self<UIView>(), 0.5, look->lightLineColor);
    titleLbl = vxpOrderLabel(look->smallFont, look->darkTextColor);
    titleLbl->setBackgroundColor(UIColor::whiteColor());
    helpBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    helpBtn->setImage(UIImage_vxp::vxp_imageNamed("vxp_pay_doubt_orange"), UIControlStateNormal);
    addSubview(titleLbl);
    addSubview(helpBtn);
    Constraints::pinEdgeToSuperview(titleLbl, NSLayoutAttributeLeft, 10);
    Constraints::centerInSuperview(titleLbl, NSLayoutAttributeCenterY);
    Constraints::setHeight(titleLbl, 20);
    // The button follows the end of the title, so it moves with the length of the text.
    Constraints::pinEdgeToEdgeOfView(helpBtn, NSLayoutAttributeLeft, titleLbl, NSLayoutAttributeRight, 10);
    Constraints::centerInSuperview(helpBtn, NSLayoutAttributeCenterY);
    Constraints::setSize(helpBtn, {15, 15});
}

void VXPOrderSectionView::setModel(const Ref<VXPPayMethodModel>& group) {
    // The help button appears only for a group that has a help title.
    helpBtn->setHidden(!group || !group->helpTitle);
    // Ties the group to the button, so that a tap handler given just the button can tell whose
    // help to show.
    UIView_vxpObject::setVxp_object(helpBtn, group);
    titleLbl->setText(group ? group->title.value_or("") : "");
}
