/*
 * Draws an answer as its text, a button per follow-up question and four fixed service rows. The
 * height is computed from the model before layout, and layoutSubviews repeats the same sums, so
 * the two have to change together. Buttons are tagged with their row index, questions first, and
 * itemBtnPressed turns the tag back into a question or a service and sends it off as a router
 * event.
 */
#include "contacts/service/SEChatListBubbleView.h"

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "ui/base/categories/UIResponder+Router.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UIView+line.h"

namespace {
struct SEFixedRow {
    const char* title;
    const char* info;
};
// The order is fixed by itemBtnPressed, which maps the offsets 0 to 3 behind the questions to
// these rows; moving one here means moving its case there.
constexpr SEFixedRow kSEFixedRows[] = {
    {"在线客服", "工作时间9:00-23:00"},
    {"电话咨询", "工作时间9:00-23:00"},
    {"社区吐槽", ""},
    {"意见反馈", ""},
};
constexpr const char* kSEArrowImage = "ic_arrow_next_gray_n.png";

Ref<UIColor> seTitleColour() { return UIColor::colorWithRed(0.2, 0.2, 0.2, 1); }
}  // namespace

Ref<UILabel> SEChatListBubbleView::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = make<UILabel>();
        titleLabel_->setNumberOfLines(0);
        titleLabel_->lineBreakMode = textLabelLineBreakModel();
        titleLabel_->setFont(textLabelFont());
        titleLabel_->setBackgroundColor(UIColor::clearColor());
        // Created along with the label, so titleLine_ is null until titleLabel() has run once.
        titleLine_ = UIView_line::lineWithColor(UIColor_VXCommon::vx_grey_100(), CGRectZero);
        titleLabel_->addSubview(titleLine_);
        addSubview(titleLabel_);
    }
    return titleLabel_;
}

Ref<UIView> SEChatListBubbleView::btnContainsView() {
    if (!btnContainsView_) {
        btnContainsView_ = make<UIView>();
        btnContainsView_->setBackgroundColor(UIColor::clearColor());
        addSubview(btnContainsView_);
    }
    return btnContainsView_;
}

Ref<UIFont> SEChatListBubbleView::textLabelFont() { return UIFont::systemFontOfSize(14); }

void SEChatListBubbleView::setModel(const Ref<SEMessageModel>& message) {
    SEChatBaseBubbleView::setModel(message);
    auto entry = message ? message->contentEntry() : nullptr;
    titleLabel()->setText(entry ? entry->detail.value_or("") : std::string());
    titleLabel()->textColor = seTitleColour();
    // The buttons are built during layout, so a reused bubble would keep the former answer's rows
    // without this.
    setNeedsLayout();
}

CGFloat SEChatListBubbleView::heightForTitle(const std::string& title) {
    // An answer without text still keeps a strip of 33 points. Otherwise the wrapped text's height
    // gets 13 more, so text 34 high takes 47.
    if (title.empty()) return 33;
    return NSString_utils::stringHeightWithFont(title, textLabelFont(), {innerWidth(kBubbleWidth), 100000}) + 13;
}

// The answer's area is measured as the title lays it out, so the rows of an answer without
// text end where the bubble does.
CGFloat SEChatListBubbleView::heightForBubbleWithObject(const Ref<SEMessageModel>& message) {
    auto entry = message ? message->contentEntry() : nullptr;
    const CGFloat rows = static_cast<CGFloat>(entry ? entry->child.size() : 0) * kRowHeight + kFixedRowsHeight;
    // The 26 are 13 points above the title and 13 below the last row, matching the offset used in
    // layoutSubviews. Without text and with two questions the sum is 33 + 2 * kRowHeight +
    // kFixedRowsHeight + 26.
    return heightForTitle(entry ? entry->detail.value_or("") : std::string()) + rows + 26;
}

CGSize SEChatListBubbleView::sizeThatFits(CGSize) { return {kBubbleWidth, heightForBubbleWithObject(model)}; }

void SEChatListBubbleView::layoutSubviews() {
    SEChatBaseBubbleView::layoutSubviews();
    auto entry = model ? model->contentEntry() : nullptr;
    const CGFloat x = model && model->isSender ? 13 : 18;
    const CGFloat width = innerWidth(bounds().size.width);
    const CGFloat titleHeight = heightForTitle(entry ? entry->detail.value_or("") : std::string());
    // This call comes before the use of titleLine_ below, since the getter creates both.
    titleLabel()->setFrame({x, 13, width, titleHeight});
    titleLine_->setFrame({0, titleHeight - 0.5, width, 0.5});
    const size_t n = entry ? entry->child.size() : 0;
    btnContainsView()->setFrame({x, 13 + titleHeight, width, static_cast<CGFloat>(n) * kRowHeight + kFixedRowsHeight});
    // Comes after the container got its frame, because the buttons take their width from its
    // bounds.
    loadBtns(entry ? entry->child : std::vector<Ref<SEChildModel>>{});
}

