#pragma once
// The paging bar over the search results' map: "上一页", a title, "下一页". Both buttons start
// disabled; the result screen enables them per page.

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"

class SearchMapToolBar;

class SearchMapToolBarDelegate {
public:
    virtual ~SearchMapToolBarDelegate() = default;
    virtual void searchMapToolBarDidClickPreBtn(const Ref<SearchMapToolBar>& bar) { (void)bar; }
    virtual void searchMapToolBarDidClickNextBtn(const Ref<SearchMapToolBar>& bar) { (void)bar; }
};

class SearchMapToolBar : public UIView {
public:
    explicit SearchMapToolBar(CGRect frame);
    void didInit() override;

    Weak<SearchMapToolBarDelegate> delegate;
    Ref<UIButton> preBtn, nextBtn;
    Ref<UILabel> titleView;
    Ref<UIView> leftLine, rightLine;
    Ref<UIView> topLine;  // keeps the width the bar was built with

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    void layoutSubviews() override;

private:
    void preTapped() {
        if (auto d = delegate.lock()) d->searchMapToolBarDidClickPreBtn(self<SearchMapToolBar>());
    }
    void nextTapped() {
        if (auto d = delegate.lock()) d->searchMapToolBarDidClickNextBtn(self<SearchMapToolBar>());
    }
    std::string title_;
};
