/*
 * Builds, fills and lays out a replay row. The row height and the second line both hang on
 * hasDescription, so the table's height and the cell's content agree as long as both keep using
 * it. didInit makes the subviews that the other methods rely on, setModel fills them and forces a
 * layout, and a selection change only repaints the texts.
 */
#include "live/screens/replay/LivePlayBackTableViewCell.h"

#include <fmt/format.h>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// A null model, an absent description and an empty one all count as having none.
bool hasDescription(const Ref<LivePlayBackModel>& model) { return model && model->desc && !model->desc->empty(); }
}  // namespace

CGFloat LivePlayBackTableViewCell::heightWithModel(const Ref<LivePlayBackModel>& model) {
    // In a 64-point row the description starts at 64 - 30 = 34, below the time that ends at 15 +
    // 13 = 28. In a 44-point row it would start at 14 and cover the title.
    return hasDescription(model) ? 64 : 44;
}

void LivePlayBackTableViewCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundView(make<UIView>());
    auto selectedBackground = make<UIView>();
    selectedBackground->setBackgroundColor(vx_blue_50());
    setSelectedBackgroundView(selectedBackground);

    titleLabel = make<UILabel>();
    titleLabel->setFont(UIFont::systemFontOfSize(13));
    timeLabel = make<UILabel>();
    timeLabel->setFont(UIFont::systemFontOfSize(12));
    timeLabel->textColor = vx_grey_400();
    contentLabel = make<UILabel>();
    contentLabel->setFont(UIFont::systemFontOfSize(14));
    contentLabel->lineBreakMode = NSLineBreakByTruncatingTail;
    contentLabel->setBackgroundColor(UIColor::clearColor());
    lineView = make<UIView>();
    lineView->setBackgroundColor(vx_grey_200());
    for (auto& v : {Ref<UIView>(titleLabel), Ref<UIView>(timeLabel), Ref<UIView>(contentLabel), lineView})
        contentView()->addSubview(v);
    applyColours();
}

void LivePlayBackTableViewCell::setModel(const Ref<LivePlayBackModel>& model) {
    model_ = model;
    // A reused cell still holds its old texts, so each label is set on every path, to an empty
    // string if need be.
    titleLabel->setText(
        model ? fmt::format("第{}节 | {}", model->video_index.value_or("(null)"), model->schedule_time.value_or("(null)"))
              : std::string());
    timeLabel->setText(model && model->expire_date ? *model->expire_date : std::string());
    contentLabel->setText(hasDescription(model) ? *model->desc : std::string());
    contentLabel->setHidden(!hasDescription(model));
    // The label frames depend on the new texts and on the row height, so they are worked out again
    // at once.
    setNeedsLayout();
    layoutIfNeeded();
}

void LivePlayBackTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = bounds().size;
    titleLabel->sizeToFit();
    titleLabel->setFrame(CGRectMake(15, 15, titleLabel->frame().size.width, titleLabel->frame().size.height));
    // Measured so that the text ends 15 points from the right edge: in a 320-point row a 100-point
    // text starts at 205.
    const CGFloat timeWidth = timeLabel->sizeThatFits(CGSizeMake(size.width, 13)).width;
    timeLabel->setFrame(CGRectMake(size.width - 15 - timeWidth, 15, timeWidth, 13));
    contentLabel->setFrame(CGRectMake(15, size.height - 30, size.width - 30, 15));
    // One physical pixel, for example a third of a point at scale 3.
    const CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    lineView->setFrame(CGRectMake(0, size.height - pixel, size.width, pixel));
}

void LivePlayBackTableViewCell::setSelected(bool selected, bool animated) {
    UITableViewCell::setSelected(selected, animated);
    applyColours();
}

void LivePlayBackTableViewCell::applyColours() {
    // A selection change that comes before didInit has made the labels is ignored here.
    if (!titleLabel) return;
    titleLabel->textColor = isSelected() ? vx_blue() : vx_grey_400();
    contentLabel->textColor = isSelected() ? vx_blue() : vx_grey_500();
}
