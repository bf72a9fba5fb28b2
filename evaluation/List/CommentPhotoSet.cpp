/*
 * Turns a card's photo entries into two parallel picture lists and serves them to the picture
 * browser. open refills both lists, remembers the card and presents the browser with this object
 * as its delegate; the callbacks then answer by index from those lists.
 */
#include "evaluation/List/CommentPhotoSet.h"

#include "evaluation/List/BaseCommentListCellContentView.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/base/ScreenKeys.h"

std::string CommentPhotoSet::fullAddress(const std::string& url) {
    auto screen = UIScreen::mainScreen();
    const CGFloat scale = screen->scale();
    return url + AsynImageView::aliyunSuffix(0, screen->bounds().size.width * scale, screen->bounds().size.height * scale);
}

std::string CommentPhotoSet::thumbAddress(const std::string& url) {
    // At a screen scale of 2 the suffix asks for 84 × 72 pixels.
    const CGFloat scale = UIScreen::mainScreen()->scale();
    return url + AsynImageView::aliyunSuffix(0, 42 * scale, 36 * scale);
}

void CommentPhotoSet::open(const Ref<UIView>& card, const Json& photoList, long index, const Ref<UIViewController>& presenter) {
    photos.clear();
    thumbs.clear();
    pressedCell = card;
    if (photoList.is_array())
        for (const auto& entry : photoList) {
            const std::string url = jsonText(entry, "url");
            // An entry without a url is left out of both lists, so photos[i] and thumbs[i] stay
            // the same picture.
            if (url.empty()) continue;
            photos.push_back(VXPicture::photoWithURL(NSURL::URLWithString(fullAddress(url))));
            thumbs.push_back(VXPicture::photoWithURL(NSURL::URLWithString(thumbAddress(url))));
        }
    if (!presenter || photos.empty()) return;
    // The delegate pointer shares the presenter's ownership while pointing at this object, so the
    // set must be a member of the presenter or live as long as it does. A negative index opens the
    // first picture.
    kVXPictueBrowser.make({}, {}, index < 0 ? 0 : static_cast<unsigned long>(index),
                          {.delegate = std::shared_ptr<VXPictureBrowserDelegate>(presenter, this), .presentIn = presenter});
}

std::optional<unsigned long> CommentPhotoSet::numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) { return photos.size(); }

Ref<VXPicture> CommentPhotoSet::photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    return index < photos.size() ? photos[index] : nullptr;
}

Ref<VXPicture> CommentPhotoSet::photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    return index < thumbs.size() ? thumbs[index] : nullptr;
}

Ref<UIImageView> CommentPhotoSet::photoBrowser_thumbImageViewAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    // The card is held weakly; once it is gone, there is no view to zoom from and null is
    // returned.
    auto card = std::dynamic_pointer_cast<BaseCommentListCellContentView>(pressedCell.lock());
    if (!card || index >= card->photoViews.size()) return nullptr;
    return card->photoViews[index]->imageView;
}
