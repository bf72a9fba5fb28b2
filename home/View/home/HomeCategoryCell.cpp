/*
 * Lays the entries out as pages of buttons in a sideways scroll view and turns a tap into an index
 * over the whole list. didInit creates the scroll view and the dots and must run before
 * setCategoryModels, which drops the old pages and builds new ones. Each button carries its index
 * in its tag, and entryTapped reads it back for the delegate. The scroll callbacks work out the
 * current dot from the content offset.
 */
#include "home/View/home/HomeCategoryCell.h"

#include <cmath>

#include "app/Base/NSString+utils.h"
#include "home/View/home/HomeMetrics.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// One entry: the icon, the name under it and an optional badge sticking out of the icon.
class HomeCategoryButton : public UIControl {
public:
    using UIControl::UIControl;
    Ref<AsynImageView> iconImageView, bubbleImageView;
    Ref<UILabel> textLabel;
    Ref<HomeCategoryModel> model;

    void didInit() override {
        UIControl::didInit();
        auto screen = UIScreen::mainScreen();
        // The icon is 40 pt by default, 48 pt on a screen 667 pt high at scale 2, and 56 pt on one
        // 736 pt high.
        CGFloat f = 1;
        if (screen->scale() == 2 && screen->bounds().size.height == 667) f = 1.2;
        else if (screen->bounds().size.height == 736) f = 1.4;
        CGFloat s = 40 * f, w = bounds().size.width, h = bounds().size.height;
        // The icon sits above the middle to leave room for the name: with h = 80 and s = 40 it
        // runs from 12.5 to 52.5 and the label from 58.5 to 70.5.
        iconImageView = make<AsynImageView>(CGRect{(w - s) / 2, h / 2 - s / 2 - 7.5, s, s});
        // With interaction off, a touch on the picture lands on the surrounding control, which is
        // what sends the tap.
        iconImageView->userInteractionEnabled = false;
        addSubview(iconImageView);
        textLabel = make<UILabel>(CGRect{0, iconImageView->frame().origin.y + s + 6, w, 12});
        textLabel->setFont(UIFont::systemFontOfSize(11));
        textLabel->textAlignment = NSTextAlignmentCenter;
        textLabel->textColor = vx_grey_500();
        addSubview(textLabel);
        // The frame is in the icon's coordinates: with s = 40 the badge spans 24 to 52, so it
        // sticks out 12 pt to the right and 6 pt above.
        bubbleImageView = make<AsynImageView>(CGRect{s - 16, -6, 28, 16});
        bubbleImageView->setContentMode(UIViewContentModeScaleAspectFit);
        bubbleImageView->setHidden(true);
        iconImageView->addSubview(bubbleImageView);
    }
    // Buttons are made anew for each list of models, so the badge starts hidden and this only has
    // to show it.
    void setModel(const Ref<HomeCategoryModel>& m) {
        if (m == model) return;
        model = m;
        iconImageView->setAliyunImageWithURL(NSURL::URLWithString(m->icon.value_or("")), false);
        textLabel->setText(m->name.value_or(""));
        if (m->hot_icon && !m->hot_icon->empty()) {
            bubbleImageView->setHidden(false);
            bubbleImageView->setBackgroundColor(UIColor::clearColor());
            bubbleImageView->setAliyunImageWithURL(NSURL::URLWithString(*m->hot_icon));
        }
    }
    void setHighlighted(bool highlighted) override {
        UIControl::setHighlighted(highlighted);
        iconImageView->setHighlighted(highlighted);
    }
};
}  // namespace

void HomeCategoryCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    contentScrollView = make<UIScrollView>(contentView()->bounds());
    contentScrollView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    contentScrollView->setBackgroundColor(UIColor::whiteColor());
    contentScrollView->pagingEnabled = true;
    contentScrollView->scrollsToTop = false;
    contentScrollView->showsHorizontalScrollIndicator = false;
    contentScrollView->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<HomeCategoryCell>()));
    contentView()->addSubview(contentScrollView);
    // Added after the scroll view so that the dots are drawn over the pages.
    contentView()->addSubview(pageControl());
}

