/*
 * Slides a panel of category tiles down over a page, above a dimmed background. showWithData()
 * stores the tiles and the two callbacks, sizes the panel for the tile count, parks it above its
 * resting place and animates it in; hide() plays the way back and takes the view off its parent.
 * The grid reads the stored tiles, and a tap on one starts hiding and then reports its index. The
 * back button leaves hiding to its callback if there is one.
 */
#include "video/channel/cells/QVLMoreCategoryView.h"

#include <cfloat>
#include <cmath>

#include "platform/foundation/NSURL.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/channel/cells/QVLVideoChannelCells.h"

namespace {
using namespace UIColor_VXCommon;
constexpr const char* kCellIdentifier = "QVLCategoryViewCell";
constexpr CGFloat kPanelTop = 64, kGridTop = 15, kGridBottom = 25;

CGFloat screenRowHeight() {
    auto screen = UIScreen::mainScreen();
    return QVLMoreCategoryView::rowHeight(screen->bounds().size, screen->scale());
}

// The zero frame is enough, as a collection cell sizes its background views to its own bounds.
Ref<UIView> filling(const Ref<UIColor>& color) {
    auto v = make<UIView>(CGRectZero);
    v->setBackgroundColor(color);
    v->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    return v;
}
}  // namespace

// --- a grid tile

void QVLCategoryViewCell::didInit() {
    UICollectionViewCell::didInit();
    imageView = make<AsynImageView>(CGRectMake(0, 0, 26, 26));
    imageView->setBackgroundColor(UIColor::clearColor());
    // With interaction off, a touch on the icon goes to the cell and selects the tile.
    imageView->userInteractionEnabled = false;
    label = make<UILabel>(CGRectZero);
    label->setBackgroundColor(UIColor::clearColor());
    label->textColor = vx_grey_600();
    label->setFont(UIFont::systemFontOfSize(15));
    label->textAlignment = NSTextAlignmentCenter;
    contentView()->addSubview(imageView);
    contentView()->addSubview(label);
    setBackgroundView(filling(UIColor::whiteColor()));
    setSelectedBackgroundView(filling(vx_grey_200()));
}

void QVLCategoryViewCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    layoutCategoryTile(bounds(), imageView, label, true);
}

void QVLCategoryViewCell::prepareForReuse() {
    UICollectionViewCell::prepareForReuse();
    // A reused tile would otherwise show its former icon and name until a new model is set.
    imageView->setImage(nullptr);
    label->setText("");
}

void QVLCategoryViewCell::setModel(const Ref<QVLChannelCategoryViewModel>& model) {
    if (!model) return;
    model_ = model;
    if (model->iconUrl && !model->iconUrl->empty()) imageView->setImageWithURL(NSURL::URLWithString(*model->iconUrl));
    else imageView->setImage(nullptr);
    label->setText(model->categoryName.value_or(""));
    setNeedsLayout();
}

// --- the panel

CGFloat QVLMoreCategoryView::rowHeight(CGSize screen, CGFloat scale) {
    // Rows grow with the screen width at scale 3, or at scale 2 with a height of 667: a width of
    // 375 gives 65 * 375 / 320, about 76.2. Other screens keep 65. At this size the epsilon test
    // amounts to exact equality.
    const bool tallTwo = scale == 2 && std::fabs(screen.height - 667) < DBL_EPSILON;
    return tallTwo || scale == 3 ? 65 * screen.width / 320 : 65;
}

CGFloat QVLMoreCategoryView::panelHeight(long count, CGFloat row) {
    // A partly filled last row counts as a whole one, so kColumns + 1 tiles need two rows. Beyond
    // kMaxRows the panel stops growing and the grid scrolls; with no tiles only the margins
    // remain, 15 + 25 = 40.
    const long rows = count / kColumns + (count % kColumns ? 1 : 0);
    return row * CGFloat(std::min(rows, kMaxRows)) + kGridTop + kGridBottom;
}

void QVLMoreCategoryView::didInit() {
    UIView::didInit();
    setUpView();
}

void QVLMoreCategoryView::setUpView() {
    // Panel and tile widths come from the bounds at this moment; nothing here updates them if the
    // view is resized later.
    const CGFloat w = bounds().size.width, row = screenRowHeight();
    backgroundView = make<UIView>(bounds());
    backgroundView->setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
    backgroundView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    backgroundView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<QVLMoreCategoryView>(), &QVLMoreCategoryView::bgTapGestureAction));
    // Added before the panel, so it lies beneath it. The tap recognizer sits on this view alone,
    // so touches on the panel don't close it.
    addSubview(backgroundView);

    // Built at its greatest height; showWithData() shrinks it later. The grid's flexible height
    // and the button's flexible top margin then keep the grid inside its margins and the button 10
    // above the lower edge.
    contentView = make<UIView>(CGRectMake(0, kPanelTop, w, kMaxRows * row + kGridTop + kGridBottom));
    contentView->setBackgroundColor(UIColor::whiteColor());
    addSubview(contentView);

    auto layout = make<UICollectionViewFlowLayout>();
    layout->itemSize = CGSizeMake(w / kColumns, row);
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    layout->sectionInset = UIEdgeInsets{};
    layout->scrollDirection = UICollectionViewScrollDirectionVertical;
    collectionView =
        make<UICollectionView>(CGRectMake(0, kGridTop, w, contentView->bounds().size.height - kGridTop - kGridBottom), layout);
    collectionView->setBackgroundColor(UIColor::clearColor());
    collectionView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    collectionView->registerClass<QVLCategoryViewCell>(kCellIdentifier);
    auto me = self<QVLMoreCategoryView>();
    collectionView->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(me));
    collectionView->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(me));
    contentView->addSubview(collectionView);

    backBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    backBtn->setImage(UIImage::imageNamed("ic_video_up_n"), UIControlStateNormal);
    backBtn->accessibilityIdentifier = "video.categories-up";
    backBtn->setFrame(CGRectMake((w - 60) / 2, contentView->bounds().size.height - 10 - 20, 60, 20));
    backBtn->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleLeftMargin |
                                                   UIViewAutoresizingFlexibleRightMargin);
    backBtn->addTarget(me, &QVLMoreCategoryView::backbtnAction, UIControlEventTouchUpInside);
    contentView->addSubview(backBtn);
}

