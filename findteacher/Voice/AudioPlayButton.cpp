#include "findteacher/Voice/AudioPlayButton.h"

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/images/UIImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

AudioPlayButton::AudioPlayButton(CGRect frame) : UIButton(frame) {}

void AudioPlayButton::didInit() {
    UIButton::didInit();
    backImageView = make<UIImageView>(UIImage::imageNamed(kIdleImage));
    backImageView->setBackgroundColor(UIColor::clearColor());
    addSubview(backImageView);
    textLabel = make<UILabel>();
    textLabel->setFont(UIFont::systemFontOfSize(14));
    textLabel->textColor = UIColor_VXCommon::vx_grey_500();
    textLabel->setBackgroundColor(UIColor::clearColor());
    textLabel->setText("0'24''");
    addSubview(textLabel);
    setFrameSubViewWith(textAlignment);
}

std::string AudioPlayButton::lengthText(long seconds) {
    return std::to_string(seconds / 60) + "'" + std::to_string(seconds % 60) + "''";
}

void AudioPlayButton::setImage(const Ref<UIImage>& image, const std::string& seconds, long alignment) {
    backImageView->setImage(image);
    textAlignment = alignment;
    textLabel->setText(lengthText(jsonAsLong(Json(seconds)).value_or(0)));
    setFrameSubViewWith(alignment);
}

void AudioPlayButton::setImageArray(const std::vector<std::string>& names) {
    imageArray.clear();
    for (const auto& name : names)
        if (!name.empty())
            if (auto image = UIImage::imageNamed(name)) imageArray.push_back(image);
    backImageView->animationImages = imageArray;
    backImageView->animationDuration = 1;
    backImageView->animationRepeatCount = 0;
    setFrameSubViewWith(textAlignment);
}

void AudioPlayButton::setLeftDistance(double distance) {
    leftDistance_ = distance;
    setFrameSubViewWith(textAlignment);
}

void AudioPlayButton::setDistanceBetweenTextAndImage(double distance) {
    gap_ = distance;
    setFrameSubViewWith(textAlignment);
}

void AudioPlayButton::setFrame(CGRect frame) {
    UIButton::setFrame(frame);
    setFrameSubViewWith(textAlignment);
}

void AudioPlayButton::setFrameSubViewWith(long alignment) {
    if (!backImageView || !textLabel) return;
    CGSize b = bounds().size;
    CGSize p = backImageView->image() ? backImageView->image()->size() : CGSize{0, 0};
    CGFloat t = NSString_Drawing::sizeWithFont(textLabel->text(), textLabel->font()).width;
    CGRect text = textLabel->frame();
    text.size = {t, 15};
    if (alignment == 0) {
        backImageView->setFrame({{leftDistance_, (b.height - p.height) / 2}, p});
        text.origin = {leftDistance_ + p.width + gap_, b.height / 2 - 7};
    } else if (alignment == 1) {
        CGFloat x = (b.width - t - p.width) / 2;
        backImageView->setFrame({{x, (b.height - p.height) / 2}, p});
        text.origin = {x + p.width + 15, b.height / 2 - 7};
    }
    textLabel->setFrame(text);
}

bool AudioPlayButton::isAnimating() const { return backImageView && backImageView->isAnimating(); }

void AudioPlayButton::startAnimating() {
    if (isAnimating()) return stopAnimating();
    if (!imageArray.empty()) backImageView->startAnimating();
}

void AudioPlayButton::stopAnimating() {
    backImageView->stopAnimating();
    backImageView->setImage(UIImage::imageNamed(kIdleImage));
}

void AudioPlayButton::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIButton::touchesEnded(touches, event);
    if (auto d = delegate.lock()) d->cancelAudio();
}

void AudioPlayButton::touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIButton::touchesCancelled(touches, event);
    if (auto d = delegate.lock()) d->cancelAudio();
}
