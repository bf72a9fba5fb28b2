#pragma once
// Twelve subject buttons in three rows of four, separated by hairlines; a new set can come in
// with a staggered fade-and-slide; a tap reports the button's position.

#include <functional>
#include <vector>

#include "home/Model/InterestSubjectModel.h"
#include "platform/uikit/controls/UIButton.h"

class HomeInterestSubjectItem : public NSObject {
public:
    Ref<InterestSubjectModel> subjectModel;
    std::function<void()> clickBlock;
};

class HomeInterestSubjectViewDelegate {
public:
    virtual ~HomeInterestSubjectViewDelegate() = default;
    virtual void homeInterestSubjectViewDidSelectAtIndex(unsigned long index) = 0;
};

class HomeInterestSubjectView : public UIView {
public:
    static constexpr long kSlots = 12;
    static constexpr long kTagBase = 100;
    using UIView::UIView;

    static CGFloat heightForView() { return 120; }
    const std::vector<Ref<HomeInterestSubjectItem>>& items() const { return items_; }
    void setItems(const std::vector<Ref<HomeInterestSubjectItem>>& items) { setItems(items, false); }
    // Slots past the end of a shorter set show an empty button that reports nothing.
    void setItems(const std::vector<Ref<HomeInterestSubjectItem>>& items, bool aniamted);
    const std::vector<Ref<UIButton>>& btns();
    Ref<UIButton> btnAtIndex(unsigned long index) { return btns().at(index); }
    unsigned long animateCount = 0;
    bool isAnimating() const { return animateCount != 0; }
    Weak<HomeInterestSubjectViewDelegate> delegate;
    Ref<UIView> verticalLine1, verticalLine2, verticalLine3;
    void layoutSubviews() override;

private:
    void buttonTapped(const Ref<UIButton>& button);
    std::string titleAt(size_t k) const;
    std::vector<Ref<HomeInterestSubjectItem>> items_;
    bool hasItems_ = false;
    std::vector<Ref<UIButton>> btns_;
};
