/*
 * Fills and lays out a voice bubble with its speaker, length and unplayed dot. setCellInfo stores
 * the message through the base class, sets the images and the animation from it and forces a
 * layout. layoutSubviews fixes the bubble's size, lets the base place the bubble, then arranges
 * the rest around it.
 */
#include "chat/cells/VXAudioChatCell.h"

#include "chat/model/IMMessage+ViewModel.h"
#include "chat/model/VXChatRouterEvents.h"

using namespace IMMessage_ViewModel;

namespace {
std::vector<Ref<UIImage>> speakerFrames(std::initializer_list<const char*> names) {
    std::vector<Ref<UIImage>> frames;
    for (const char* name : names) frames.push_back(UIImage::imageNamed(name));
    return frames;
}
}  // namespace

VXChatCellClass VXAudioChatCell::cellClass() { return bubbleCellClass<VXAudioChatCell>("VXAudioChatCell"); }

void VXAudioChatCell::didInit() {
    VXChatBaseCell::didInit();
    bubbleContainerView->setFrame({0, 0, 85, kBubbleHeight});
    bubbleContainerView->accessibilityIdentifier = "chat.voice-bubble";
    animationImageView = make<UIImageView>(CGRect{0, 0, 13, 18});
    animationImageView->animationDuration = 1;
    bubbleContainerView->addSubview(animationImageView);
    timeLabel = make<UILabel>(CGRect{0, 0, 40, 15});
    timeLabel->setFont(UIFont::boldSystemFontOfSize(14));
    timeLabel->textColor = UIColor::grayColor();
    timeLabel->setBackgroundColor(UIColor::clearColor());
    // The length and the dot belong to the cell because they lie outside the bubble; the speaker
    // is the bubble's child and uses its coordinates.
    addSubview(timeLabel);
    isReadView = make<UIView>(CGRect{0, 0, 7, 7});
    isReadView->setBackgroundColor(UIColor::redColor());
    isReadView->layer()->cornerRadius = 3.5;
    isReadView->setClipsToBounds(true);
    addSubview(isReadView);
}

void VXAudioChatCell::setCellInfo(const Ref<IMMessage>& newMessage, const NSIndexPath& path) {
    // Comes first because it stores the message that the following lines read.
    VXChatBaseCell::setCellInfo(newMessage, path);
    backImageView->setImage(bubbleImage());
    timeLabel->setText(std::to_string(time(message)) + "''");
    const bool mine = isMySend(message);
    isReadView->setHidden(mine || isPlayed(message));
    animationImageView->setImage(UIImage::imageNamed(mine ? "ic_volume_li_gary4" : "ic_volume_ri_gre3"));
    // Four frames share one second, and the third image is listed twice, so the full speaker stays
    // for half of each round.
    animationImageView->animationImages =
        mine ? speakerFrames({"ic_volume_li_gary1", "ic_volume_li_gary2", "ic_volume_li_gary3", "ic_volume_li_gary3"})
             : speakerFrames({"ic_volume_ri_gre1", "ic_volume_ri_gre2", "ic_volume_ri_gre3", "ic_volume_ri_gre3"});
    // A reused cell may still be animating for its former message, so the stop is explicit.
    if (isPlaying(message)) animationImageView->startAnimating();
    else animationImageView->stopAnimating();
    setNeedsLayout();
    layoutIfNeeded();
}

void VXAudioChatCell::layoutSubviews() {
    CGRect bubble = bubbleContainerView->frame();
    // Set before the base layout, which needs the width to place an own bubble and the height to
    // centre the delivery mark.
    bubble.size = {kBubbleWidth, kBubbleHeight};
    bubbleContainerView->setFrame(bubble);
    VXChatBaseCell::layoutSubviews();
    // Read again because the base layout has moved the bubble.
    bubble = bubbleContainerView->frame();
    CGRect speaker = animationImageView->frame();
    CGRect time = timeLabel->frame();
    time.origin.y = bubble.origin.y + (bubble.size.height - 15) / 2;
    speaker.origin.y = (bubble.size.height - speaker.size.height) / 2;
    if (isMySend(message)) {
        // 119.5 - 7 - 13 - 10 puts the speaker at 89.5, near the right end.
        speaker.origin.x = bubble.size.width - 7 - speaker.size.width - 10;
        timeLabel->textAlignment = NSTextAlignmentRight;
        time.origin.x = bubble.origin.x - 40 - 5;
        // The base put the delivery mark directly beside the bubble, where the length now stands,
        // so it moves to the left of the length.
        CGRect status = activityView->frame();
        status.origin.x = time.origin.x - status.size.width;
        activityView->setFrame(status);
    } else {
        speaker.origin.x = 17;
        timeLabel->textAlignment = NSTextAlignmentLeft;
        time.origin.x = CGRectGetMaxX(bubble) + 5;
        CGRect dot = isReadView->frame();
        dot.origin.x = time.origin.x + (time.size.width - dot.size.width) / 2;
        dot.origin.y = bubble.origin.y;
        isReadView->setFrame(dot);
    }
    animationImageView->setFrame(speaker);
    timeLabel->setFrame(time);
}

// The base's tap recogniser reaches this override through virtual dispatch.
void VXAudioChatCell::bubbleViewPressed() { raise(kVXRouterEventAudioBubbleTapEventName); }
