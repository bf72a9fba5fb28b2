#pragma once
// The fixture of the selection-control tests: a shown window whose root view hosts the
// control under test, and a counter of the value-changed events a control sends.
#include <gtest/gtest.h>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

class ControlsTest : public UIKitTest {
public:
    // A tap for the cases of a table.
    void tapView(const Ref<UIView>& view) { tap(view); }

protected:
    // Adds the view to a shown window's root view and lays the window out.
    template <class V> Ref<V> host(const Ref<V>& view) {
        if (!root_) {
            root_ = make<UIViewController>();
            showWindow(root_);
        }
        root_->view()->addSubview(view);
        layout();
        return view;
    }

    // Counts the value-changed events of a control from now on.
    struct EventCounter {
        int count = 0;
    };
    std::shared_ptr<EventCounter> countValueChanged(const Ref<UIControl>& control) {
        auto counter = std::make_shared<EventCounter>();
        control->addBlock([counter](NSObject*) { ++counter->count; }, UIControlEventValueChanged);
        return counter;
    }

private:
    Ref<UIViewController> root_;
};
