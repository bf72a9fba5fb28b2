/*
 * Lays out one evaluation as a row: its card on top, the writer's other evaluations unfolded
 * beneath, and a strip under whichever comes last. setUpView makes the views with rough frames,
 * setData and setCommentDelegate feed them, and layoutSubviews places them by the model's
 * isShowMore. The static heightWithData repeats the same sums without any view, so it has to
 * change together with layoutSubviews and setupMoreView, or rows get cut off or leave a gap.
 */
#include "evaluation/List/BaseCommentListTableViewCell.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;
using namespace UIImage_utils;

namespace {

constexpr CGFloat kStripHeight = 36;

// minus is 1 for the folded row, whose own card is already in view, and 5 for the unfolded one: a
// comment_num of "8" gives 7 and 3.
std::string otherCountText(const std::optional<std::string>& commentNum, long minus) {
    const long n = (commentNum ? std::atol(commentNum->c_str()) : 0) - minus;
    return "查看该用户其他" + std::to_string(n) + "条评价";
}

// Both layoutSubviews and heightWithData ask this, so the strip and the room for it appear
// together. A null model or an empty list stays closed whatever can_open says.
bool opens(const Ref<CommentModel>& m) { return m && m->can_open && m->other_comment.is_array() && !m->other_comment.empty(); }

Ref<UIView> hairline(CGFloat width) {
    auto line = make<UIView>(CGRect{0, 0, width, 0.5});
    line->setBackgroundColor(vx_grey_200());
    return line;
}

}  // namespace

void BaseCommentListTableViewCell::setUpView() {
    contentView()->setClipsToBounds(true);
    const CGRect b = contentView()->bounds();
    cellContentView = make<BaseCommentListCellContentView>(CGRect{0, 0, b.size.width, b.size.height - 10});
    contentView()->addSubview(cellContentView);
    setBackgroundColor(UIColor::clearColor());
    moreView = make<UIView>(CGRect{0, cellContentView->frame().size.height, 100, 0});
    moreView->setHidden(true);
    contentView()->addSubview(moreView);
    contentView()->addSubview(seeMoreView());
}

Ref<UIView> BaseCommentListTableViewCell::seeMoreView() {
    if (seeMoreView_) return seeMoreView_;
    const CGFloat s = UIScreen::mainScreen()->bounds().size.width;
    seeMoreView_ = make<UIView>(CGRect{0, cellContentView ? cellContentView->frame().size.height : 0, 200, 0});
    seeMoreView_->setBackgroundColor(UIColor::whiteColor());
    seeMoreView_->setClipsToBounds(true);
    seeMoreView_->addSubview(hairline(s));
    moreLabel = make<UILabel>(CGRect{0, 11, s, 14});
    moreLabel->setFont(UIFont::systemFontOfSize(12));
    moreLabel->textAlignment = NSTextAlignmentCenter;
    moreLabel->textColor = vx_grey_400();
    moreLabel->setText("查看更多评价");
    seeMoreView_->addSubview(moreLabel);
    seeMoreView_->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<BaseCommentListTableViewCell>(), &BaseCommentListTableViewCell::seeMoreAction));
    seeMoreView_->setHidden(true);
    return seeMoreView_;
}

void BaseCommentListTableViewCell::setData(const Ref<CommentModel>& model) {
    data = model;
    cellContentView->setData(model);
    setNeedsLayout();
}

void BaseCommentListTableViewCell::setCommentDelegate(const Weak<CommentTableViewCellDelegate>& delegate) {
    if (delegate.expired()) return;
    commentDelegate = delegate;
    cellContentView->setCommentDelegate(delegate);
}

void BaseCommentListTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGFloat w = bounds().size.width;
    // Hidden first, since a reused cell may still show the strip or the unfolded cards of its
    // former row.
    moreView->setHidden(true);
    auto strip = seeMoreView();
    strip->setHidden(true);
    const CGFloat cardHeight = BaseCommentListCellContentView::heightWithData(data, false);
    cellContentView->setFrame({0, 0, w, cardHeight});
    moreView->setFrame({0, cardHeight, w, 0});
    strip->setFrame({0, cardHeight, w, 0});
    if (!opens(data)) return;
    if (data->isShowMore) {
        moreView->setHidden(false);
        setupMoreView();
    } else {
        strip->setHidden(false);
        strip->setFrame({0, cardHeight, w, kStripHeight});
        moreLabel->setText(otherCountText(data->comment_num, 1));
    }
}

void BaseCommentListTableViewCell::setupMoreView() {
    // Walks a copy, because removeFromSuperview changes the list of subviews.
    for (const auto& v : std::vector<Ref<UIView>>(moreView->subviews())) v->removeFromSuperview();
    if (!data) return;
    const CGFloat w = bounds().size.width, top = cellContentView->frame().size.height;
    CGFloat y = 0;
    for (const auto& other : CommentModel::initWithNSArrayDic(data->other_comment)) {
        // Measured in the compact form that setNotShowAvater(true) gives the card. Cards of 80 and
        // 90 sit at y 0 and 80 and leave y at 170, the height of moreView.
        const CGFloat h = BaseCommentListCellContentView::heightWithData(other, true);
        auto card = make<BaseCommentListCellContentView>(CGRect{0, y, w, h});
        card->setNotShowAvater(true);
        card->setData(other);
        card->setCommentDelegate(commentDelegate);
        card->addSubview(hairline(w));
        moreView->addSubview(card);
        y += h;
    }
    moreView->setFrame({0, top, w, y});
    auto strip = seeMoreView();
    if (data->has_more) {
        strip->setHidden(false);
        strip->setFrame({0, top + y, w, kStripHeight});
        moreLabel->setText(otherCountText(data->comment_num, 5));
    } else {
        strip->setHidden(true);
        strip->setFrame({0, top + y, w, 0});
    }
}

void BaseCommentListTableViewCell::seeMoreAction() {
    // The first tap builds the cards here, before the delegate is told; once isShowMore is set,
    // the tap goes to the delegate alone.
    if (data && !data->isShowMore) {
        moreView->setHidden(false);
        setupMoreView();
    }
    if (auto d = commentDelegate.lock()) d->openWriteCommmentWithModel(data);
}

CGFloat BaseCommentListTableViewCell::heightWithData(const Ref<CommentModel>& model) {
    if (!model) return 0;
    // The extra 10 belongs to no view and shows as the gap below the row. With a card of 120, a
    // row that cannot open is 130 and a folded one 166; unfolded with compact cards of 80 and 90
    // it is 300, or 336 when has_more keeps the strip.
    CGFloat h = BaseCommentListCellContentView::heightWithData(model, false) + 10;
    if (!opens(model)) return h;
    if (!model->isShowMore) return h + kStripHeight;
    for (const auto& other : CommentModel::initWithNSArrayDic(model->other_comment))
        h += BaseCommentListCellContentView::heightWithData(other, true);
    return model->has_more ? h + kStripHeight : h;
}
