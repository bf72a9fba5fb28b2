#pragma once
// The picked photos of a forum post as one horizontal row of square thumbnails, each with a
// delete button on its top-right corner, then an add button; optionally a count line below. It
// owns no files: its owner keeps the photo files in the same order and hears every change.

#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class BBSSelectPhotoDelegate {
public:
    virtual ~BBSSelectPhotoDelegate() = default;
    virtual void setupSmallimageiconNumber(long /*count*/) {}
    virtual void deleteImage(long /*index*/) {}
};

class BBSSelectPhotosView : public UIView {
public:
    static constexpr long kFirstTileTag = 100;
    static constexpr long kComposerCap = 9;  // with the count line
    static constexpr long kReplyCap = 6;

    BBSSelectPhotosView(CGFloat pictureSide, CGFloat topMargin, CGFloat bottomMargin, CGFloat middleMargin, CGFloat width,
                        CGFloat iconSide, CGRect frame, bool isShowImagenumber);
    void didInit() override;

    Weak<BBSSelectPhotoDelegate> delegate;
    long imageCount = 0;
    Ref<UIButton> addImageButton;
    Ref<UIScrollView> scrollView;
    Ref<UILabel> selectedImageNumLabel;
    CGFloat pictureSide = 0, topMargin = 0, bottomMargin = 0, middleMargin = 0, leftMargin = 0, width = 0, height = 0,
            iconSide = 0;
    bool isShowImagenumber = false;

    long cap() const { return isShowImagenumber ? kComposerCap : kReplyCap; }
    void setupPhoto(const std::vector<Ref<UIImage>>& images);
    // The tapped delete button's photo goes; the later pictures close the gap.
    void deletePhoto(const Ref<UIButton>& button);
    // The thumbnail of tile k, nil past the last.
    Ref<UIImage> pictureAtIndex(long index);
    // Touches stay with the grid.
    void touchesBegan(const UITouchSet&, const Ref<UIEvent>&) override {}

private:
    void setupView();
    void refreshCountLine();
    CGFloat slotX(long slot) const { return middleMargin + static_cast<CGFloat>(slot) * (pictureSide + middleMargin); }
};
