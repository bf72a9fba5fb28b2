/*
 * Fills a cover from its view model: without one it hides, otherwise it stores the model, settles
 * the live badge and starts a web image load whose completion adds the fade. The badge is built
 * once and then attached or detached, and whether it has a superview is the state the other
 * methods test. Its place depends on the stored model and the current bounds, so the model is
 * stored before the badge is added and layout places it again. Reuse stops the load and drops
 * picture and badge but keeps the model.
 */
#include "video/channel/cells/QVLVideoCourceImageView.h"

#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
const char* const kLivingFrames[] = {"ic_living_1.png", "ic_living_2.png",  "ic_living_3.png",  "ic_living_4.png",
                                     "ic_living_5.png", "ic_living_6.png",  "ic_living_7.png",  "ic_living_8.png",
                                     "ic_living_9.png", "ic_living_10.png", "ic_living_11.png", "ic_living_12.png"};
constexpr CGFloat kLivingTipWidth = 69, kLivingTipHeight = 25, kLivingTipInset = 10;
}  // namespace

const std::vector<Ref<UIImage>>& QVLVideoCourceImageView::livingFrames() {
    static std::vector<Ref<UIImage>> frames;
    // Names without an image are skipped and the rest keep their order. As soon as one frame is
    // found the list is final and later calls return it as it stands.
    if (frames.empty())
        for (const char* name : kLivingFrames)
            if (auto image = UIImage::imageNamed(name)) frames.push_back(image);
    return frames;
}

void QVLVideoCourceImageView::didInit() {
    UIView::didInit();
    courceImageView = make<UIImageView>(bounds());
    courceImageView->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    courceImageView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(courceImageView);
}

void QVLVideoCourceImageView::layoutSubviews() {
    UIView::layoutSubviews();
    courceImageView->setFrame(bounds());
    // A detached badge is left alone here, since addLivingTip places it again when it comes back.
    if (isShowingLivingTip()) placeLivingTip();
}

void QVLVideoCourceImageView::updateWithViewModel(const Ref<QVLVideoCourceImageViewModel>& model) {
    if (!model) {
        setHidden(true);
        return;
    }
    setHidden(false);
    imageViewModel = model;
    // isVideoCource wins over isLiving: with both set the badge goes. The second test keeps a
    // badge that is already running from being added and started again.
    if (model->isVideoCource) removeLivingTip();
    else if (model->isLiving && !isShowingLivingTip()) addLivingTip();
    // The load may finish after the cover is gone. A weak reference lets the cover die in the
    // meantime, and the completion then does nothing.
    Weak<QVLVideoCourceImageView> weak = weakSelf<QVLVideoCourceImageView>();
    UIImageView_WebCache::setImageWithURL(
        courceImageView, model->imageUrl.value_or(""), nullptr, ImageDownloaderRetryFailed,
        [weak](const Ref<UIImage>& image, const Ref<NSError>&, ImageCacheType from, const std::string&) {
            auto me = weak.lock();
            if (!me || !image || from != ImageCacheTypeNone) return;
            // A picture from the network fades in; one from a cache shows at once.
            auto fade = CATransition::animation();
            fade->type = kCATransitionFade;
            fade->timingFunction = kCAMediaTimingFunctionEaseInEaseOut;  // the transaction's length (0.25 s)
            // Core Animation keeps one animation per key, so a second load replaces a running fade
            // and does not stack another on it.
            me->courceImageView->layer()->addAnimation(fade, "fade");
        });
}

void QVLVideoCourceImageView::prepareForReuse() {
    // The load is cancelled before the picture is cleared; a late result for the former course
    // could otherwise land in the reused cover.
    UIImageView_WebCache::cancelCurrentImageLoad(courceImageView);
    courceImageView->setImage(nullptr);
    removeLivingTip();
}

void QVLVideoCourceImageView::addLivingTip() {
    if (!livingTipView) {
        livingTipView = make<UIView>(CGRectMake(0, 0, kLivingTipWidth, kLivingTipHeight));
        livingTipView->setBackgroundColor(UIColor_VXCommon::vx_bg_mask());
        livingTipView->layer()->cornerRadius = 2;
        livingTipView->setClipsToBounds(true);
        // The frames span x 6 to 24 and are centred vertically: (25 - 11) / 2 = 7 above and below.
        livingImageView = make<UIImageView>(CGRectMake(6, (kLivingTipHeight - 11) / 2, 18, 11));
        livingImageView->setBackgroundColor(UIColor::clearColor());
        livingImageView->animationImages = livingFrames();
        // The length of one whole loop, so with all twelve frames each shows for about 42 ms.
        livingImageView->animationDuration = 0.5;
        livingTipView->addSubview(livingImageView);
        // The label ends 7 short of the badge's right edge (69 - 7 = 62), and its right-aligned
        // text keeps that margin.
        auto label = make<UILabel>(CGRectMake(0, 0, kLivingTipWidth - 7, kLivingTipHeight));
        label->setBackgroundColor(UIColor::clearColor());
        label->setFont(UIFont::systemFontOfSize(11));
        label->textColor = UIColor_VXCommon::vx_grey_50();
        label->textAlignment = NSTextAlignmentRight;
        label->setText("直播中");
        livingTipView->addSubview(label);
    }
    addSubview(livingTipView);
    placeLivingTip();
    // Needed on each showing, not just the first, because removeLivingTip stops the animation.
    livingImageView->startAnimating();
}

void QVLVideoCourceImageView::removeLivingTip() {
    if (!livingTipView) return;
    livingImageView->stopAnimating();
    livingTipView->removeFromSuperview();
}

void QVLVideoCourceImageView::placeLivingTip() {
    const CGRect b = bounds();
    const bool tile = imageViewModel && imageViewModel->imageViewType == 1;
    // In a 160 × 90 cover a tile's badge sits at x = 160 - 10 - 69 = 81, y = 90 - 10 - 25 = 55.
    // Any other type, or no model yet, centres it at 45.5, 32.5.
    const CGFloat x = tile ? b.size.width - kLivingTipInset - kLivingTipWidth : (b.size.width - kLivingTipWidth) / 2;
    const CGFloat y = tile ? b.size.height - kLivingTipInset - kLivingTipHeight : (b.size.height - kLivingTipHeight) / 2;
    livingTipView->setFrame(CGRectMake(x, y, kLivingTipWidth, kLivingTipHeight));
}
