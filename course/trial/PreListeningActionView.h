#pragma once
// The sheet of the trial booking: the course name, a hint, the user's mobile number (read
// only), a 50-character message field and the booking button.

#include <functional>
#include <optional>
#include <string>

#include "platform/uikit/views/UIView.h"

class UIButton;
class UILabel;
class UIPlaceHolderTextView;
class UITextField;

class PreListeningActionView : public UIView {
public:
    static constexpr unsigned long kWordsLimit = 50;

    PreListeningActionView(CGRect frame, bool mode, std::string title);
    void didInit() override;

    bool mode = false;
    std::string title;
    std::optional<std::string> actionBtnTitle;
    std::function<void(const std::string& words)> actionBlock;
    std::function<void()> tapBlock;
    bool isEditing() const;

    Ref<UIView> headView, firstCellView, secondCellView, thirdCellView;
    Ref<UILabel> titleLabel, desLabel;
    Ref<UIButton> siginBtn, actionBtn;
    Ref<UITextField> numTextField;
    Ref<UIPlaceHolderTextView> textView;

    void loadData();
    void layoutSubviews() override;
    void actionBtnAction(const Ref<NSObject>& sender);

private:
    void headTapped(const Ref<NSObject>& sender);
};