void SEChatListBubbleView::loadBtns(const std::vector<Ref<SEChildModel>>& items) {
    auto container = btnContainsView();
    // Walks a copy, since removing a view changes the container's own list. The rows are rebuilt
    // on each layout pass, and without this they would pile up.
    for (auto& sub : std::vector<Ref<UIView>>(container->subviews())) sub->removeFromSuperview();
    const CGFloat width = container->bounds().size.width;
    // With 3 questions there are 7 rows: tags 0 to 2 are the questions, 3 to 6 the fixed rows.
    const size_t total = items.size() + std::size(kSEFixedRows);
    for (size_t i = 0; i < total; ++i) {
        const bool fixed = i >= items.size();
        const CGFloat top = kRowHeight * static_cast<CGFloat>(i);
        auto button = make<UIButton>(CGRect{0, top, width, kRowHeight});
        button->tag = static_cast<long>(i);
        button->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        const std::string title = fixed ? kSEFixedRows[i - items.size()].title : items[i]->title.value_or("");
        button->setTitle(title, UIControlStateNormal);
        button->setTitleColor(fixed ? UIColor_VXCommon::vx_blue() : UIColor_VXCommon::vx_grey_600(), UIControlStateNormal);
        button->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
        button->setBackgroundImage(UIImage_utils::imageWithColor(UIColor_VXCommon::vx_grey_300()), UIControlStateHighlighted);
        button->addTarget(self<SEChatListBubbleView>(), &SEChatListBubbleView::itemBtnPressed, UIControlEventTouchUpInside);
        container->addSubview(button);

        auto arrow = make<UIImageView>(UIImage::imageNamed(kSEArrowImage));
        CGRect arrowFrame = arrow->frame();
        arrowFrame.origin = {width - 5 - arrowFrame.size.width, (kRowHeight - arrowFrame.size.height) / 2};
        arrow->setFrame(arrowFrame);
        button->addSubview(arrow);
        if (fixed) {
            const std::string info = kSEFixedRows[i - items.size()].info;
            auto label = make<UILabel>();
            label->setFont(UIFont::systemFontOfSize(12));
            label->textColor = UIColor_VXCommon::vx_grey_400();
            label->setBackgroundColor(UIColor::clearColor());
            label->textAlignment = NSTextAlignmentRight;
            label->setText(info);
            const CGFloat infoWidth = NSString_utils::stringLengthWithFont(info, label->font());
            // Ends 5 points left of the arrow; starting 7 above the row's middle centres its 14
            // points.
            label->setFrame({arrowFrame.origin.x - 5 - infoWidth, kRowHeight / 2 - 7, infoWidth, 14});
            button->addSubview(label);
        }
        // The last row gets no line, as nothing follows it.
        if (i + 1 < total)
            button->addSubview(
                UIView_line::lineWithColor(UIColor_VXCommon::vx_grey_100(), CGRect{0, kRowHeight - 0.5, width, 0.5}));
    }
}

void SEChatListBubbleView::itemBtnPressed(const Ref<UIButton>& button) {
    auto entry = model ? model->contentEntry() : nullptr;
    // The tag only means something together with the entry's number of questions, so without an
    // entry the tap is dropped.
    if (!button || !entry) return;
    const long tag = button->tag;
    const long n = static_cast<long>(entry->child.size());
    VXRouterUserInfo info;
    std::string name;
    if (tag >= 0 && tag < n) {
        info.object = entry->child[static_cast<size_t>(tag)];
        name = kRouterEventChatListItemBubbleTapEventName;
    } else {
        // A fixed row sends the whole answer along, which is how the page tells the online service
        // from a question under the same event name.
        info.object = entry;
        // With 3 questions, tag 4 gives 1, the phone row.
        switch (tag - n) {
            case 0: name = kRouterEventChatListItemBubbleTapEventName; break;
            case 1: name = kRouterEventChatListItemBubbleTapCallPhone; break;
            case 2: name = kRouterEventChatListItemBubbleTapToBBS; break;
            case 3: name = kRouterEventChatListItemBubbleTapToFeedBack; break;
            default: return;
        }
    }
    // The page receives this in its own routerEventWithName; the bubble itself knows nothing of
    // requests or navigation.
    UIResponder_Router::routerEventWithName(self<UIResponder>(), name, info);
}
