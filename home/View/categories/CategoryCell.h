#pragma once
// Eight fixed study categories in two rows of four, each icon a short frame animation; the
// icons play one after another, once each, in a ring on the shared sprite clock. A tap
// reports the category's index.

#include <string>
#include <vector>

#include "home/View/categories/CategoryImageView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class CategoryCell;

class CategoryCellDelegate {
public:
    virtual ~CategoryCellDelegate() = default;
    virtual void categoryCell_didSelectBtn(const Ref<CategoryCell>& cell, long index) { (void)cell, (void)index; }
};

class CategoryCell : public UITableViewCell, public CategoryImageViewDelegate {
public:
    static constexpr long kEntries = 8;
    static constexpr long kTagBase = 1000;
    static constexpr const char* kFramePattern = "Category_%d_%d.jpg";
    // Frames of each icon's first pass, and of every pass the ring starts later.
    static constexpr long kSetUpFrames[kEntries] = {25, 11, 13, 19, 9, 9, 11, 25};
    static constexpr long kRingFrames[kEntries] = {25, 11, 13, 19, 9, 11, 8, 25};
    using UITableViewCell::UITableViewCell;

    Weak<CategoryCellDelegate> delegate;
    std::vector<std::string> nameLabelTextArr;
    std::vector<Ref<CategoryImageView>> tmpSpriteArr;
    long spriteViewIndex = 0;
    Ref<UILabel> imageNameLabel;
    long count = 0;

    // Builds the grid in the cell's current frame and starts the first icon.
    void setupCategoryBtn();
    void startSprite(unsigned long index);
    void stopSprite(unsigned long index);
    void setTmpSprite(const Ref<CategoryImageView>& sprite);
    // The icon side: 60 on 3× screens, 48 on a 2× screen 667 pt high, else 40.
    static CGFloat iconSide();

    void spriteWillStart(const Ref<CategoryImageView>&) override {}
    void spriteDidStop(const Ref<CategoryImageView>&) override {}
    void spriteFinished(const Ref<CategoryImageView>& view) override;
    void spritePlaying_onIndex(const Ref<CategoryImageView>&, long) override {}
    void spriteOnIndex_sprite(int index, const Ref<CategoryImageView>& view);

private:
    void tapped(const Ref<UIButton>& button);
};
