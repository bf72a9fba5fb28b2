/*
 * Provides what the chat's cells share: head picture, sender name, bubble, delivery mark, copy
 * menu and events. A subclass sizes bubbleContainerView and adds its content; layoutSubviews here
 * then places the bubble by sender and status. setCellInfo stores the message that the other
 * methods read and lays the cell out at once. cellHeightWithInfo relies on that: it fills a
 * prototype cell and reads the height off its bubble. Taps do not act here but are raised as named
 * events carrying the message.
 */
#include "chat/cells/VXChatBaseCell.h"

#include "chat/model/IMMessage+ViewModel.h"
#include "chat/model/VXChatRouterEvents.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/events/UILongPressGestureRecognizer.h"
#include "platform/uikit/editing/UIMenuController.h"
#include "platform/uikit/editing/UIPasteboard.h"
#include "ui/base/categories/UIResponder+Router.h"

using namespace IMMessage_ViewModel;

namespace {
constexpr CGFloat kHeadSize = 40, kHeadTop = 10.5, kHeadMargin = 10;
}  // namespace

void VXChatBaseCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    auto me = self<VXChatBaseCell>();
    headImageView = make<UIImageView>(CGRect{kHeadMargin, kHeadTop, kHeadSize, kHeadSize});
    headImageView->setBackgroundColor(UIColor::clearColor());
    headImageView->userInteractionEnabled = true;
    headImageView->addGestureRecognizer(make<UITapGestureRecognizer>(me, &VXChatBaseCell::headViewPressed));
    contentView()->addSubview(headImageView);

    nameLabel = make<UILabel>();
    nameLabel->setFont(UIFont::systemFontOfSize(12));
    nameLabel->textColor = UIColor::grayColor();
    nameLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(nameLabel);

    bubbleContainerView = make<UIView>();
    // Bound to a virtual method, so a subclass's override receives the tap without a recogniser of
    // its own.
    tapGesture = make<UITapGestureRecognizer>(me, &VXChatBaseCell::bubbleViewPressed);
    bubbleContainerView->addGestureRecognizer(tapGesture);
    bubbleContainerView->addGestureRecognizer(make<UILongPressGestureRecognizer>(me, &VXChatBaseCell::bubbleViewLongPressed));
    contentView()->addSubview(bubbleContainerView);
    backImageView = make<UIImageView>();
    backImageView->userInteractionEnabled = true;
    // Added first, so that content a subclass adds later lies above the background.
    bubbleContainerView->addSubview(backImageView);

    // One 30 by 30 holder for both the spinner and the retry button; layoutSubviews moves the
    // holder and chooses between them.
    activityView = make<UIView>(CGRect{0, 0, 30, 30});
    activityView->setHidden(true);
    activity = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    activity->setBackgroundColor(UIColor::clearColor());
    activity->setFrame({5, 5, 20, 20});
    activityView->addSubview(activity);
    retryButton = UIButton::buttonWithType(UIButtonTypeCustom);
    retryButton->setFrame({0, 0, 30, 30});
    retryButton->setImage(UIImage::imageNamed("ic_warn_nor"), UIControlStateNormal);
    retryButton->accessibilityIdentifier = "chat.retry";
    // The cell owns the button and the button owns the block, so a strong reference would keep the
    // cell alive for good.
    Weak<VXChatBaseCell> weak = me;
    retryButton->addBlock(
        [weak](NSObject*) {
            if (auto cell = weak.lock()) cell->retryButtonPressed();
        },
        UIControlEventTouchUpInside);
    activityView->addSubview(retryButton);
    contentView()->addSubview(activityView);
}

// Static, so the height calculation can ask about a message directly; a null message gives false.
bool VXChatBaseCell::shouldShowNameWithMessage(const Ref<IMMessage>& message) {
    return message && message->chat_t == IMChatTypeGroup && !isMySend(message);
}

void VXChatBaseCell::setCellInfo(const Ref<IMMessage>& newMessage, const NSIndexPath& path) {
    // Stored before anything else because the name check and the layout read the member, not the
    // argument.
    message = newMessage;
    indexPath = path;
    UIImageView_WebCache::setImageWithURL(headImageView, headImageURL(message).value_or(""),
                                          UIImage::imageNamed("img_head_default"));
    if (shouldShowName()) {
        nameLabel->setAttributedText(nickNameAttri(message));
        nameLabel->setHidden(false);
    } else {
        // Clears the name left by the cell's former message.
        nameLabel->setText("");
        nameLabel->setHidden(true);
    }
    setNeedsLayout();
    // Runs the layout now, so the caller can read final frames on return.
    layoutIfNeeded();
}

Ref<UIImage> VXChatBaseCell::bubbleImage() const {
    bool mine = isMySend(message);
    auto image = UIImage::imageNamed(mine ? "bg_messages_blue_n" : "bg_messages_gray_n");
    // The left cap, 5 or 15, and the top cap of 35 keep their size while the part after them
    // stretches, so the bubble's corners are not distorted. Without the image the result is null.
    return image ? image->stretchableImageWithLeftCapWidth(mine ? 5 : 15, 35) : nullptr;
}

