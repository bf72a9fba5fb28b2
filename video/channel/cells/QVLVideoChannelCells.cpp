/*
 * Builds, lays out and fills the table rows of the video channel: course, banner, popular strip,
 * categories and ranking board. A row's updateWithViewModel receives a variant and picks out the
 * one kind it can show; for another kind, the course and board rows keep their contents while the
 * list rows become empty. Taps travel outwards through callbacks, from a tile to its row and from
 * the row to its owner, with an index where the row has several items. didInit creates the
 * subviews that layout and update use, so it must come first. Row heights and inner frames are
 * worked out separately from the same base numbers and have to be changed together.
 */
#include "video/channel/cells/QVLVideoChannelCells.h"

#include <cmath>

#include "platform/foundation/NSURL.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/events/UIEvent.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/events/UITouch.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/channel/QVLAdaptiveScale.h"

namespace {
using namespace UIColor_VXCommon;

Ref<UILabel> labelWithFontSize(CGFloat size, const Ref<UIColor>& color) {
    auto label = make<UILabel>(CGRectZero);
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    label->textAlignment = NSTextAlignmentLeft;
    return label;
}

// A line is 1 point on a screen of scale 1 and half a point from scale 2 up, which is one pixel at
// scale 2. The limit sits just under 2 so that a scale with a tiny rounding error still counts as
// 2.
CGFloat hairline() { return UIScreen::mainScreen()->scale() < 1.99999 ? 1 : 0.5; }
CGFloat screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
// The margin must be the same wherever one row is measured: the popular strip passes 25 for its
// height, its item size and its tile layout, and a different value in one of them would make the
// tiles and the row disagree.
double channelScale(double margin) { return QVLAdaptiveScale(margin).first; }

// A missing or empty address clears the picture, so a reused view does not keep the icon of its
// previous model.
void loadIcon(const Ref<AsynImageView>& view, const std::optional<std::string>& url) {
    if (url && !url->empty()) view->setImageWithURL(NSURL::URLWithString(*url));
    else view->setImage(nullptr);
}

// Only the first touch counts, measured in the view's own coordinates. The empty test comes first
// because front() on an empty set is undefined.
bool touchInside(const UITouchSet& touches, const Ref<UIView>& view) {
    return !touches.empty() && CGRectContainsPoint(view->bounds(), touches.front()->locationInView(view));
}
}  // namespace

// --- touches of a row ------------------------------------------------------------------------

void QVLChannelTouchCell::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UITableViewCell::touchesBegan(touches, event);
    if (touchInside(touches, self<UIView>())) contentView()->setBackgroundColor(vx_grey_200());
}

void QVLChannelTouchCell::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UITableViewCell::touchesEnded(touches, event);
    if (selectedCallBack) selectedCallBack(self<UITableViewCell>());
    contentView()->setBackgroundColor(UIColor::whiteColor());
}

void QVLChannelTouchCell::touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UITableViewCell::touchesCancelled(touches, event);
    // A scroll that takes over the touch ends up here and not in touchesEnded, so the highlight
    // goes away without the callback being run.
    contentView()->setBackgroundColor(UIColor::whiteColor());
}

// --- the course row --------------------------------------------------------------------------

void QVLVideoChannelCommonCell::didInit() {
    QVLChannelTouchCell::didInit();
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    courceImageView = make<QVLVideoCourceImageView>(CGRectZero);
    courceTitleLabel = labelWithFontSize(14, vx_grey_600());
    secondInfoLabel = labelWithFontSize(12, vx_grey_400());
    payTipLabel = labelWithFontSize(13, vx_orange_600());
    firstInfoLabel = labelWithFontSize(12, vx_grey_400());
    topImageView = make<UIImageView>(CGRectZero);
    topImageView->setHidden(true);
    bottomLine = make<UIView>(CGRectZero);
    bottomLine->setBackgroundColor(vx_grey_300());
    for (auto& v : std::vector<Ref<UIView>>{courceImageView, courceTitleLabel, secondInfoLabel, payTipLabel, firstInfoLabel,
                                            topImageView, bottomLine})
        contentView()->addSubview(v);
}

CGFloat QVLVideoChannelCommonCell::cellHeightWithViewModel() { return 79 * channelScale(20); }

