#pragma once
// A popover menu of text items, one row each, shown at a frame in a view. A touch on an item
// closes the menu and reports the item's index; a touch outside the menu only closes it.

#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/views/UIView.h"

class PopoverMenuView : public UIView {
public:
    using Selection = std::function<void(const Ref<PopoverMenuView>&, long index)>;

    PopoverMenuView(CGRect frame, std::vector<std::string> items) : UIView(frame), items_(std::move(items)) {}
    void didInit() override;

    Selection didSelectItem;

    const std::vector<std::string>& items() const { return items_; }
    const std::vector<Ref<UIButton>>& itemButtons() const { return buttons_; }
    // Adds the menu, over a clear layer that catches the touches outside it, to the view.
    void showInView(const Ref<UIView>& view);
    void dismissMenu();
    bool isShown() const { return superview() != nullptr; }
    void layoutSubviews() override;

private:
    void itemTapped(const Ref<UIButton>& button);
    std::vector<std::string> items_;
    std::vector<Ref<UIButton>> buttons_;
    std::vector<Ref<UIView>> lines_;
    Ref<UIView> backdrop_;
};
