#pragma once
// One order on a teacher's page: the date and status, the course and lesson way, the three hour
// counts (left out for an order waiting for payment), and a bar with "查看订单详情" and the one
// action the order's status allows. Every tap goes to the delegate; each layout pass fills the
// row again from its order, so nothing of a reused row's earlier order stays.

#include <string>

#include "me/teachers/MyTeacherDetailModel.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class MyTeacherDetailCell;

class myTeacherOrderDelegate {
public:
    virtual ~myTeacherOrderDelegate() = default;
    virtual void myTeacherDetailOrderCell(const Ref<MyTeacherDetailCell>& cell) = 0;
    virtual void myTeacherOrderCell_selectedData(const Ref<MyTeacherDetailCell>& cell, const Ref<MyTeacherDetailModel>& data) = 0;
};

class MyTeacherDetailCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    Ref<MyTeacherDetailModel> data;
    Weak<myTeacherOrderDelegate> delegate;
    Ref<UIView> mainBgView;
    Ref<UILabel> dateLabel, statusLabel, courseNameLabel, courseName, courseWayLabel, courseWay;
    Ref<UILabel> totalTimeLabel, totalTime, hasTimeLabel, hasTime, useTimeLabel, useTime;
    Ref<UIView> lineOne, lineTwo, lineThree, line1, line2;
    Ref<UIButton> detailBtn, otherBtn;

    void setUpView() override;
    void setData(const Ref<MyTeacherDetailModel>& model);
    void setDelegate(const Weak<myTeacherOrderDelegate>& d) { delegate = d; }
    void layoutSubviews() override;
    void loadData();
    Ref<UIView> viewOne();
    Ref<UIView> viewTwo();
    Ref<UIView> viewThree();
    Ref<UIView> viewFour();

    static Ref<NSAttributedString> getAttributeStringWithStr(const std::string& hours, const Ref<UIColor>& color);
    static std::string getOrderState(const std::optional<std::string>& status);
    static double cellHeight(const Ref<MyTeacherDetailModel>& model);
    static double getViewTwoHeight(const Ref<MyTeacherDetailModel>& model);

    void detailBtnClicked();
    void otherBtnAction();
    void startClass();
    void payFor();
    void judgeClass();

private:
    double cardWidth() const;
    void placeSections();
    void sendAction();
    Ref<UIView> viewOne_, viewTwo_, viewThree_, viewFour_;
};