void QVLVideoChannelCommonCell::layoutSubviews() {
    QVLChannelTouchCell::layoutSubviews();
    const CGRect b = contentView()->bounds();
    // The cover keeps a 100 to 57 shape with 10 above and below. In a row 79 high it is 59 high
    // and about 103.5 wide, which puts the texts at x = 121.5.
    const CGFloat coverH = b.size.height - 20, coverW = coverH * 100 / 57;
    courceImageView->setFrame(CGRectMake(10, 10, coverW, coverH));
    const CGFloat textX = 10 + coverW + 8;
    courceTitleLabel->setFrame(CGRectMake(textX, 10, b.size.width - 10 - textX, courceTitleLabel->font()->lineHeight()));
    CGSize second = secondInfoLabel->sizeThatFits(CGSizeMake(CGFLOAT_MAX, CGFLOAT_MAX));
    secondInfoLabel->setFrame(CGRectMake(textX, (b.size.height - second.height) / 2, second.width, second.height));
    CGSize pay = payTipLabel->sizeThatFits(CGSizeMake(CGFLOAT_MAX, CGFLOAT_MAX));
    const CGFloat coverBottom = 10 + coverH;
    payTipLabel->setFrame(CGRectMake(textX, coverBottom - pay.height, pay.width, pay.height));
    CGSize first = firstInfoLabel->sizeThatFits(CGSizeMake(CGFLOAT_MAX, CGFLOAT_MAX));
    // The hidden flag set by updateWithViewModel picks the layout. Without a price tip the first
    // info takes the whole text width at the cover's bottom. Otherwise it starts 3 after the tip,
    // centred on it because the two fonts differ in height, and is cut 10 before the right edge:
    // with a tip 30 wide in a row of 320, x is about 154.5 and at most 155.5 remains.
    if (payTipLabel->isHidden()) {
        firstInfoLabel->setFrame(CGRectMake(textX, coverBottom - first.height, b.size.width - 10 - textX, first.height));
    } else {
        const CGFloat x = CGRectGetMaxX(payTipLabel->frame()) + 3;
        firstInfoLabel->setFrame(CGRectMake(x, CGRectGetMidY(payTipLabel->frame()) - first.height / 2,
                                            std::min(first.width, b.size.width - 10 - x), first.height));
    }
    const CGFloat line = hairline();
    bottomLine->setFrame(CGRectMake(10, b.size.height - line, b.size.width - 10, line));
    topImageView->setFrame(CGRectMake(0, 0, 25, 25));
}

// updateWithViewModel returns early when it gets no course, so a reused row would go on showing
// its last one if it were not emptied here. The tip's hidden flag can stay, as the next course
// sets it either way.
void QVLVideoChannelCommonCell::prepareForReuse() {
    QVLChannelTouchCell::prepareForReuse();
    courceImageView->prepareForReuse();
    for (auto& label : {courceTitleLabel, secondInfoLabel, firstInfoLabel, payTipLabel}) label->setText("");
    topImageView->setHidden(true);
}

void QVLVideoChannelCommonCell::updateWithViewModel(const QVLChannelCellViewModel& value) {
    auto* held = std::get_if<Ref<QVLVideoCourceViewModel>>(&value);
    // Both a value of another kind and a null course stop here, before anything in the row is
    // touched.
    if (!held || !*held) return;
    const auto& m = *held;
    auto cover = m->videoCourceImageViewModel();
    // The type has to be set before the image view reads the model. Course rows use 0 and the
    // tiles of the popular strip use 1.
    cover->imageViewType = 0;
    courceImageView->updateWithViewModel(cover);
    courceTitleLabel->setText(m->courceName.value_or(""));
    secondInfoLabel->setText(m->secondInfo.value_or(""));
    // Both colours are written out because a reused label still has the colour of its last course.
    secondInfoLabel->textColor = m->isLiving ? vx_orange() : vx_grey_400();
    firstInfoLabel->setText(m->firstInfo.value_or(""));
    if (m->hasPrice()) {
        // The price is dereferenced on the word of hasPrice(), which must therefore be true only
        // when a price is stored.
        payTipLabel->setText("￥" + *m->price);
        payTipLabel->textColor = vx_orange_600();
    } else {
        payTipLabel->setText("免费");
        payTipLabel->textColor = vx_green();
    }
    // The tip disappears only for a course without a price whose isFreeHidden is set. A price is
    // shown whatever that flag says.
    payTipLabel->setHidden(!m->hasPrice() && m->isFreeHidden);
    if (m->topImageUrl && !m->topImageUrl->empty()) {
        topImageView->setHidden(false);
        UIImageView_WebCache::setImageWithURL(topImageView, *m->topImageUrl);
    } else {
        topImageView->setHidden(true);
    }
    // Label widths, and the place of the first info, follow from the texts and the tip's hidden
    // flag. The row's own size may not change, so the layout has to be asked for.
    setNeedsLayout();
}

