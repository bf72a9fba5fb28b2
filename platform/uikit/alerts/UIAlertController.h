#pragma once
// The newer alert and action sheet: a controller presented like any other, with actions
// (default, cancel, destructive) and, for alerts, text fields. Presented, its view lies over
// the presenter's (which stays shown) and draws the alert or sheet as the system does; a touch
// on a button dismisses it and then runs the action's handler.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/controllers/UIViewController.h"

class UITextField;
class UIColor;
class UIAlertAction;

typedef enum {
    UIAlertControllerStyleActionSheet = 0,
    UIAlertControllerStyleAlert = 1,
} UIAlertControllerStyle;

typedef enum {
    UIAlertActionStyleDefault = 0,
    UIAlertActionStyleCancel = 1,
    UIAlertActionStyleDestructive = 2,
} UIAlertActionStyle;

class UIAlertAction : public NSObject {
public:
    using Handler = std::function<void(const Ref<UIAlertAction>&)>;
    UIAlertAction(std::string title, UIAlertActionStyle style, Handler handler)
        : title(std::move(title)),
          style(style),
          handler(std::move(handler)) {}
    static Ref<UIAlertAction> actionWithTitle(const std::string& title, UIAlertActionStyle style, Handler handler) {
        return make<UIAlertAction>(title, style, std::move(handler));
    }
    std::string title;
    UIAlertActionStyle style;
    Handler handler;
    bool enabled = true;
    // The title's colour in place of its style's (the action's "titleTextColor" value); nil keeps the style's.
    Ref<UIColor> titleTextColor;
};

class UIAlertController : public UIViewController {
public:
    UIAlertController(std::optional<std::string> title, std::optional<std::string> message, UIAlertControllerStyle style)
        : alertTitle(std::move(title)),
          message(std::move(message)),
          preferredStyle(style) {
        modalPresentationStyle = UIModalPresentationCustom;
    }
    static Ref<UIAlertController> alertControllerWithTitle(const std::optional<std::string>& title,
                                                           const std::optional<std::string>& message,
                                                           UIAlertControllerStyle style) {
        return make<UIAlertController>(title, message, style);
    }

    std::optional<std::string> alertTitle;
    std::optional<std::string> message;
    UIAlertControllerStyle preferredStyle;
    Ref<UIAlertAction> preferredAction;

    // A second cancel action is refused, as the platform allows only one.
    void addAction(const Ref<UIAlertAction>& action);
    const std::vector<Ref<UIAlertAction>>& actions() const { return actions_; }
    // Alerts only.
    void addTextFieldWithConfigurationHandler(std::function<void(const Ref<UITextField>&)> configure);
    const std::vector<Ref<UITextField>>& textFields() const { return textFields_; }

    void setTitle(const std::string& title) override;
    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    // Dismisses, then runs the action's handler (a disabled action does nothing).
    void pressAction(const Ref<UIAlertAction>& action);
    std::vector<Ref<UIAlertAction>> actions_;
    std::vector<Ref<UITextField>> textFields_;
};
