#pragma once
// The photo strip of a floor: one large tile, a 2 × 2 grid or three columns (at most nine
// tiles), drawn in a container the caller owns; each tile asks the picture service for exactly
// its own pixel size. A tap on a tile goes to the delegate with the tile's tag (from 1).
// The row variant draws one row of four small tiles in the strip itself: a thread's first four
// photos with a count badge, or a vote's options with captions and counts; it takes no taps.

#include <string>
#include <vector>

#include "platform/uikit/events/UIGestureRecognizer.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"
#include "ui/widgets/AsynImageView.h"

class showBigImageViewDelegate {
public:
    virtual ~showBigImageViewDelegate() = default;
    virtual void showBigImageViewWithImageArray_curentTag(const std::vector<std::string>& images, int64_t tag) = 0;
};

class ShowImageView : public UIView {
public:
    using UIView::UIView;
    static constexpr double kTileGap = 2;

    Weak<showBigImageViewDelegate> delegate;
    std::vector<std::string> imagesArray;
    std::vector<Ref<AsynImageView>> imageViews;  // made on the first fill

    // The screen factor (s - m) / (320 - m) for the shorter screen side s; a margin that is
    // negative or not below 320 or s counts as 0.
    static double screenFactor(double margin);
    // "<url>@0e_<w>w_<h>h_1c_0i_1o_90Q_1x.png" for a tile of design size × F × the screen scale.
    static std::string sizedImageURL(const std::string& url, double factor, double width, double height);

    // The size the floor variant needs for that many images.
    static CGSize imageNameArray(const std::vector<std::string>& images);
    void showImageViewWithView(const Ref<UIView>& container, const std::vector<std::string>& images);
    void singleTap(const Ref<UIGestureRecognizer>& recognizer);

    // --- row variant (tiles tagged 100 + i, captions or the badge 200 + i, counts 300 + i)
    static constexpr double kRowTileSide = 68.7, kRowMargin = 45;
    std::vector<Ref<AsynImageView>> imageViewArray;
    std::vector<Ref<UILabel>> labelArray;
    std::vector<Ref<UILabel>> voteLabelArray;
    // Builds the tiles on the first fill after a reset; later fills only lay them out again.
    // Only exactly four images are laid out. Type 2 is a vote thread.
    void addImageWithViewImageArray(const std::vector<std::string>& images, const std::vector<std::string>& prompts,
                                    const std::vector<int64_t>& voteNumbers, unsigned long threadType, bool isVoted,
                                    int64_t imageNumber);
    // Takes the row's tiles off, so the next fill builds a fresh row.
    void resetRow();
    void layoutSubviews() override;

private:
    unsigned long rowThreadType_ = 0;
    bool rowVoted_ = false;
    int64_t rowImageNumber_ = 0;
    bool rowLaidOut_ = false;
};
