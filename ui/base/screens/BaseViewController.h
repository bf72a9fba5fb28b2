#pragma once
// The base of the client's screens: its own 64-pt bar drawn inside the view with one
// navigation item, a back button on every screen but the first of its stack, a save button,
// page statistics on every appearance, two first-appearance hooks, the login presentation
// and portrait-only orientation.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/events/UIGestureRecognizer.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UIViewController.h"

namespace ScreenArgs {
struct LoginFields;
}  // namespace ScreenArgs

class BaseViewController : public UIViewController, public UIGestureRecognizerDelegate {
public:
    BaseViewController();

    // The own bar: its height covers the 20-pt status bar area and a 44-pt bar.
    static constexpr CGFloat kNavBarHeight = 64;

    // --- state
    Ref<UINavigationBar> customNavBar;  // nil until viewDidLoad
    Ref<UILabel> titleLabel;            // made by the last setTitle with a text
    Ref<UIControl> rightBtn;
    const Ref<UIBarButtonItem>& editBtnItem() const { return editBtnItem_; }
    bool enableBackButton() const { return enableBackButton_; }
    bool enableSaveButton() const { return enableSaveButton_; }
    bool enableGesture = true;  // for subclasses; the base screen does not read it
    bool isNavBarToTop = true;
    bool isTranslucent() const { return translucent_; }
    Ref<UIImage> backButtonItemImage;  // change it before the view loads
    // Never run by the base screen; screens that close themselves run it after dismissal.
    std::function<void()> dismissBlock;

    // --- title and bar items (act on the custom navigation item; without one they change
    // nothing visible)
    // Only a label in the title view; the platform's own title is left alone.
    void setTitle(const std::string& title) override;
    // The stored text becomes nil; the shown title stays.
    void setTitle(std::nullopt_t);
    void setTitleColor(const Ref<UIColor>& color);
    void setCustomTitleView(const Ref<UIView>& view);
    void setEnableBackButton(bool enable);
    void setEnableSaveButton(bool enable);
    void setRightBtn(const Ref<UIControl>& control);
    Ref<UIBarButtonItem> addLeftBarButtonItem(const Ref<UIBarButtonItem>& item);
    Ref<UIBarButtonItem> addRightBarButtonItem(const Ref<UIBarButtonItem>& item);
    void addLeftBarButtonItems(const std::vector<Ref<UIBarButtonItem>>& items, bool animation);
    void addRightBarButtonItems(const std::vector<Ref<UIBarButtonItem>>& items);
    std::vector<Ref<UIBarButtonItem>> getLeftBarButtonItems() const;
    std::vector<Ref<UIBarButtonItem>> getRightBarButtonItems() const;
    void showNavgationLine();
    void hideNavgationLine();
    void setTranslucent(bool translucent);
    void setCustomNavBar(const Ref<UINavigationBar>& bar) { customNavBar = bar; }
    void enablePopGest(bool enable);

    // --- actions and services
    virtual void backAction(const Ref<NSObject>& sender);
    void closeAction(const Ref<NSObject>& sender);
    void canceTextEdit();
    // Presents the login screen in its own navigation controller; `handler` runs once the
    // user has logged in. `fields` say how the login screen opens (its mode, say).
    void loginAction(std::function<void()> handler);
    void loginAction(std::function<void()> handler, const ScreenArgs::LoginFields& fields);
    bool isConstainTagOfObject(const std::vector<Ref<UIView>>& objects, long tag) const;

    // The login screen lives above this library: the account module registers its maker
    // (kNewLoginViewController) under this name in the screen registry; the screen made must
    // run its dismissBlock after a login.
    static constexpr const char* kLoginScreenName = "NewLoginViewController";

    // --- hooks for subclasses
    virtual void setUpView() {}
    virtual void requestServer() {}
    virtual void handleDataToUpdateView() {}
    virtual void viewWillAppealedFistHangdle() {}
    virtual void viewDidAppealedFistHangdle() {}
    virtual void saveBtnAction(const Ref<NSObject>& sender) { (void)sender; }
    virtual void editBtnAction(const Ref<NSObject>& sender) { (void)sender; }
    virtual void customNavigationBar();
    virtual std::optional<std::string> sku() const { return std::nullopt; }
    virtual bool shouldReportPageStat() const { return true; }
    // Neither first-appearance hook runs after this.
    void enableNeedRefresh();
    void updateUIForTranslucent();

    // --- platform answers
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    bool shouldAutorotate() const override { return true; }
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override { return UIInterfaceOrientationMaskPortrait; }

protected:
    // The only item of the own bar (nil before viewDidLoad or without a navigation controller).
    const Ref<UINavigationItem>& customNavigationItem() const { return customNavItem_; }
    void setCustomNavigationItem(const Ref<UINavigationItem>& item) { customNavItem_ = item; }
    // Whether this is the first controller of its navigation stack (no controller: no).
    bool isFirstOfNavigationStack() const;

private:
    Ref<UINavigationItem> customNavItem_;
    Ref<UIBarButtonItem> backItem_;
    Ref<UIBarButtonItem> rightItem_;
    Ref<UIBarButtonItem> editBtnItem_;
    std::optional<std::string> titleText_;
    bool enableBackButton_ = false;
    bool enableSaveButton_ = false;
    bool translucent_ = false;
    bool willAppearFlag_ = false;
    bool didAppearFlag_ = false;
};