// 150 pt at a width of 320, scaled with the screen when it is wide, plus a fixed 18: a width of
// 375 gives about 193.8, a screen that is not wide gives 168.
CGFloat HomeCategoryCell::hegihtForObject(const Json&) {
    return (HomeMetrics::isWideScreen() ? HomeMetrics::screenWidth() : 320) / 320 * 150 + 18;
}

// Created on first use from the bounds of that moment; the autoresizing mask then keeps it full
// width and at the bottom edge. Interaction is off so that drags over the dots reach the scroll
// view below.
Ref<UIPageControl> HomeCategoryCell::pageControl() {
    if (!pageControl_) {
        CGRect b = bounds();
        pageControl_ = make<UIPageControl>(CGRect{0, b.size.height - 20, b.size.width, 20});
        pageControl_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin;
        pageControl_->currentPageIndicatorTintColor = vx_orange_200();
        pageControl_->pageIndicatorTintColor = vx_grey_100();
        pageControl_->userInteractionEnabled = false;
    }
    return pageControl_;
}

void HomeCategoryCell::setCategoryModels(const std::vector<Ref<HomeCategoryModel>>& models) {
    // Models are compared by pointer, so new objects with the same content still rebuild the
    // pages. hasModels_ lets a first, empty list through, which would otherwise equal the initial
    // empty vector.
    if (hasModels_ && models == categoryModels_) return;
    hasModels_ = true;
    categoryModels_ = models;
    // A copy of the list, because each removal changes the scroll view's own subviews during the
    // loop.
    const auto oldPages = contentScrollView->subviews();
    for (auto& v : oldPages) v->removeFromSuperview();
    const long count = static_cast<long>(models.size());
    // Rounds up: 8 entries make 1 page, 9 make 2, none make 0. A single page gets no dots.
    const long pages = (count + kPerPage - 1) / kPerPage;
    pageControl()->setNumberOfPages(pages >= 2 ? pages : 0);
    CGFloat cw = bounds().size.width, ch = bounds().size.height;
    CGRect sf = contentScrollView->frame();
    contentScrollView->setContentSize({pages * cw, sf.size.height});
    // The 33 pt are 10 above, 3 between the rows and 20 for the dots. A cell of 320 by 168 gives
    // entries of 75 by 67.5, and the second row ends at 148, just where the dots begin.
    CGFloat w = (cw - 20) / 4, h = (ch - 33) / 2;
    for (long p = 0; p < pages; ++p) {
        auto page = make<UIView>(CGRect{p * cw, sf.origin.y, sf.size.width, sf.size.height});
        page->autoresizingMask = UIViewAutoresizingFlexibleHeight;
        contentScrollView->addSubview(page);
        // The second test ends a last page that is not full. On page 1, i = 5 is entry 13, in
        // column 1 of row 1, with tag 1013.
        for (long i = 0; i < kPerPage && p * kPerPage + i < count; ++i) {
            auto entry = make<HomeCategoryButton>(
                CGRect{10 + w * static_cast<CGFloat>(i % 4), 10 + (h + 3) * static_cast<CGFloat>(i / 4), w, h});
            entry->setModel(models[static_cast<size_t>(p * kPerPage + i)]);
            entry->tag = kTagBase + p * kPerPage + i;
            entry->addTarget(self<HomeCategoryCell>(), &HomeCategoryCell::entryTapped, UIControlEventTouchUpInside);
            page->addSubview(entry);
        }
    }
}

void HomeCategoryCell::entryTapped(const Ref<UIControl>& entry) {
    if (auto d = delegate.lock()) d->homeCategoryCell_didSelectBtnIndex(self<HomeCategoryCell>(), entry->tag - kTagBase);
}

void HomeCategoryCell::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    CGFloat w = scrollView->bounds().size.width;
    // Without a width the division below has no meaning, and content narrower than one page has
    // nothing to page through.
    if (w <= 0 || scrollView->contentSize().width < w) return;
    // Picks the nearest page, changing over at the half: with w = 320 an offset of 100 gives 0,
    // 160 and 200 give 1.
    pageControl()->setCurrentPage(static_cast<long>(std::floor((scrollView->contentOffset().x - w / 2) / w)) + 1);
}

void HomeCategoryCell::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) { scrollViewDidScroll(scrollView); }