// Takes the bubble's size as given and changes its origin alone, so a subclass must set the size
// before calling this.
void VXChatBaseCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const bool mine = isMySend(message);
    CGRect head = headImageView->frame();
    head.origin.x = mine ? bounds().size.width - head.size.width - kHeadMargin : kHeadMargin;
    head.origin.y = kHeadTop;
    headImageView->setFrame(head);
    nameLabel->setFrame({CGRectGetMaxX(head) + 5, head.origin.y, 180, 20});
    CGRect bubble = bubbleContainerView->frame();
    // With a name the bubble starts at 10.5 + 20 + 5 = 35.5, otherwise level with the head at
    // 10.5.
    bubble.origin.y = shouldShowName() ? CGRectGetMaxY(nameLabel->frame()) + 5 : head.origin.y;
    if (mine) {
        // In a cell 320 wide the head starts at 270, so a bubble of 119.5 starts at 144.5.
        bubble.origin.x = head.origin.x - bubble.size.width - 6;
        // 1 shows the spinner, 2 shows nothing and 3 offers the retry button; another value leaves
        // the marks as they were.
        switch (deliveryStatus(message)) {
            case 1:
                activityView->setHidden(false);
                activity->setHidden(false);
                activity->startAnimating();
                retryButton->setHidden(true);
                break;
            case 2:
                activityView->setHidden(true);
                activity->stopAnimating();
                activity->setHidden(true);
                retryButton->setHidden(true);
                break;
            case 3:
                activityView->setHidden(false);
                activity->stopAnimating();
                activity->setHidden(true);
                retryButton->setHidden(false);
                break;
            default: break;
        }
        CGRect status = activityView->frame();
        // 5 points left of the bubble and centred on its height; for a bubble at 144.5 the mark
        // starts at 109.5.
        status.origin.x = bubble.origin.x - 5 - status.size.width;
        status.origin.y = bubble.origin.y + (bubble.size.height - status.size.height) / 2;
        activityView->setFrame(status);
    } else {
        // The head ends at 50, so this leaves the same gap of 6 as on the own side.
        bubble.origin.x = 56;
        activity->stopAnimating();
        activityView->setHidden(true);
        activity->setHidden(true);
        retryButton->setHidden(true);
    }
    bubbleContainerView->setFrame(bubble);
    // Uses the bounds because the background is a child of the bubble.
    backImageView->setFrame(bubbleContainerView->bounds());
}

CGFloat VXChatBaseCell::cellHeightWithInfo(const Ref<IMMessage>& message, const std::function<Ref<VXChatBaseCell>()>& create) {
    if (!message) return 0;
    // One prototype per message type, kept by the factory and laid out again for each message.
    auto& slot = VXChatCellFactory::sharedInstance()->prototypes[message->msg_t];
    // Creates the prototype when the slot is empty or holds a cell of another kind, so the static
    // cast below fits as long as create returns a cell.
    if (!std::dynamic_pointer_cast<VXChatBaseCell>(slot)) slot = create();
    auto cell = std::static_pointer_cast<VXChatBaseCell>(slot);
    // The index path is a placeholder; the height comes from the message.
    cell->setCellInfo(message, NSIndexPath::indexPathForRow(0, 0));
    // Measured from the head's top, so an offset caused by the name is already included.
    CGFloat h = CGRectGetMaxY(cell->bubbleContainerView->frame()) - kHeadTop;
    if (h < kHeadSize) h = kHeadSize;
    // A voice bubble of 38 is raised to the head's 40 and gives 61. With a name its bottom is
    // 73.5, so the height is 63 + 21 + 5 = 89.
    return h + 21 + (shouldShowNameWithMessage(message) ? 5 : 0);
}

void VXChatBaseCell::raise(const char* eventName) {
    VXRouterUserInfo info;
    info.object = message;
    // Starts at this cell and sends the message along, so the handler need not look it up by row.
    UIResponder_Router::routerEventWithName(self<UIResponder>(), eventName, info);
}

void VXChatBaseCell::headViewPressed() { raise(kVXRouterEventChatCellHeadTapEventName); }
void VXChatBaseCell::bubbleViewPressed() { raise(kVXRouterEventChatCellBubbleTapEventName); }
void VXChatBaseCell::retryButtonPressed() { raise(kVXResendButtonTapEventName); }

bool VXChatBaseCell::canPerformAction(const std::string& action, const Ref<NSObject>& sender) const {
    // While the copy menu is enabled, copying is the single action allowed, which keeps the
    // system's own entries out.
    if (copyMenuEnabled) return action == "scopy:";
    return UITableViewCell::canPerformAction(action, sender);
}

void VXChatBaseCell::scopy() {
    // Without text to copy, the pasteboard keeps what it had.
    if (auto text = copyText()) UIPasteboard::generalPasteboard()->setString(*text);
}

void VXChatBaseCell::showCopyMenu() {
    auto menu = UIMenuController::sharedMenuController();
    // A repeated call while a menu is open leaves that menu alone.
    if (menu->isMenuVisible()) return;
    // The shared menu outlives the cell, so its item must not hold the cell strongly.
    Weak<VXChatBaseCell> weak = self<VXChatBaseCell>();
    menu->menuItems = {make<UIMenuItem>("复制", "scopy:", [weak] {
        if (auto cell = weak.lock()) cell->scopy();
    })};
    // The bubble's frame offset by the cell's origin: the list's coordinates.
    CGRect target = CGRectOffset(bubbleContainerView->frame(), frame().origin.x, frame().origin.y);
    auto list = superview();
    menu->setTargetRect(target, list ? list : self<UIView>());
    // The menu asks the first responder which actions it allows, so the cell has to take that role
    // before the menu is shown.
    becomeFirstResponder();
    menu->setMenuVisible(true, true);
}
