/*
 * Shows up to six course tiles and swaps their content when a new item list arrives. setItems
 * stores the list, places the lazily built buttons and fills them through fillTile, either at once
 * or in the middle of a two-step animation. Buttons and pictures carry tags, by which a picture is
 * found again and a tap is turned back into an index. animateCount holds the number of tile
 * animations still to finish.
 */
#include "video/lists/videoCourseInterestView.h"

#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

const std::vector<Ref<UIButton>>& videoCourseInterestView::btns() {
    if (!btns_.empty()) return btns_;
    for (long k = 0; k < kTiles; ++k) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->tag = kButtonTag + k;
        button->setTitleColor(UIColor_VXCommon::vx_grey_600(), UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        // The title starts 102 points down a 116-point tile, which leaves 14 points for the name
        // below the picture, whose lower edge is at 10 + 86 = 96.
        button->titleEdgeInsets = UIEdgeInsets{102, 5, 0, 5};
        button->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleWidth |
                                                      UIViewAutoresizingFlexibleRightMargin);
        button->addTarget(self<videoCourseInterestView>(), &videoCourseInterestView::clickBtn, UIControlEventTouchUpInside);
        auto picture = make<UIImageView>(CGRectZero);
        // k stays below 6, so picture tags 1000 to 1005 cannot meet button tags 100 to 105 in
        // viewWithTag.
        picture->tag = kImageTag + k;
        picture->userInteractionEnabled = false;
        button->addSubview(picture);
        addSubview(button);
        btns_.push_back(button);
    }
    return btns_;
}

Ref<UIButton> videoCourseInterestView::btnAtIndex(long index) {
    const auto& all = btns();
    return index >= 0 && index < long(all.size()) ? all[size_t(index)] : nullptr;
}

void videoCourseInterestView::fillTile(long k) {
    auto button = btnAtIndex(k);
    // A shorter page leaves its last tiles empty.
    auto model = size_t(k) < items_.size() && items_[size_t(k)] ? items_[size_t(k)]->subjectModel : nullptr;
    button->setTitle(model ? model->name : std::nullopt, UIControlStateNormal);
    if (auto picture = std::dynamic_pointer_cast<UIImageView>(button->viewWithTag(kImageTag + k)))
        UIImageView_WebCache::setImageWithURL(picture, model ? model->photo_url.value_or("") : "");
}

void videoCourseInterestView::setItems(const std::vector<Ref<videoCourseInterestItem>>& items, bool aniamted) {
    // This compares item pointers, so an item altered in place counts as no change and is not
    // redrawn.
    if (items == items_) return;
    items_ = items;
    const CGFloat c = bounds().size.width / 2;
    animateCount = kTiles;
    for (long i = 0; i < 3; ++i)
        for (long j = 0; j < 2; ++j) {
            // Row 2, column 1 gives tile 5, placed at x = c, y = 232.
            const long k = 2 * i + j;
            auto button = btnAtIndex(k);
            const CGRect frame = CGRectMake(c * CGFloat(j), CGFloat(i) * kRowHeight, c, kRowHeight);
            button->setFrame(frame);
            if (auto picture = button->viewWithTag(kImageTag + k)) picture->setFrame(CGRectMake(5, 10, c - 15, 86));
            if (!aniamted) {
                animateCount = 0;
                fillTile(k);
                button->setAlpha(1);
                continue;
            }
            Weak<videoCourseInterestView> weak = weakSelf<videoCourseInterestView>();
            Weak<UIButton> tile = button;
            // The rows start 0, 0.1 and 0.2 seconds in. A tile fades out 15 points to the left, is
            // refilled while invisible, then fades in at its own place.
            UIView::animateWithDuration(
                0.3, double(i) * 0.1, UIViewAnimationOptionBeginFromCurrentState,
                [tile, frame] {
                    if (auto b = tile.lock()) {
                        b->setAlpha(0);
                        b->setFrame(CGRectOffset(frame, -15, 0));
                    }
                },
                [weak, tile, frame, k](bool finished) {
                    auto me = weak.lock();
                    auto b = tile.lock();
                    if (!finished || !me || !b) return;
                    b->setAlpha(0);
                    b->setFrame(frame);
                    me->fillTile(k);
                    UIView::animateWithDuration(
                        0.3, 0, UIViewAnimationOptionBeginFromCurrentState,
                        [tile] {
                            if (auto t = tile.lock()) t->setAlpha(1);
                        },
                        [weak](bool done) {
                            // The count is unsigned and an unanimated setItems may have zeroed it
                            // meanwhile, so it is checked before the decrement.
                            if (auto view = weak.lock(); view && done && view->animateCount > 0) --view->animateCount;
                        });
                });
        }
}

void videoCourseInterestView::clickBtn(const Ref<UIButton>& sender) {
    if (!sender) return;
    const long k = sender->tag - kButtonTag;
    // The delegate also hears of a tap on an empty tile; the closure runs only if the tile has an
    // item that carries one.
    if (auto d = delegate.lock()) d->videoCourseInterestSubjectViewDidSelectAtIndex(k);
    if (k >= 0 && size_t(k) < items_.size() && items_[size_t(k)] && items_[size_t(k)]->clickBlock)
        items_[size_t(k)]->clickBlock(items_[size_t(k)]->subjectModel);
}
