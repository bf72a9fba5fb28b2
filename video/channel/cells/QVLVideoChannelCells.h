/*
 * Declares the rows as table cells that also implement one small filling interface, so a table can
 * size a row through its class, create it by reuse identifier and hand it a model without knowing
 * its concrete type. Subviews are set up in didInit, content comes in through updateWithViewModel,
 * and taps go out through std::function members that the owner assigns. The course and board rows
 * share a touch-tracking base, while the other rows get their taps from a view inside them. Rows
 * are reused, so what one model puts in stays until the next update or a prepareForReuse replaces
 * it.
 */
#pragma once
// The rows of the video channel, each filled with the model its data section gives
// (QVLChannelCellViewModel) and sized by its class: the course row, the banner row, the
// popular strip with its tiles, the category row with its tiles and the ranking board row.
// A row reports taps through its closures; what a tap opens is the page's business.

#include <functional>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/scrolling/QVLBannerFocusView.h"
#include "video/channel/QVLBaseChannelViewModel.h"
#include "video/channel/QVLVideoCourceViewModel.h"
#include "video/channel/cells/QVLVideoCourceImageView.h"

// Kept apart from UITableViewCell so that rows with different bases can share it. A Ref to a plain
// table cell therefore does not convert to this type by itself; it takes a dynamic cast, which
// fails for cells that are not channel rows.
class QVLVideoChannelCustomCell {
public:
    virtual ~QVLVideoChannelCustomCell() = default;
    // A model of another kind leaves the row as it was (or empties it, as each row says).
    virtual void updateWithViewModel(const QVLChannelCellViewModel& model) = 0;
};

// A table cell that tracks its own touch: grey while down, the closure when it ends inside.
class QVLChannelTouchCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    // The cell owns this closure, so a closure that holds a strong Ref to the cell, or to
    // something that owns the cell, keeps both alive. Capture a Weak instead; the cell is passed
    // in on each call anyway.
    std::function<void(const Ref<UITableViewCell>&)> selectedCallBack;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    // UIKit sends this in place of touchesEnded when something else takes the touch over, for
    // instance the table starting to scroll. Without it the row would have no moment to leave its
    // grey state after such a touch.
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;
};

class QVLVideoChannelCommonCell : public QVLChannelTouchCell, public QVLVideoChannelCustomCell {
public:
    explicit QVLVideoChannelCommonCell(std::optional<std::string> reuseIdentifier = std::nullopt)
        : QVLChannelTouchCell(UITableViewCellStyleDefault, std::move(reuseIdentifier)) {}
    void didInit() override;
    void layoutSubviews() override;
    // The cover is a plain view, so UIKit does not tell it about reuse. Its own prepareForReuse,
    // which cancels the running load and clears picture and badge, has to be reached through the
    // row.
    void prepareForReuse() override;
    // Static and without a parameter: a table asks for heights before it has cells, and the height
    // cannot vary with the model. A row whose content may grow would need a different signature
    // here and in its callers.
    static CGFloat cellHeightWithViewModel();
    void updateWithViewModel(const QVLChannelCellViewModel& model) override;

    Ref<QVLVideoCourceImageView> courceImageView;
    Ref<UILabel> courceTitleLabel, secondInfoLabel, payTipLabel, firstInfoLabel;
    Ref<UIImageView> topImageView;
    Ref<UIView> bottomLine;
};

// Not a QVLChannelTouchCell, because a tap has to say which picture was hit. The row is the focus
// view's delegate and receives the index from it.
class QVLBannerFocusCell : public UITableViewCell, public QVLVideoChannelCustomCell, public QVLBannerFocusViewDelegate {
public:
    explicit QVLBannerFocusCell(std::optional<std::string> reuseIdentifier = std::nullopt)
        : UITableViewCell(UITableViewCellStyleDefault, std::move(reuseIdentifier)) {}
    void didInit() override;
    static CGFloat cellHeightWithViewModel();
    void updateWithViewModel(const QVLChannelCellViewModel& model) override;
    void focusView_didTapImageAtIndex(const Ref<QVLBannerFocusView>& view, unsigned long index) override;

    std::function<void(const Ref<UITableViewCell>&, unsigned long)> selectedCallBack;
    Ref<QVLBannerFocusView> focusView;
};

