#pragma once
// What a controller shows in the navigation bar: title or title view, back item and the left
// and right items.

#include <string>
#include <vector>

#include "platform/uikit/bars/UIBarButtonItem.h"

class UINavigationItem : public NSObject {
public:
    explicit UINavigationItem(std::string title = "") : title(std::move(title)) {}

    std::string title;
    std::string prompt;
    Ref<UIView> titleView;
    Ref<UIBarButtonItem> backBarButtonItem;
    bool hidesBackButton = false;
    bool leftItemsSupplementBackButton = false;

    Ref<UIBarButtonItem> leftBarButtonItem() const { return left_.empty() ? nullptr : left_.front(); }
    Ref<UIBarButtonItem> rightBarButtonItem() const { return right_.empty() ? nullptr : right_.front(); }
    void setLeftBarButtonItem(const Ref<UIBarButtonItem>& item, bool animated = false);
    void setRightBarButtonItem(const Ref<UIBarButtonItem>& item, bool animated = false);
    const std::vector<Ref<UIBarButtonItem>>& leftBarButtonItems() const { return left_; }
    const std::vector<Ref<UIBarButtonItem>>& rightBarButtonItems() const { return right_; }
    void setLeftBarButtonItems(std::vector<Ref<UIBarButtonItem>> items, bool animated = false);
    void setRightBarButtonItems(std::vector<Ref<UIBarButtonItem>> items, bool animated = false);
    void setHidesBackButton(bool hides, bool animated = false);
    // These also refresh the bar showing this item at once; a field written directly shows
    // at the bar's next layout pass.
    void setTitle(const std::string& title);
    void setTitleView(const Ref<UIView>& view);
    void setBackBarButtonItem(const Ref<UIBarButtonItem>& item);
    void setLeftItemsSupplementBackButton(bool supplements);

private:
    friend class UINavigationBar;
    // Tells the bar this item is in (if any) that what it shows changed.
    void changed();
    std::vector<Ref<UIBarButtonItem>> left_, right_;
    Weak<UIView> bar_;
};
