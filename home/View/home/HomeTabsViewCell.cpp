/*
 * Builds the cell for the second form of the home tab band and routes its taps. didInit lays out
 * the three tiles and two hairlines once; setTabs later hands each tile a model or null, and the
 * tile refreshes its own picture and texts. A touch inside a tile comes back to the cell through
 * tileTapped, which passes the tile's tab to the weakly held delegate. The subclasses' didInit
 * must run makeViews before they place the subviews or before setTab is called.
 */
#include "home/View/home/HomeTabsViewCell.h"

#include "home/View/home/HomeMetrics.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

// Creates the subviews without final positions; the subclass that calls this sets the frames
// straight afterwards.
void HomeTabItemBase::makeViews() {
    setBackgroundColor(UIColor::whiteColor());
    imageView = make<AsynImageView>(CGRect{0, 0, 34, 34});
    // A touch on the picture has to fall through to the control, otherwise the tile would not
    // report the tap.
    imageView->userInteractionEnabled = false;
    imageView->setBackgroundColor(UIColor::clearColor());
    addSubview(imageView);
    titleLabel = make<UILabel>(CGRect{});
    titleLabel->textColor = vx_grey_500();
    titleLabel->setFont(UIFont::systemFontOfSize(15));
    addSubview(titleLabel);
    subTitleLabel = make<UILabel>(CGRect{});
    subTitleLabel->textColor = vx_grey_400();
    subTitleLabel->setFont(UIFont::systemFontOfSize(11));
    addSubview(subTitleLabel);
}

void HomeTabItemBase::setTab(const Ref<HomeTabModel>& t) {
    // Compares references, not contents: a model changed in place and passed again is not redrawn.
    if (t == tab) return;
    tab = t;
    if (t) imageView->setAliyunImageWithURL(NSURL::URLWithString(t->icon.value_or("")), false);
    else imageView->setImage(nullptr);
    titleLabel->setText(t ? t->title.value_or("") : "");
    subTitleLabel->setText(t ? t->subTitle.value_or("") : "");
}

void HomeTabItemBase::setHighlighted(bool highlighted) {
    UIControl::setHighlighted(highlighted);
    setBackgroundColor(highlighted ? vx_grey_300() : UIColor::whiteColor());
}

void _HomeTabItemBigView::didInit() {
    HomeTabItemBase::didInit();
    makeViews();
    CGSize s = bounds().size;
    const auto middle = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    // The picture's centre sits 17 above the middle of the tile. At height 105 the picture spans
    // 18.5 to 52.5, the title 62.5 to 82.5 and the subtitle 82.5 to 102.5.
    imageView->setFrame({s.width / 2 - 17, s.height / 2 - 17 - 17, 34, 34});
    titleLabel->setFrame({10, s.height / 2 + 20 - 10, s.width - 20, 20});
    subTitleLabel->setFrame({10, s.height / 2 + 30, s.width - 20, 20});
    for (auto& label : {titleLabel, subTitleLabel}) label->textAlignment = NSTextAlignmentCenter;
    imageView->autoresizingMask = middle;
    titleLabel->autoresizingMask = middle;
    subTitleLabel->autoresizingMask = middle;
}

void _HomeTabItemView::didInit() {
    HomeTabItemBase::didInit();
    makeViews();
    CGFloat w = bounds().size.width;
    imageView->setFrame({18, 10, 34, 34});
    // 62 is the picture's right edge, 18 + 34, plus a gap of 10; a width of w - 72 then leaves 10
    // free at the right. The two lines end at 48, inside the 52.5 of a small tile.
    titleLabel->setFrame({62, 8, w - 72, 20});
    subTitleLabel->setFrame({62, 28, w - 72, 20});
    for (auto& label : {titleLabel, subTitleLabel}) label->textAlignment = NSTextAlignmentLeft;
}

// The extra 10 is the 5 above the band, where contentConstain starts, and 5 below it.
CGFloat HomeTabsViewCell::hegihtForObject(const Json&) { return kBandHeight + 10; }

void HomeTabsViewCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    CGSize content = contentView()->bounds().size;
    CGFloat w = content.width, half = kBandHeight / 2, px = HomeMetrics::pixel();
    contentConstain = make<UIView>(CGRect{0, 5, w, kBandHeight});
    contentConstain->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    contentView()->addSubview(contentConstain);

    leftItemView = make<_HomeTabItemBigView>(CGRect{0, 0, w / 2, kBandHeight});
    // Tile and right margin both start at w / 2, so they share a width change equally and the tile
    // stays half the band; the right tiles mirror this with the left margin.
    leftItemView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleRightMargin;
    rightTopItemView = make<_HomeTabItemView>(CGRect{w / 2, 0, w / 2, half});
    rightBottomItemView = make<_HomeTabItemView>(CGRect{w / 2, half, w / 2, half});
    for (auto& tile : {rightTopItemView, rightBottomItemView})
        tile->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleLeftMargin;
    // The tiles are of two classes, so each is converted to the base reference to give the list
    // one element type and tileTapped one signature.
    for (Ref<HomeTabItemBase> tile : {Ref<HomeTabItemBase>(leftItemView), Ref<HomeTabItemBase>(rightTopItemView),
                                      Ref<HomeTabItemBase>(rightBottomItemView)}) {
        tile->addTarget(self<HomeTabsViewCell>(), &HomeTabsViewCell::tileTapped, UIControlEventTouchUpInside);
        contentConstain->addSubview(tile);
    }

    // The lines are added after the tiles because the tiles' opaque white backgrounds would cover
    // them.
    auto between = make<UIView>(CGRect{w / 2, half, w / 2, px});
    between->setBackgroundColor(vx_grey_200());
    between->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleLeftMargin;
    contentConstain->addSubview(between);
    verticalLine = make<UIView>(CGRect{w / 2, (content.height - 36) / 2, px, kBandHeight});
    verticalLine->setBackgroundColor(vx_grey_200());
    verticalLine->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin |
                                     UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin;
    contentConstain->addSubview(verticalLine);
}

void HomeTabsViewCell::setTabs(const std::vector<Ref<HomeTabModel>>& tabs) {
    // Element-wise comparison of references: a new vector holding the same model objects counts as
    // unchanged.
    if (tabs == tabs_) return;
    tabs_ = tabs;
    leftItemView->setTab(tabs.empty() ? nullptr : tabs.front());
    rightTopItemView->setTab(tabs.size() > 1 ? tabs[1] : nullptr);
    // With exactly two tabs, tabs[1] and back() are the same, so both small tiles show the second
    // tab; with four, the third is not shown.
    rightBottomItemView->setTab(tabs.size() > 1 ? tabs.back() : nullptr);
}

void HomeTabsViewCell::tileTapped(const Ref<HomeTabItemBase>& tile) {
    if (!tile->tab) return;
    if (auto d = delegate.lock()) d->homeTabsViewCell_didSelectWithModel(self<HomeTabsViewCell>(), tile->tab);
}
