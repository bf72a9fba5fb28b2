#pragma once
// A button on a navigation bar or toolbar: a title, an image, a system item or a custom view,
// with a target–action held weakly.

#include "platform/uikit/bars/UIBarItem.h"
#include "platform/uikit/controls/UITargetAction.h"

typedef enum {
    UIBarButtonItemStylePlain = 0,
    UIBarButtonItemStyleBordered = 1,
    UIBarButtonItemStyleDone = 2,
} UIBarButtonItemStyle;

typedef enum {
    UIBarButtonSystemItemDone = 0,
    UIBarButtonSystemItemCancel = 1,
    UIBarButtonSystemItemEdit = 2,
    UIBarButtonSystemItemSave = 3,
    UIBarButtonSystemItemAdd = 4,
    UIBarButtonSystemItemFlexibleSpace = 5,
    UIBarButtonSystemItemFixedSpace = 6,
    UIBarButtonSystemItemCompose = 7,
    UIBarButtonSystemItemReply = 8,
    UIBarButtonSystemItemAction = 9,
    UIBarButtonSystemItemOrganize = 10,
    UIBarButtonSystemItemBookmarks = 11,
    UIBarButtonSystemItemSearch = 12,
    UIBarButtonSystemItemRefresh = 13,
    UIBarButtonSystemItemStop = 14,
    UIBarButtonSystemItemCamera = 15,
    UIBarButtonSystemItemTrash = 16,
    UIBarButtonSystemItemPlay = 17,
    UIBarButtonSystemItemPause = 18,
    UIBarButtonSystemItemRewind = 19,
    UIBarButtonSystemItemFastForward = 20,
} UIBarButtonSystemItem;

class UIBarButtonItem : public UIBarItem {
public:
    UIBarButtonItem() = default;
    // initWithTitle:style:target:action:
    template <class T, class A>
    UIBarButtonItem(const std::string& title, UIBarButtonItemStyle style, const Ref<T>& target, A action) : style(style) {
        this->title = title;
        if (target) this->action = UITargetAction::make(target, action);
    }
    // initWithImage:style:target:action:
    template <class T, class A>
    UIBarButtonItem(const Ref<UIImage>& image, UIBarButtonItemStyle style, const Ref<T>& target, A action) : style(style) {
        this->image = image;
        if (target) this->action = UITargetAction::make(target, action);
    }
    // initWithBarButtonSystemItem:target:action:
    template <class T, class A> UIBarButtonItem(UIBarButtonSystemItem item, const Ref<T>& target, A action)
        : systemItem(item),
          isSystemItem(true) {
        if (target) this->action = UITargetAction::make(target, action);
    }
    explicit UIBarButtonItem(UIBarButtonSystemItem item) : systemItem(item), isSystemItem(true) {}
    // initWithCustomView:
    explicit UIBarButtonItem(const Ref<UIView>& view) : customView(view) {}
    UIBarButtonItem(const std::string& title, UIBarButtonItemStyle style) : style(style) { this->title = title; }

    UIBarButtonItemStyle style = UIBarButtonItemStylePlain;
    UIBarButtonSystemItem systemItem = UIBarButtonSystemItemDone;
    bool isSystemItem = false;
    Ref<UIView> customView;
    Ref<UIColor> tintColor;
    CGFloat width = 0;
    std::optional<UITargetAction> action;

    // The view the platform shows the item in: its custom view, else the button a bar made for
    // it while the bar shows it (nil otherwise).
    Ref<UIView> view() const { return customView ? customView : shownView.lock(); }
    // Set by the bar that makes a button for the item.
    Weak<UIView> shownView;

    // What a tap on the item does: the custom view's control actions or the item's action.
    void press();
    // The word a bar shows for a system item with no title ("" for a picture or a space).
    static const char* systemItemTitle(UIBarButtonSystemItem item);

    // [UIBarButtonItem appearance]: title attributes set here apply to every item lacking its own.
    static Ref<UIBarButtonItem> appearance() { return Singletons::shared<UIBarButtonItem>(); }

protected:
    const UIBarItem* appearanceProxy() const override {
        return Singletons::exists<UIBarButtonItem>() ? appearance().get() : nullptr;
    }
};
