#pragma once
// The app's own emoji (the "emj" list of the bundle) in pages of eight, two rows of four, with
// its name under each picture; a tap hands the picture and its name to the facial delegate.
// The two name lookups read the list again at every call.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class UITapGestureRecognizer;

class VXFacialViewDelegate {
public:
    virtual ~VXFacialViewDelegate() = default;
    virtual void selectThenSendImage_emoji(const Ref<UIImage>& image, const std::string& emoji) {
        (void)image;
        (void)emoji;
    }
};

class VXFacialView : public UIScrollView {
public:
    static constexpr long kPerPage = 8;
    static constexpr CGFloat kPictureSize = 60;

    using UIScrollView::UIScrollView;
    void didInit() override;

    std::vector<Ref<UIImage>> faces;
    std::vector<std::string> emojiTexts, emojiTitles;
    Weak<VXFacialViewDelegate> facialDelegate;

    // Builds the pages from the view's size (the arguments are the caller's, unused).
    void loadFacialView(long page, CGSize size);
    void selected(const Ref<UITapGestureRecognizer>& tap);

    // The entry whose display code occurs in `emoji`, the last such in the list.
    static std::optional<std::string> imageNamedWithEmoji(const std::string& emoji);
    static std::optional<std::string> imageUrlWithEmoji(const std::string& emoji);
};
