/*
 * Applies a layout's attributes to a reusable view and keeps a cell's content view and backgrounds
 * in step with its size and state. Selected and highlighted are separate flags, and the background
 * helper is given the two combined, so each change of a flag is followed by a call to it.
 */
#include "platform/uikit/scrolling/UICollectionViewCell.h"

#include "platform/uikit/scrolling/UICollectionViewLayout.h"

void UICollectionReusableView::applyLayoutAttributes(const Ref<UICollectionViewLayoutAttributes>& attributes) {
    if (!attributes) return;
    setFrame(attributes->frame);
    setAlpha(attributes->alpha);
    setHidden(attributes->hidden);
    if (!CGAffineTransformIsIdentity(attributes->transform)) setTransform(attributes->transform);
    layer()->zPosition = static_cast<CGFloat>(attributes->zIndex);
}

void UICollectionViewCell::didInit() {
    UICollectionReusableView::didInit();
    contentView_ = make<UIView>(bounds());
    contentView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(contentView_);
}

void UICollectionViewCell::setBackgroundView(const Ref<UIView>& view) { backgrounds_.setBackground(*this, view); }

void UICollectionViewCell::setSelectedBackgroundView(const Ref<UIView>& view) {
    backgrounds_.setSelected(*this, view, selected_ || highlighted_);
}

void UICollectionViewCell::setSelected(bool selected) {
    selected_ = selected;
    // Either flag is enough: deselecting a cell that is still highlighted passes true.
    backgrounds_.show(selected_ || highlighted_);
}

void UICollectionViewCell::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    backgrounds_.show(selected_ || highlighted_);
}

void UICollectionViewCell::prepareForReuse() {
    // The fields are set directly, so overrides of setSelected and setHighlighted do not run here.
    // A subclass that draws its own state has to reset it in its own prepareForReuse.
    selected_ = false;
    highlighted_ = false;
    backgrounds_.show(false);
}

void UICollectionViewCell::layoutSubviews() {
    UICollectionReusableView::layoutSubviews();
    CGRect b = bounds();
    contentView_->setFrame(b);
    backgrounds_.layout(b);
}
