/*
 * Lays out the description block and switches it between two heights. foldedHeight is measured
 * once in didInit, contentHeight holds the height in force, and applyHeights turns that into
 * frames and tells the delegate, so the page around it can make room. A tap runs through
 * touchesEnded to toggle, which picks the new height and animates applyHeights; the detail button
 * reports to the delegate separately.
 */
#include "contacts/group/info/GroupDesCellView.h"

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {
constexpr double kDesMargin = 10;
constexpr double kDesTitleTop = 5, kDesTitleHeight = 20;
constexpr double kDesButtonWidth = 80;
constexpr double kDesArrowWidth = 20, kDesArrowHeight = 12, kDesArrowTop = 9;
// The block's height beyond its text: title above, time below.
constexpr double kDesChrome = 50;
constexpr double kDesTimeFromBottom = 25;
constexpr double kDesLine = 0.5;
constexpr double kDesFoldDuration = 0.15;

Ref<UIColor> desGrey(double white) { return UIColor::colorWithWhite(white, 1); }
Ref<UIColor> desLineColour() { return UIColor::colorWithRed(210 / 255.0, 210 / 255.0, 210 / 255.0, 0.8); }

Ref<UILabel> desGreyLabel(double white, NSTextAlignment alignment) {
    auto label = make<UILabel>();
    label->setFont(UIFont::systemFontOfSize(14));
    label->textColor = desGrey(white);
    label->textAlignment = alignment;
    return label;
}
}  // namespace

void GroupDesCellView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    const double width = bounds().size.width;
    topLine = make<UIView>(CGRect{0, 0, width, kDesLine});
    topLine->setBackgroundColor(desLineColour());
    addSubview(topLine);

    titleLabel = desGreyLabel(0.4, NSTextAlignmentLeft);
    titleLabel->setText("群信息");
    // The title starts at 10 and is width - 120 wide, so it ends at width - 110, exactly where the
    // detail button begins.
    titleLabel->setFrame(CGRect{kDesMargin, kDesTitleTop, width - 120, kDesTitleHeight});
    addSubview(titleLabel);

    detailBtn = make<UIButton>(CGRect{width - 110, kDesTitleTop, kDesButtonWidth, kDesTitleHeight});
    detailBtn->setTitle(std::string("班课详情"), UIControlStateNormal);
    detailBtn->setTitleColor(desGrey(0.4), UIControlStateNormal);
    detailBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    detailBtn->contentHorizontalAlignment = UIControlContentHorizontalAlignmentRight;
    detailBtn->addTarget(self<GroupDesCellView>(), &GroupDesCellView::detailBtnAction, UIControlEventTouchUpInside);
    addSubview(detailBtn);

    // The button ends at width - 30, where the arrow starts. The arrow's middle, 9 + 6 = 15,
    // matches the title's, 5 + 10.
    arrowView = make<UIImageView>(CGRect{width - 30, kDesArrowTop, kDesArrowWidth, kDesArrowHeight});
    arrowView->setImage(UIImage::imageNamed("ic_arrow_gray"));
    arrowView->contentMode = UIViewContentModeScaleAspectFit;
    addSubview(arrowView);

    contentLabel = desGreyLabel(0.2, NSTextAlignmentLeft);
    // With no line limit the frame's height decides how much shows: one line when folded, cut with
    // an ellipsis, and the whole text when unfolded.
    contentLabel->setNumberOfLines(0);
    contentLabel->lineBreakMode = NSLineBreakByTruncatingTail;
    contentLabel->setFrame(CGRect{kDesMargin, kDesTitleTop + kDesTitleHeight, width - 2 * kDesMargin, kDesTitleHeight});
    addSubview(contentLabel);

    timeLabel = desGreyLabel(0.4, NSTextAlignmentRight);
    addSubview(timeLabel);
    bottomLine = make<UIView>();
    bottomLine->setBackgroundColor(desLineColour());
    addSubview(bottomLine);

    // One line of text is the folded height.
    contentLabel->setText("详细内容");
    // The sample text is there only to be measured; setData replaces it. Measuring needs the
    // label's font and width, which are set above.
    foldedHeight = contentHeight = UILabel_utils::labelHeight(contentLabel);
    // Comes last because it places contentLabel, timeLabel and bottomLine, which must all exist by
    // now.
    applyHeights();
}

// Only the button and the arrow hang from the right edge by their x position, so only they are
// moved when the width changes.
void GroupDesCellView::layoutSubviews() {
    UIView::layoutSubviews();
    const double width = bounds().size.width;
    CGRect button = detailBtn->frame();
    button.origin.x = width - 110;
    detailBtn->setFrame(button);
    CGRect arrow = arrowView->frame();
    arrow.origin.x = width - 30;
    arrowView->setFrame(arrow);
}

void GroupDesCellView::setData(const Json& data) {
    if (!data.is_object()) return;
    data_ = data;
    timeLabel->setText(jsonText(data, "str_ctime"));
    contentLabel->setText(jsonText(data, "desc"));
    UILabel_utils::alignTop(contentLabel);
}

void GroupDesCellView::toggle() {
    opened = !opened;
    // opened has already been flipped, so it names the state being entered. Unfolding measures the
    // text held at that moment.
    contentHeight = opened ? UILabel_utils::labelHeight(contentLabel) : foldedHeight;
    Weak<GroupDesCellView> weak = weakSelf<GroupDesCellView>();
    // The block holds the view weakly, so a view released in the meantime is skipped.
    UIView::animateWithDuration(kDesFoldDuration, [weak] {
        if (auto me = weak.lock()) me->applyHeights();
    });
}

void GroupDesCellView::detailBtnAction() {
    if (auto listener = delegate.lock()) listener->groupDesCellDetailTapAction(self<GroupDesCellView>());
}

void GroupDesCellView::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIView::touchesEnded(touches, event);
    toggle();
}

// Puts contentHeight into effect. For a text 17 high the block becomes 67: the text runs from 25
// to 42, the time from 42 to 62, and the line sits at 66.5.
void GroupDesCellView::applyHeights() {
    CGRect frame = this->frame();
    frame.size.height = contentHeight + kDesChrome;
    setFrame(frame);
    const double width = frame.size.width, height = frame.size.height;
    CGRect content = contentLabel->frame();
    content.size.height = contentHeight;
    contentLabel->setFrame(content);
    timeLabel->setFrame(CGRect{kDesMargin, height - kDesTimeFromBottom, width - 2 * kDesMargin, kDesTitleHeight});
    bottomLine->setFrame(CGRect{0, height - kDesLine, width, kDesLine});
    // Sent after the frames are set, so the delegate can read the new height from the view it is
    // given.
    if (auto listener = delegate.lock()) listener->groupDesCellViewHeightChanged(self<GroupDesCellView>());
}
