/*
 * Shows up to two tabs as image tiles side by side, with hairlines between and below them. didInit
 * builds both tiles once; setTabs then hands each its model, or null when the list is too short.
 * The tile keeps that model, so a tap can pass it to the weakly held delegate without looking up
 * an index.
 */
#include "home/View/home/HomeSecTabsViewCell.h"

#include "home/View/home/HomeMetrics.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void HomeSecTabItemView::didInit() {
    UIControl::didInit();
    CGRect b = bounds();
    imageView = make<AsynImageView>(CGRect{10, 10, b.size.width - 20, b.size.height - 20});
    imageView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    // With its own touches off, the image lets them reach the tile, which is the control that
    // reports the tap.
    imageView->userInteractionEnabled = false;
    imageView->setBackgroundColor(UIColor::clearColor());
    imageView->setContentMode(UIViewContentModeScaleAspectFit);
    addSubview(imageView);
}

void HomeSecTabItemView::setTab(const Ref<HomeTabModel>& t) {
    // The same model object again is ignored, which avoids a second image request; changes inside
    // that object are therefore not picked up.
    if (t == tab) return;
    tab = t;
    if (t) imageView->setAliyunImageWithURL(NSURL::URLWithString(t->icon.value_or("")), false);
    else imageView->setImage(nullptr);
}

// On a wide screen 375 points across this gives 93.75, elsewhere 80. The tiles and the cell height
// both come from it, so they stay in step.
CGFloat HomeSecTabsViewCell::tileHeight() { return HomeMetrics::scaledByWidth(80); }
// The extra 5 is the clear gap above the tiles, matching the y of contentConstain.
CGFloat HomeSecTabsViewCell::hegihtForObject(const Json&) { return tileHeight() + 5; }

void HomeSecTabsViewCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    CGFloat t = tileHeight(), w = contentView()->bounds().size.width;
    contentConstain = make<UIView>(CGRect{0, 5, w, 2 * t});
    contentConstain->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    contentView()->addSubview(contentConstain);
    leftTopItemView = make<HomeSecTabItemView>(CGRect{0, 0, w / 2, t});
    leftTopItemView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleRightMargin;
    rightTopItemView = make<HomeSecTabItemView>(CGRect{w / 2, 0, w / 2, t});
    rightTopItemView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleLeftMargin;
    for (auto& tile : {leftTopItemView, rightTopItemView}) {
        tile->setBackgroundColor(UIColor::whiteColor());
        tile->addTarget(self<HomeSecTabsViewCell>(), &HomeSecTabsViewCell::tileTapped, UIControlEventTouchUpInside);
        contentConstain->addSubview(tile);
    }
    // Both hairlines are added after the white tiles, which would otherwise cover them. This one
    // lies just inside the tiles' lower edge.
    auto bottom = make<UIView>(CGRect{0, t - HomeMetrics::pixel(), w, HomeMetrics::pixel()});
    bottom->setBackgroundColor(vx_grey_200());
    bottom->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    contentConstain->addSubview(bottom);
    verticalLine = make<UIView>(CGRect{w / 2, 0, HomeMetrics::pixel(), t + 1});
    verticalLine->setBackgroundColor(vx_grey_200());
    verticalLine->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    contentConstain->addSubview(verticalLine);
}

void HomeSecTabsViewCell::setTabs(const std::vector<Ref<HomeTabModel>>& tabs) {
    // The whole list is kept, though only its first two entries are displayed.
    tabs_ = tabs;
    leftTopItemView->setTab(tabs.size() > 0 ? tabs[0] : nullptr);
    rightTopItemView->setTab(tabs.size() > 1 ? tabs[1] : nullptr);
}

void HomeSecTabsViewCell::tileTapped(const Ref<HomeSecTabItemView>& tile) {
    // A tile without a tab still receives touches, so they are dropped here.
    if (!tile->tab) return;
    if (auto d = delegate.lock()) d->homeSecTabsViewCell_didSelectWithModel(self<HomeSecTabsViewCell>(), tile->tab);
}
