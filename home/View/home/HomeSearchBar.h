#pragma once
// The bar in the home page's orange navigation bar: the city button, a search field that never
// takes the keyboard (a tap opens the search entry), a scan button inside the field and the
// message button. It lays its parts out and hands every tap to its delegate.

#include "chat/VXChatButton.h"
#include "home/View/home/HomeLocateView.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/editing/UITextField.h"

class HomeSearchBar;

class HomeSearchBarDelegate {
public:
    virtual ~HomeSearchBarDelegate() = default;
    virtual void homeSearchBarShouldBeginEditing(const Ref<HomeSearchBar>& bar) = 0;
    virtual void homeSearchBarScanButtonClicked(const Ref<HomeSearchBar>& bar) = 0;
    virtual void homeSearchBarChatButtonClicked(const Ref<HomeSearchBar>& bar) = 0;
    virtual void homeSearchBarLocateButtonClicked(const Ref<HomeSearchBar>& bar) = 0;
};

class HomeSearchBar : public UIView, public UITextFieldDelegate {
public:
    using UIView::UIView;
    void didInit() override;

    Weak<HomeSearchBarDelegate> delegate;
    const std::string& placeHolder() const { return placeHolder_; }
    void setPlaceHolder(const std::optional<std::string>& placeHolder);
    void setLocateCity(const std::string& city);
    Ref<HomeLocateView> locateView;
    Ref<UIView> contentView;
    Ref<UITextField> textField;
    Ref<UIImageView> searchIconView;
    Ref<UIButton> scanBtn;
    Ref<VXChatButton> chatBtn;

    void layoutSubviews() override;
    bool textFieldShouldBeginEditing(const Ref<UITextField>& textField) override;

private:
    void scanTapped();
    void chatTapped();
    void locateTapped();
    std::string placeHolder_;
};