// --- the banner row --------------------------------------------------------------------------

void QVLBannerFocusCell::didInit() {
    UITableViewCell::didInit();
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    // The banner is placed once, from the screen width, with 10 on each side.
    // cellHeightWithViewModel adds 20 to the same height: at scale 1 the banner is 113 high in a
    // row of 133.
    focusView = make<QVLBannerFocusView>(CGRectMake(10, 10, screenWidth() - 20, 113 * channelScale(20)));
    focusView->delegate = std::dynamic_pointer_cast<QVLBannerFocusViewDelegate>(self<NSObject>());
    contentView()->addSubview(focusView);
}

CGFloat QVLBannerFocusCell::cellHeightWithViewModel() { return 113 * channelScale(20) + 20; }

void QVLBannerFocusCell::updateWithViewModel(const QVLChannelCellViewModel& value) {
    auto* pictures = std::get_if<std::vector<std::string>>(&value);
    // A value that holds no picture list empties the banner, so pictures from an earlier update do
    // not linger.
    focusView->updateWithFocusItems(pictures ? *pictures : std::vector<std::string>{});
}

void QVLBannerFocusCell::focusView_didTapImageAtIndex(const Ref<QVLBannerFocusView>&, unsigned long index) {
    if (selectedCallBack) selectedCallBack(self<UITableViewCell>(), index);
}

// --- the popular strip -----------------------------------------------------------------------

void QVLPopularCourceView::didInit() {
    UICollectionViewCell::didInit();
    courceImageView = make<QVLVideoCourceImageView>(CGRectZero);
    titleLabel = labelWithFontSize(14, vx_grey_600());
    contentView()->addSubview(courceImageView);
    contentView()->addSubview(titleLabel);
    // The tile catches its own tap, since the strip's collection view has selection turned off.
    addGestureRecognizer(
        make<UITapGestureRecognizer>(self<QVLPopularCourceView>(), &QVLPopularCourceView::courceViewTapGestureRecognizer));
}

void QVLPopularCourceView::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    const double s = channelScale(25);
    courceImageView->setFrame(CGRectMake(0, 10, 140 * s, 79 * s));
    // The title starts where the cover ends. At scale 1 the cover spans 10 to 89 and the title 89
    // to 118, which leaves 6 of the strip's 124 below it.
    titleLabel->setFrame(CGRectMake(0, 10 + 79 * s, 140 * s, 29));
}

void QVLPopularCourceView::prepareForReuse() {
    UICollectionViewCell::prepareForReuse();
    courceImageView->prepareForReuse();
    titleLabel->setText("");
}

void QVLPopularCourceView::updateWithViewModel(const Ref<QVLVideoCourceViewModel>& model) {
    if (!model) {
        courceImageView->setHidden(true);
        titleLabel->setText("");
        return;
    }
    auto cover = model->videoCourceImageViewModel();
    cover->imageViewType = 1;
    courceImageView->updateWithViewModel(cover);
    titleLabel->setText(model->courceName.value_or(""));
}

void QVLPopularCourceView::courceViewTapGestureRecognizer() {
    if (tapCallBack) tapCallBack(self<QVLPopularCourceView>());
}