void QVLMoreCategoryView::showWithData(const std::vector<Ref<QVLChannelCategoryViewModel>>& data, const Ref<UIView>& inView,
                                       CellBlock cellBlock, BackBlock backBlock) {
    // Must be set before reloadData(), as the grid takes its count and tiles from here.
    dataArray_ = data;
    view = inView;
    cellBlock_ = std::move(cellBlock);
    backBlock_ = std::move(backBlock);
    collectionView->reloadData();
    const CGFloat height = panelHeight(long(data.size()), screenRowHeight());
    CGRect frame = contentView->frame();
    frame.size.height = height;
    contentView->setFrame(frame);
    // Moved up by its own height after the frame is set, since a frame is not reliable under a
    // transform. A panel 300 high then spans -236 to 64, so its lower edge starts where its upper
    // edge will rest.
    contentView->setTransform(CGAffineTransformMakeTranslation(0, -height));
    if (inView) inView->addSubview(self<UIView>());
    showAnimation();
}

void QVLMoreCategoryView::showAnimation() {
    backgroundView->setAlpha(0);
    Weak<QVLMoreCategoryView> weak = weakSelf<QVLMoreCategoryView>();
    UIView::animateWithDuration(
        0.15, 0, UIViewAnimationOptionCurveEaseInOut,
        [weak] {
            if (auto me = weak.lock()) {
                me->contentView->setTransform(CGAffineTransformIdentity);
                me->backgroundView->setAlpha(1);
            }
        },
        nullptr);
}

void QVLMoreCategoryView::hide() {
    // Two animations overlap: the panel slides up from 0 to 0.2 s, and the background fades from
    // 0.15 to 0.3 s. The whole view leaves its parent only after the fade, because removing it
    // with the panel would cut the fade short.
    Weak<QVLMoreCategoryView> weak = weakSelf<QVLMoreCategoryView>();
    const CGFloat height = contentView->frame().size.height;
    UIView::animateWithDuration(
        0.2, 0, UIViewAnimationOptionCurveLinear,
        [weak, height] {
            if (auto me = weak.lock()) me->contentView->setTransform(CGAffineTransformMakeTranslation(0, -height));
        },
        [weak](bool) {
            if (auto me = weak.lock()) me->contentView->removeFromSuperview();
        });
    UIView::animateWithDuration(
        0.15, 0.15, UIViewAnimationOptions(UIViewAnimationOptionCurveEaseIn | UIViewAnimationOptionBeginFromCurrentState),
        [weak] {
            if (auto me = weak.lock()) me->backgroundView->setAlpha(0);
        },
        [weak](bool) {
            auto me = weak.lock();
            if (!me) return;
            me->contentView->removeFromSuperview();
            me->removeFromSuperview();
        });
}

void QVLMoreCategoryView::backbtnAction(const Ref<NSObject>&) {
    // With a callback set, the panel stays up until that callback calls hide().
    if (backBlock_) backBlock_(self<QVLMoreCategoryView>());
    else hide();
}

// Closes without telling the back callback.
void QVLMoreCategoryView::bgTapGestureAction(const Ref<UIGestureRecognizer>&) { hide(); }

long QVLMoreCategoryView::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) {
    return long(dataArray_.size());
}

Ref<UICollectionViewCell> QVLMoreCategoryView::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& grid,
                                                                                     const NSIndexPath& indexPath) {
    auto cell = grid->dequeueReusableCellWithReuseIdentifier(kCellIdentifier, indexPath);
    // An index outside the stored tiles leaves the cell without a model, blank if it was reused.
    if (auto tile = std::dynamic_pointer_cast<QVLCategoryViewCell>(cell))
        if (indexPath.item >= 0 && size_t(indexPath.item) < dataArray_.size()) tile->setModel(dataArray_[size_t(indexPath.item)]);
    return cell;
}

void QVLMoreCategoryView::collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& grid,
                                                                  const NSIndexPath& indexPath) {
    grid->deselectItemAtIndexPath(indexPath, true);
    // Only starts the animations, so the view is still on its parent when the callback runs. The
    // index passed is the position in the data given to showWithData().
    hide();
    if (cellBlock_) cellBlock_(self<QVLMoreCategoryView>(), indexPath.item);
}
