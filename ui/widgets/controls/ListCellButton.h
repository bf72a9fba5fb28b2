#pragma once
// A full-width list row button: a grey title, a grey arrow at the right end and a one-pixel
// hairline along the bottom.

#include <string>

#include "platform/uikit/controls/UIButton.h"

class ListCellButton : public UIButton {
public:
    // initWithFrame:withTitle: — the title is read once, during set-up.
    ListCellButton(CGRect frame, std::string title) : UIButton(frame), title_(std::move(title)) {}
    // initWithFrame: — no title.
    explicit ListCellButton(CGRect frame) : UIButton(frame) {}
    void didInit() override;

    Ref<UILabel> title2Label;
    Ref<UIImageView> arrowImageView;
    const Ref<UIView>& lineView() const { return line_; }

    void layoutSubviews() override;

private:
    std::string title_;
    Ref<UIView> line_;
};