void QVLPopularCourceCell::didInit() {
    UITableViewCell::didInit();
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    const double s = channelScale(25);
    auto layout = make<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirectionHorizontal;
    // An item is as tall as the collection view, so a column holds one tile and the strip stays a
    // single line. In a horizontal flow the line spacing is then the gap between neighbouring
    // tiles.
    layout->itemSize = CGSizeMake(140 * s, cellHeightWithViewModel());
    layout->minimumLineSpacing = 10;
    layout->minimumInteritemSpacing = 10;
    collectionView = make<UICollectionView>(CGRectMake(0, 0, screenWidth(), cellHeightWithViewModel()), layout);
    collectionView->setBackgroundColor(UIColor::whiteColor());
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->allowsSelection = false;
    UIEdgeInsets inset = collectionView->contentInset();
    // Insets keep the first and last tile 10 away from the screen edges at rest, while tiles still
    // scroll through to the edge.
    inset.left += 10;
    inset.right += 10;
    collectionView->setContentInset(inset);
    // The cell factory below asks for this same identifier, so the two strings must stay equal.
    collectionView->registerClass<QVLPopularCourceView>("QVLPopularCourceView");
    auto me = self<QVLPopularCourceCell>();
    collectionView->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(me));
    collectionView->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(me));
    addSubview(collectionView);
}

CGFloat QVLPopularCourceCell::cellHeightWithViewModel() { return 79 * channelScale(25) + 45; }

void QVLPopularCourceCell::updateWithViewModel(const QVLChannelCellViewModel& value) {
    auto* tiles = std::get_if<std::vector<Ref<QVLVideoCourceViewModel>>>(&value);
    courceItems = tiles ? *tiles : std::vector<Ref<QVLVideoCourceViewModel>>{};
    // The collection view keeps its old cells and count until it is told to reload, so this must
    // follow the change of courceItems.
    collectionView->reloadData();
}

long QVLPopularCourceCell::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) {
    return long(courceItems.size());
}

Ref<UICollectionViewCell> QVLPopularCourceCell::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                                      const NSIndexPath& indexPath) {
    auto cell = view->dequeueReusableCellWithReuseIdentifier("QVLPopularCourceView", indexPath);
    auto tile = std::dynamic_pointer_cast<QVLPopularCourceView>(cell);
    // The collection view needs a cell even for an index outside courceItems, so the dequeued one
    // goes back unfilled, or a plain new one if there is none.
    if (!tile || indexPath.item < 0 || size_t(indexPath.item) >= courceItems.size())
        return cell ? cell : make<UICollectionViewCell>(CGRectZero);
    // The row owns the collection view, which holds the tiles and through them this block; a
    // strong reference would close a cycle. The index path is copied because the parameter is gone
    // by the time of a tap. Setting the block on each request makes a reused tile report its new
    // index.
    Weak<QVLPopularCourceCell> weak = self<QVLPopularCourceCell>();
    const NSIndexPath at = indexPath;
    tile->tapCallBack = [weak, at](const Ref<QVLPopularCourceView>&) {
        auto me = weak.lock();
        if (me && me->selectedCallBack) me->selectedCallBack(me, at.item);
    };
    tile->updateWithViewModel(courceItems[size_t(indexPath.item)]);
    return tile;
}

// --- the category row ------------------------------------------------------------------------

void QVLVideoChannelCategoryControl::didInit() {
    UIControl::didInit();
    highLightColor = vx_grey_200();
    setBackgroundColor(UIColor::whiteColor());
    // While one tile is being touched, other views in the window get no touches, so two categories
    // cannot be pressed at once.
    exclusiveTouch = true;
    imageView = make<AsynImageView>(CGRectMake(0, 0, 26, 26));
    imageView->setBackgroundColor(UIColor::clearColor());
    // The icon takes no touches itself, so a press on it reaches the control and counts as a tap
    // on the tile.
    imageView->userInteractionEnabled = false;
    label = labelWithFontSize(15, vx_grey_600());
    label->textAlignment = NSTextAlignmentCenter;
    addSubview(imageView);
    addSubview(label);
}

