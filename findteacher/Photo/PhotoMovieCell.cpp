/*
 * Builds a slider page according to the runtime type of its model. A PhotoModel gets a tap
 * recognizer over the whole page, a Video gets a dimming layer with a play button, and both load
 * their cover over a placeholder. Taps go to the weakly held delegate with the model, and are
 * dropped once the delegate is gone.
 */
#include "findteacher/Photo/PhotoMovieCell.h"

#include "app/Base/Model/PhotoModel.h"
#include "app/Base/Model/Video.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

void PhotoMovieCell::didInit() {
    UIImageView::didInit();
    setupView();
}

// Runs once from didInit, after the constructor has stored the model; a model of neither type
// shows just the placeholder.
void PhotoMovieCell::setupView() {
    std::optional<std::string> url;
    auto me = self<PhotoMovieCell>();
    if (auto photo = std::dynamic_pointer_cast<PhotoModel>(model)) {
        url = photo->img;
        addGestureRecognizer(make<UITapGestureRecognizer>(me, &PhotoMovieCell::tapAction));
    } else if (auto video = std::dynamic_pointer_cast<Video>(model)) {
        url = video->img;
        maskView = make<UIView>(bounds());
        maskView->setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
        maskView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        addSubview(maskView);
        playBtn = UIButton::buttonWithType(UIButtonTypeCustom);
        playBtn->setFrame(CGRectMake(0, 0, kPlaySide, kPlaySide));
        playBtn->setBackgroundImage(UIImage::imageNamed("btn_play_light"), UIControlStateNormal);
        playBtn->addTarget(me, &PhotoMovieCell::playBtnAction, UIControlEventTouchUpInside);
        maskView->addSubview(playBtn);
        playBtn->setCenter({bounds().size.width / 2, bounds().size.height / 2});
    }
    setBackgroundColor(UIColor::clearColor());
    contentMode = UIViewContentModeScaleAspectFill;
    setClipsToBounds(true);
    // Image views ignore touches by default, so without this neither the recognizer nor the play
    // button would respond.
    userInteractionEnabled = true;
    auto placeholder = UIImage::imageNamed("bg_video_default.png");
    if (url && !url->empty()) UIImageView_WebCache::setImageWithURL(me, *url, placeholder);
    else setImage(placeholder);
}

void PhotoMovieCell::layoutSubviews() {
    UIImageView::layoutSubviews();
    // The mask follows the page's size by autoresizing but the button does not, so it is centred
    // again whenever the page is stretched.
    if (maskView && playBtn) {
        const CGSize mask = maskView->bounds().size;
        playBtn->setCenter({mask.width / 2, mask.height / 2});
    }
}

void PhotoMovieCell::tapAction(const Ref<NSObject>&) {
    if (auto d = delegate.lock()) d->PhotoMovieCellTapAction(model);
}

void PhotoMovieCell::playBtnAction(const Ref<NSObject>&) {
    if (auto d = delegate.lock()) d->MovieCellTapAction(model);
}
