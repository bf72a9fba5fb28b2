#pragma once
// All of the channel's categories in a four-column grid on a white panel that slides down
// from under the navigation bar over a dimmed page. Choosing a tile closes the panel and
// reports its index; the dimmed area or the up button close it.

#include <functional>
#include <vector>

#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "video/channel/QVLVideoCourceViewModel.h"

class AsynImageView;
class UIButton;
class UILabel;

class QVLCategoryViewCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    void didInit() override;
    void layoutSubviews() override;
    void prepareForReuse() override;
    const Ref<QVLChannelCategoryViewModel>& model() const { return model_; }
    // None is ignored: the tile keeps what it shows.
    void setModel(const Ref<QVLChannelCategoryViewModel>& model);

    Ref<AsynImageView> imageView;
    Ref<UILabel> label;

private:
    Ref<QVLChannelCategoryViewModel> model_;
};

class QVLMoreCategoryView : public UIView, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    using CellBlock = std::function<void(const Ref<QVLMoreCategoryView>&, long)>;
    using BackBlock = std::function<void(const Ref<QVLMoreCategoryView>&)>;
    static constexpr long kColumns = 4, kMaxRows = 4;

    using UIView::UIView;
    void didInit() override;

    // The grid's row height on a screen (its bounds size and scale).
    static CGFloat rowHeight(CGSize screen, CGFloat scale);
    // The panel's height for n categories: at most four rows, 15 above the grid and 25 below.
    static CGFloat panelHeight(long count, CGFloat row);

    void showWithData(const std::vector<Ref<QVLChannelCategoryViewModel>>& data, const Ref<UIView>& inView, CellBlock cellBlock,
                      BackBlock backBlock);
    void hide();
    void backbtnAction(const Ref<NSObject>& sender);
    void bgTapGestureAction(const Ref<UIGestureRecognizer>& recognizer);

    const std::vector<Ref<QVLChannelCategoryViewModel>>& dataArray() const { return dataArray_; }
    Weak<UIView> view;
    const CellBlock& cellBlock() const { return cellBlock_; }
    const BackBlock& backBlock() const { return backBlock_; }
    Ref<UIView> backgroundView, contentView;
    Ref<UICollectionView> collectionView;
    Ref<UIButton> backBtn;

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& indexPath) override;

private:
    void setUpView();
    void showAnimation();
    std::vector<Ref<QVLChannelCategoryViewModel>> dataArray_;
    CellBlock cellBlock_;
    BackBlock backBlock_;
};
