#pragma once
// The common frame of every bubble message: the sender's avatar, the name line in group chats,
// the bubble with its background, and for the user's own messages the sending spinner and the
// retry button. Taps climb the responder chain as named events. Content cells set the
// bubble's size, run this layout, then place their content in the bubble.

#include <functional>
#include <optional>
#include <string>

#include "chat/cells/VXChatCellFactory.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

class VXChatBaseCell : public UITableViewCell, public VXChatViewCellProtocol {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<IMMessage> message;
    NSIndexPath indexPath;
    Ref<UIImageView> headImageView;
    Ref<UILabel> nameLabel;
    Ref<UIView> bubbleContainerView;
    Ref<UIImageView> backImageView;
    Ref<UIView> activityView;
    Ref<UIActivityIndicatorView> activity;
    Ref<UIButton> retryButton;
    Ref<UITapGestureRecognizer> tapGesture;

    // A group message of another member shows its sender's name line.
    static bool shouldShowNameWithMessage(const Ref<IMMessage>& message);
    bool shouldShowName() const { return shouldShowNameWithMessage(message); }

    void setCellInfo(const Ref<IMMessage>& message, const NSIndexPath& indexPath) override;
    Ref<IMMessage> getCellInfo() const override { return message; }
    virtual Ref<UIImage> bubbleImage() const;
    void layoutSubviews() override;

    // The row height rule shared by the bubble cells, measured on one prototype per message type.
    static CGFloat cellHeightWithInfo(const Ref<IMMessage>& message, const std::function<Ref<VXChatBaseCell>()>& create);
    // The factory entry of a bubble cell: made by its default constructor, measured by the rule above.
    template <class Cell> static VXChatCellClass bubbleCellClass(const char* identifier) {
        return {identifier, [] { return std::static_pointer_cast<UITableViewCell>(make<Cell>()); },
                [](const Ref<IMMessage>& message, const NSIndexPath&) {
                    return cellHeightWithInfo(message, [] { return std::static_pointer_cast<VXChatBaseCell>(make<Cell>()); });
                }};
    }

    void headViewPressed();
    virtual void bubbleViewPressed();
    void retryButtonPressed();
    virtual void bubbleViewLongPressed() {}

    // Cells with a copy menu take first responder and offer only "scopy:", which puts
    // copyText() on the general pasteboard.
    bool copyMenuEnabled = false;
    bool canBecomeFirstResponder() const override { return copyMenuEnabled; }
    bool canPerformAction(const std::string& action, const Ref<NSObject>& sender) const override;
    void scopy();

protected:
    void raise(const char* eventName);
    // The edit menu with the one item "复制" over the bubble, in the list's coordinates; not
    // again while it shows.
    void showCopyMenu();
    virtual std::optional<std::string> copyText() const { return std::nullopt; }
};
