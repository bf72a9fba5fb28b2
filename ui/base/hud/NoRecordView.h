#pragma once
// The grey empty-list panel: a picture above a centred message of any length, and in one
// variant a footnote near the bottom; laid out once, by frames, when it is made.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class NoRecordView : public UIView {
public:
    static constexpr const char* kDefaultTipImage = "ic_emotion_faint_n.png";

    NoRecordView(CGRect frame, std::string tipImage, std::optional<std::string> message, Ref<NSAttributedString> attributStr,
                 std::optional<std::string> infoMessage, bool needTransform);

    // Each adds a new view as the given view's topmost subview; there is no check for an
    // earlier one. The forms with a tip image follow the view's height.
    static Ref<NoRecordView> showRecordViewAddedTo(const Ref<UIView>& view, const std::string& message);
    static Ref<NoRecordView> showRecordViewAddedTo(const Ref<UIView>& view, CGRect frame, const std::string& message);
    static Ref<NoRecordView> showRecordViewAddedTo(const Ref<UIView>& view, const std::string& tipImage,
                                                   const std::optional<std::string>& message,
                                                   const Ref<NSAttributedString>& attributStr);
    static Ref<NoRecordView> showRecordViewAddedTo(const Ref<UIView>& view, CGRect frame, const std::string& tipImage,
                                                   const std::optional<std::string>& message,
                                                   const Ref<NSAttributedString>& attributStr);
    static Ref<NoRecordView> showRecordViewAddedTo(const Ref<UIView>& view, const std::string& tipImage,
                                                   const std::optional<std::string>& message,
                                                   const Ref<NSAttributedString>& attributStr,
                                                   const std::optional<std::string>& infoMessage, bool needTransform);
    static void hideRecordViewForView(const Ref<UIView>& view);
    static std::vector<Ref<NoRecordView>> allHUDsForView(const Ref<UIView>& view);

    Ref<UILabel> textLabel;
    Ref<UILabel> infoLabel;  // only with an info message
    const Ref<UIImageView>& imageView() const { return imageView_; }
    void animationFinished(const Ref<NSObject>& sender) { (void)sender; }

    void didInit() override;

private:
    static Ref<NoRecordView> add(const Ref<UIView>& view, const Ref<NoRecordView>& record, bool followHeight);
    std::string tipImage_;
    std::optional<std::string> message_;
    Ref<NSAttributedString> attributStr_;
    std::optional<std::string> infoMessage_;
    Ref<UIImageView> imageView_;
};