// Centres the icon across the tile, with its middle 15 above the tile's middle, and puts the name
// 5 below it. In a tile of 80 by 65 the icon is at x = 27, y = 4.5, the name starts at 35.5 and is
// at most 70 wide. With fullWidthName the name gets those 70 however short its text is.
void layoutCategoryTile(CGRect b, const Ref<UIView>& icon, const Ref<UILabel>& name, bool fullWidthName) {
    icon->setFrame(CGRectMake((b.size.width - 26) / 2, b.size.height / 2 - 15 - 13, 26, 26));
    CGSize size = name->sizeThatFits(CGSizeMake(CGFLOAT_MAX, CGFLOAT_MAX));
    const CGFloat w = fullWidthName ? b.size.width - 10 : std::min(size.width, b.size.width - 10);
    name->setFrame(CGRectMake(CGRectGetMidX(icon->frame()) - w / 2, CGRectGetMaxY(icon->frame()) + 5, w, size.height));
}

void QVLVideoChannelCategoryControl::layoutSubviews() {
    UIControl::layoutSubviews();
    layoutCategoryTile(bounds(), imageView, label, false);
}

void QVLVideoChannelCategoryControl::updateWithViewModel(const Ref<QVLChannelCategoryViewModel>& value) {
    // The model is stored before the null test, so after a null the tile is empty and its old
    // model is gone as well.
    model = value;
    if (!value) {
        prepareForReuse();
        return;
    }
    loadIcon(imageView, value->iconUrl);
    label->setText(value->categoryName.value_or(""));
    setNeedsLayout();
}

void QVLVideoChannelCategoryControl::prepareForReuse() {
    imageView->setImage(nullptr);
    label->setText("");
}

void QVLVideoChannelCategoryControl::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIControl::touchesBegan(touches, event);
    if (touchInside(touches, self<UIView>())) setBackgroundColor(highLightColor);
}

void QVLVideoChannelCategoryControl::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIControl::touchesEnded(touches, event);
    // Only the colour is handled here. The tap itself reaches the row through the control's
    // touch-up-inside event, so lifting the finger outside the tile selects nothing.
    setBackgroundColor(UIColor::whiteColor());
}

void QVLVideoChannelCategoryControl::touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIControl::touchesCancelled(touches, event);
    setBackgroundColor(UIColor::whiteColor());
}

void QVLVideoChannelCategoryCell::didInit() {
    UITableViewCell::didInit();
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    container = make<UIView>(CGRectZero);
    container->setBackgroundColor(vx_grey_200());  // shows as the one-pixel gaps between tiles
    contentView()->addSubview(container);
    moreButton = UIButton::buttonWithType(UIButtonTypeCustom);
    moreButton->setImage(UIImage::imageNamed("ic_video_down_n"), UIControlStateNormal);
    moreButton->accessibilityIdentifier = "video.categories-more";
    moreButton->addTarget(self<QVLVideoChannelCategoryCell>(), &QVLVideoChannelCategoryCell::moreTapped,
                          UIControlEventTouchUpInside);
    contentView()->addSubview(moreButton);
}

// Rounds to a whole number of points, with halves going to the even neighbour in the default
// rounding mode: a scale of 1.125 gives 112.5 and so 112.
CGFloat QVLVideoChannelCategoryCell::cellHeightWithViewModel() { return std::nearbyint(100 * channelScale(0)); }

void QVLVideoChannelCategoryCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGRect b = contentView()->bounds();
    container->setFrame(CGRectMake(0, 10, b.size.width, std::max<CGFloat>(0, b.size.height - 35)));
    const size_t n = tiles.size();
    const CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    // The gaps are taken off before the width is shared out. Four tiles on a width of 320 at scale
    // 2 have three gaps of 0.5, so each is 318.5 / 4 = 79.625 wide and the last ends exactly at
    // 320. With no tiles the test avoids both n - 1 wrapping round and a division by zero.
    const CGFloat w = n ? (b.size.width - pixel * CGFloat(n - 1)) / CGFloat(n) : 0;
    for (size_t i = 0; i < n; ++i)
        tiles[i]->setFrame(CGRectMake(CGFloat(i) * (w + pixel), 0, w, container->bounds().size.height));
    // In a row 100 high the container ends at 75 and the button spans 70 to 90. The button was
    // added after the container, so it lies on top where they overlap.
    moreButton->setFrame(CGRectMake((b.size.width - 60) / 2, b.size.height - 10 - 20, 60, 20));
}

void QVLVideoChannelCategoryCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    for (auto& tile : tiles) tile->prepareForReuse();
}

