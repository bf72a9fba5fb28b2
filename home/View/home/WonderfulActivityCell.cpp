/*
 * Draws an activity theme as a grid of picture items with hairlines between them. setThemeModel
 * throws away the previous subviews and builds new ones for the theme, so items are not carried
 * over between themes. hegihtForObject uses the same rowsFor and itemHeight as the grid, which
 * keeps the row height in step with what is built. Taps pass through itemTapped to the weakly held
 * delegate.
 */
#include "home/View/home/WonderfulActivityCell.h"

#include "home/View/home/HomeMetrics.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void WonderfulActivityItemView::didInit() {
    UIControl::didInit();
    CGRect b = bounds();
    imageView = make<AsynImageView>(CGRect{10, 10, b.size.width - 20, b.size.height - 20});
    imageView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    imageView->setBackgroundColor(UIColor::clearColor());
    imageView->setContentMode(UIViewContentModeScaleAspectFit);
    imageView->userInteractionEnabled = false;
    addSubview(imageView);
}

void WonderfulActivityItemView::setData(const Ref<HomeActivityModel>& model) {
    // The same model again would only reload the same picture.
    if (model == data) return;
    data = model;
    if (model && model->thumb && !model->thumb->empty())
        imageView->setAliyunImageWithURL(NSURL::URLWithString(*model->thumb), false);
}

CGFloat WonderfulActivityCell::itemHeight() { return HomeMetrics::scaledByWidth(WonderfulActivityItemView::height()); }

CGFloat WonderfulActivityCell::hegihtForObject(const Ref<HomeThemeModel>& theme) {
    // Five activities give two rows, so two item heights plus 5; a null theme or a single activity
    // gives no row and just the 5.
    return static_cast<CGFloat>(rowsFor(theme ? theme->datas().size() : 0)) * itemHeight() + 5;
}

void WonderfulActivityCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
}

void WonderfulActivityCell::setThemeModel(const Ref<HomeThemeModel>& theme) {
    if (!theme || theme == themeModel_) return;
    themeModel_ = theme;
    CGFloat h = itemHeight(), w = bounds().size.width, cw = contentView()->bounds().size.width;
    CGFloat px = HomeMetrics::pixel();
    // Full rows only: three activities show two items, and the odd one is left out.
    const long shown = 2 * rowsFor(theme->datas().size());
    // Works on a copy of the list, because removing a view changes the parent's own list.
    const auto old = contentView()->subviews();
    for (auto& v : old) v->removeFromSuperview();
    for (long i = 0; i < shown; ++i) {
        CGFloat x = w / 2 * static_cast<CGFloat>(i % 2), y = h * static_cast<CGFloat>(i / 2);
        auto item = make<WonderfulActivityItemView>(CGRect{x, y, w / 2, h});
        item->setBackgroundColor(UIColor::whiteColor());
        item->tag = kItemTagBase + i;
        item->setData(theme->itemAt<HomeActivityModel>(static_cast<size_t>(i)));
        item->addTarget(self<WonderfulActivityCell>(), &WonderfulActivityCell::itemTapped, UIControlEventTouchUpInside);
        contentView()->addSubview(item);
        // A right-hand item closes its row and brings the vertical line; the first item of the
        // second row, i = 2, brings the horizontal line above that row.
        if (i % 2 == 1) {
            auto line = make<UIView>(CGRect{cw / 2, y, px, h});
            line->setBackgroundColor(vx_grey_200());
            line->tag = i + 1000;
            contentView()->addSubview(line);
        } else if (i >= 2) {
            auto line = make<UIView>(CGRect{0, y, cw, px});
            line->setBackgroundColor(vx_grey_200());
            line->autoresizingMask = UIViewAutoresizingFlexibleWidth;
            line->tag = i + 1010;
            contentView()->addSubview(line);
        }
    }
    // Item 3 is added after the horizontal line and its white background would hide the line's
    // right half. Line tags start at 1001 and item tags end at 103, so the test at 1000 tells them
    // apart.
    const auto shownViews = contentView()->subviews();
    for (auto& v : shownViews)
        if (v->tag >= 1000) contentView()->bringSubviewToFront(v);
}

void WonderfulActivityCell::itemTapped(const Ref<WonderfulActivityItemView>& item) {
    // An item may have been built with no model for its slot; it stays visible but reports
    // nothing.
    if (!item->data) return;
    if (auto d = delegate.lock()) d->wonderfulActivityCell_didSelectWithModel(self<WonderfulActivityCell>(), item->data);
}
