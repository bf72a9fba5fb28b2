/*
 * Ties creation, lookup and removal of the empty state to its host, through static functions that
 * need no stored pointer. The instance only carries its arguments from the constructor to didInit,
 * and the action until a tap.
 */
#pragma once
// The empty state of the question list: a white view over a host with a picture, a message
// and, when a title is given, one rounded button running the caller's action.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/views/UIView.h"

class NoQuestionRecordView : public UIView {
public:
    NoQuestionRecordView(CGRect frame, const std::string& tipImage, const std::optional<std::string>& message,
                         const Ref<NSAttributedString>& attributStr, const std::optional<std::string>& buttonTitle,
                         const Ref<UIColor>& color, std::function<void()> action);
    // Builds the subviews once, from the bounds and arguments of that time.
    void didInit() override;

    // Lives as long as the view, so it should hold the host's owner weakly.
    std::function<void()> responseblock;

    // The short form: default picture, plain message, no button.
    static Ref<NoQuestionRecordView> showRecordViewAddedTo(const Ref<UIView>& host, const std::string& message);
    static Ref<NoQuestionRecordView> showRecordViewAddedTo(const Ref<UIView>& host, const std::string& tipImage,
                                                           const std::optional<std::string>& message,
                                                           const Ref<NSAttributedString>& attributStr);
    // Returns null without a host; no title means no button.
    static Ref<NoQuestionRecordView> showRecordViewAddedTo(const Ref<UIView>& host, const std::string& tipImage,
                                                           const std::optional<std::string>& message,
                                                           const Ref<NSAttributedString>& attributStr,
                                                           const std::optional<std::string>& buttonTitle,
                                                           const Ref<UIColor>& color, std::function<void()> action);
    // Removes all such views directly under the host, not just the latest.
    static void hideRecordViewForView(const Ref<UIView>& host);
    static std::vector<Ref<NoQuestionRecordView>> allHUDsForView(const Ref<UIView>& host);

    // The picture's and the button's device factors.
    static double pictureFactor();
    static double buttonFactor();

    void turnAskView();

private:
    std::string tipImage_;
    // Read only in didInit; later changes would not show.
    std::optional<std::string> message_, buttonTitle_;
    Ref<NSAttributedString> attributStr_;
    Ref<UIColor> color_;
};