void QVLVideoChannelCategoryCell::updateWithViewModel(const QVLChannelCellViewModel& value) {
    auto* list = std::get_if<std::vector<Ref<QVLChannelCategoryViewModel>>>(&value);
    models = list ? *list : std::vector<Ref<QVLChannelCategoryViewModel>>{};
    // At most four categories get a tile, but models keeps the full list, which moreTapped hands
    // on.
    const size_t shown = std::min<size_t>(models.size(), 4);
    // Tiles are rebuilt only when their number changes; otherwise the existing ones are refilled
    // in place with their tags and targets intact.
    if (shown != tiles.size()) {
        for (auto& tile : tiles) tile->removeFromSuperview();
        tiles.clear();
        for (size_t i = 0; i < shown; ++i) {
            auto tile = make<QVLVideoChannelCategoryControl>(CGRectZero);
            // The tag carries the tile's position in steps of two, and tileTapped reverses this:
            // the tile at 3 gets the base plus 6, and 6 / 2 gives 3 again.
            tile->tag = kTileTagBase + 2 * long(i);
            tile->addTarget(self<QVLVideoChannelCategoryCell>(), &QVLVideoChannelCategoryCell::tileTapped,
                            UIControlEventTouchUpInside);
            container->addSubview(tile);
            tiles.push_back(tile);
        }
    }
    for (size_t i = 0; i < shown; ++i) tiles[i]->updateWithViewModel(models[i]);
    // New tiles are created with an empty frame and stay invisible until layoutSubviews shares out
    // the width.
    setNeedsLayout();
}

void QVLVideoChannelCategoryCell::tileTapped(const Ref<UIControl>& tile) {
    if (callBack) callBack(self<UITableViewCell>(), (tile->tag - kTileTagBase) / 2);
}

void QVLVideoChannelCategoryCell::moreTapped() {
    if (moreCallBack) moreCallBack(self<UITableViewCell>(), models);
}

// --- the ranking board -----------------------------------------------------------------------

void QVLVideoBoardCell::didInit() {
    QVLChannelTouchCell::didInit();
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    iconView = make<AsynImageView>(CGRectZero);
    iconView->userInteractionEnabled = false;
    titleLabel = labelWithFontSize(15, vx_grey_600());
    descLabel = labelWithFontSize(12, vx_grey_400());
    arrowView = make<UIImageView>(UIImage::imageNamed("ic_arrow_gray.png"));
    for (auto& v : std::vector<Ref<UIView>>{iconView, titleLabel, descLabel, arrowView}) contentView()->addSubview(v);
}

CGFloat QVLVideoBoardCell::cellHeightWithViewModel() { return 65 * channelScale(20); }

void QVLVideoBoardCell::layoutSubviews() {
    QVLChannelTouchCell::layoutSubviews();
    const CGRect b = contentView()->bounds();
    const CGFloat icon = b.size.height - 24;
    iconView->setFrame(CGRectMake(10, 12, icon, icon));
    // In a row 65 high the icon is 41 square and the texts start at x = 61. They stop 30 before
    // the right edge, which leaves 12 between them and the arrow, itself 8 wide and 10 from the
    // edge.
    const CGFloat x = 10 + icon + 10, right = b.size.width - 30;
    // The two lines sit around the row's middle: at height 65 the title spans 12.5 to 32.5 and the
    // description 34.5 to 50.5.
    titleLabel->setFrame(CGRectMake(x, b.size.height / 2 - 20, right - x, 20));
    descLabel->setFrame(CGRectMake(x, b.size.height / 2 + 2, right - x, 16));
    arrowView->setFrame(CGRectMake(b.size.width - 18, (b.size.height - 13) / 2, 8, 13));
}

void QVLVideoBoardCell::updateWithViewModel(const QVLChannelCellViewModel& value) {
    auto* held = std::get_if<Ref<QVLVideoRankViewModel>>(&value);
    // A value of another kind or a null model leaves the board as it is.
    if (!held || !*held) return;
    loadIcon(iconView, (*held)->iconUrl);
    // The frames here depend on the row's size and not on the texts, so new texts need no new
    // layout.
    titleLabel->setText((*held)->title.value_or(""));
    descLabel->setText((*held)->desc.value_or(""));
}
