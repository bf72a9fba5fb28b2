#pragma once
// The bar of the search entry and the search screen: a white box with the category switch
// (老师 / 课程 / 机构, opening a drop list), a divider and the text field, and beside the box the
// message button or, while editing, "取消". Every edit the user makes, the return key, the
// category pick and the button taps go to the delegate; text set from code is not reported.

#include <string>

#include "chat/VXChatButton.h"
#include "home/View/home/HomeLocateView.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/editing/UITextField.h"
#include "ui/base/popups/ShowDataListStyleView.h"

class SearchBar;

class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;
    virtual bool searchBarShouldBeginEditing(const Ref<SearchBar>& bar) {
        (void)bar;
        return true;
    }
    virtual void searchBarTextDidBeginEditing(const Ref<SearchBar>& bar) { (void)bar; }
    virtual bool searchBarShouldEndEditing(const Ref<SearchBar>& bar) {
        (void)bar;
        return true;
    }
    virtual void searchBarTextDidEndEditing(const Ref<SearchBar>& bar) { (void)bar; }
    virtual bool searchBar_shouldChangeTextInRange_replacementText(const Ref<SearchBar>& bar, NSRange range,
                                                                   const std::string& text) {
        (void)bar, (void)range, (void)text;
        return true;
    }
    virtual void searchBar_textDidChange(const Ref<SearchBar>& bar, const std::string& text) { (void)bar, (void)text; }
    // The answer to the return key; without an override the key is refused.
    virtual bool searchBarSearchButtonClicked(const Ref<SearchBar>& bar) {
        (void)bar;
        return false;
    }
    virtual void searchBarCancelButtonClicked(const Ref<SearchBar>& bar) { (void)bar; }
    virtual void searchBarChatButtonClicked(const Ref<SearchBar>& bar) { (void)bar; }
    virtual void searchBarScanButtonClicked(const Ref<SearchBar>& bar) { (void)bar; }
    virtual void searchBarLocateButtonClicked(const Ref<SearchBar>& bar) { (void)bar; }
    virtual void searchBar_selectedScopeDidChange(const Ref<SearchBar>& bar, long scope) { (void)bar, (void)scope; }
};

class SearchBar : public UIView, public UITextFieldDelegate, public ShowDataListStyleViewDelegate {
public:
    explicit SearchBar(CGRect frame, UIEdgeInsets edgeInsets = UIEdgeInsetsZero)
        : UIView(frame),
          edgeInsets(edgeInsets),
          originRect(frame) {}
    void didInit() override;

    Ref<UITextField> textField;
    std::string text() const { return textField->text(); }
    // Not reported to the delegate.
    void setText(const std::string& text) { textField->setText(text); }
    unsigned long searchStyle = 0;
    unsigned long categoryStyle = 0;
    void setSearchStyle(unsigned long style);
    Weak<SearchBarDelegate> delegate;

    Ref<HomeLocateView> locateView;
    Ref<ShowDataListStyleView> listView;
    Ref<UIView> contentView;
    Ref<UIView> verticalLine;
    Ref<UIImageView> searchIconView;
    Ref<VXChatButton> chatBtn;
    Ref<UIButton> clearButton;
    double animationTime = 0.25;
    double clearBtnWidth = 44;
    UIEdgeInsets edgeInsets;
    CGRect originRect;
    bool frameAnimated = false;

    // Placeholder text and colour; the colour is kept for the start of editing to redraw.
    void setPlaceholder(const std::string& text, const Ref<UIColor>& color);
    // How the search screens dress the bar: the stored search-box text (else "搜索学科或老师名字") in
    // the given colour, text #333333 in system font 14, subviews not clipped.
    void setUpForSearchScreen(const Ref<UIColor>& placeholderColor);
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void setShowsCancelButton(bool show, bool animated);
    void showSearchCategory() { categoryOpensList_ = true; }
    void hideSearchCategory() { categoryOpensList_ = false; }
    void setLocateCity(const std::string& city);

    void layoutSubviews() override;

    // The actions behind the bar's controls.
    void selectSearchCategory();
    void clearBtnAction();
    void chatBtnAction();
    void scanBtnPressed();

    bool textFieldShouldBeginEditing(const Ref<UITextField>& field) override;
    void textFieldDidBeginEditing(const Ref<UITextField>& field) override;
    bool textFieldShouldEndEditing(const Ref<UITextField>& field) override;
    void textFieldDidEndEditing(const Ref<UITextField>& field) override;
    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;
    bool textFieldShouldReturn(const Ref<UITextField>& field) override;
    void selected_AtIndexPath(const Ref<ShowDataListStyleView>& view, const NSIndexPath& indexPath) override;

private:
    void textEdited();
    void applyFrame(CGRect frame);
    bool hasInsets() const { return !(edgeInsets == UIEdgeInsetsZero); }
    bool categoryOpensList_ = true;
    std::string placeholderText_ = "搜索";
};
