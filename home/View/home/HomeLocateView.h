#pragma once
// A title with a down arrow to its right: the city button of the home search bar (mode 0) and
// the search-category switch of the search bars (mode 1: 老师 / 课程 / 机构).

#include "platform/uikit/controls/UIButton.h"

class HomeLocateView : public UIButton {
public:
    HomeLocateView(CGRect frame, unsigned long mode) : UIButton(frame), mode_(mode) {}
    explicit HomeLocateView(CGRect frame) : UIButton(frame) {}
    void didInit() override;

    const std::string& cityName() const { return cityName_; }
    void setCityName(const std::string& name);
    unsigned long searchCategory() const { return searchCategory_; }
    void setSearchCategory(unsigned long category);
    unsigned long mode() const { return mode_; }
    void switchViewMode(unsigned long mode, bool animated);
    static std::string getCategoryName(unsigned long category);
    CGSize sizeThatFits(CGSize size) override;
    void adjustBoundsAnimated(bool animated);
    void loadViewStyle(unsigned long mode, bool animated);

private:
    void showTitle(const std::string& title);
    std::string cityName_;
    unsigned long searchCategory_ = 0;
    unsigned long mode_ = 0;
};