// A tile belongs to the collection view inside the popular row, not to the table. It takes a
// single course model, so it does not implement the rows' interface.
class QVLPopularCourceView : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    void didInit() override;
    void layoutSubviews() override;
    void prepareForReuse() override;
    void updateWithViewModel(const Ref<QVLVideoCourceViewModel>& model);
    void courceViewTapGestureRecognizer();

    // Hands over the tile itself and no index, so the receiver has to work out the position, which
    // the row's own closure reports as a long.
    std::function<void(const Ref<QVLPopularCourceView>&)> tapCallBack;
    Ref<QVLVideoCourceImageView> courceImageView;
    Ref<UILabel> titleLabel;
};

class QVLPopularCourceCell : public UITableViewCell,
                             public QVLVideoChannelCustomCell,
                             public UICollectionViewDataSource,
                             public UICollectionViewDelegate {
public:
    explicit QVLPopularCourceCell(std::optional<std::string> reuseIdentifier = std::nullopt)
        : UITableViewCell(UITableViewCellStyleDefault, std::move(reuseIdentifier)) {}
    void didInit() override;
    static CGFloat cellHeightWithViewModel();
    void updateWithViewModel(const QVLChannelCellViewModel& model) override;
    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;

    std::function<void(const Ref<UITableViewCell>&, long)> selectedCallBack;
    Ref<UICollectionView> collectionView;
    // Backs both data source methods. The collection view remembers the count it was last given,
    // so a change here must be followed by a reload, or count and items fall out of step.
    std::vector<Ref<QVLVideoCourceViewModel>> courceItems;
};

// A category tile's icon (26 × 26, centred, its centre 15 above the tile's) and its name 5
// below it, at most (or, full, exactly) the tile's width less 10.
void layoutCategoryTile(CGRect bounds, const Ref<UIView>& icon, const Ref<UILabel>& name, bool fullWidthName);

class QVLVideoChannelCategoryControl : public UIControl {
public:
    using UIControl::UIControl;
    void didInit() override;
    void layoutSubviews() override;
    void updateWithViewModel(const Ref<QVLChannelCategoryViewModel>& model);
    // Not an override: a UIControl has no reuse hook, so nothing in UIKit calls this, and the row
    // that holds the tile has to.
    void prepareForReuse();
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;

    Ref<UIColor> highLightColor;
    Ref<QVLChannelCategoryViewModel> model;
    Ref<AsynImageView> imageView;
    Ref<UILabel> label;
};

class QVLVideoChannelCategoryCell : public UITableViewCell, public QVLVideoChannelCustomCell {
public:
    static constexpr long kTileTagBase = 70000;
    explicit QVLVideoChannelCategoryCell(std::optional<std::string> reuseIdentifier = std::nullopt)
        : UITableViewCell(UITableViewCellStyleDefault, std::move(reuseIdentifier)) {}
    void didInit() override;
    void layoutSubviews() override;
    void prepareForReuse() override;
    static CGFloat cellHeightWithViewModel();
    void updateWithViewModel(const QVLChannelCellViewModel& model) override;
    void tileTapped(const Ref<UIControl>& tile);
    void moreTapped();

    std::function<void(const Ref<UITableViewCell>&, long)> callBack;
    // The list is passed by reference, so a receiver that needs it after the call must copy it.
    // Such a copy shares the view models and duplicates only the Refs.
    std::function<void(const Ref<UITableViewCell>&, const std::vector<Ref<QVLChannelCategoryViewModel>>&)> moreCallBack;
    std::vector<Ref<QVLChannelCategoryViewModel>> models;
    std::vector<Ref<QVLVideoChannelCategoryControl>> tiles;
    Ref<UIView> container;
    Ref<UIButton> moreButton;
};

// Neither this class nor its touch base overrides prepareForReuse, so a reused row still shows the
// former board until updateWithViewModel overwrites it. Any field set there under a condition
// needs its other case set too.
class QVLVideoBoardCell : public QVLChannelTouchCell, public QVLVideoChannelCustomCell {
public:
    explicit QVLVideoBoardCell(std::optional<std::string> reuseIdentifier = std::nullopt)
        : QVLChannelTouchCell(UITableViewCellStyleDefault, std::move(reuseIdentifier)) {}
    void didInit() override;
    void layoutSubviews() override;
    static CGFloat cellHeightWithViewModel();
    void updateWithViewModel(const QVLChannelCellViewModel& model) override;

    Ref<AsynImageView> iconView;
    Ref<UILabel> titleLabel, descLabel;
    Ref<UIImageView> arrowView;
};
