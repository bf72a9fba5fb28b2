#pragma once
// The card of one of my teachers in the cover flow: avatar, name, the quoted introduction, the
// server's line about the purchases, the main button ("发起约课" while hours are left, else
// "再次购买") and "查看详情". It books the only course with hours itself, asks its delegate for
// the course chooser when there are several, and opens the teacher's page to buy again.

#include "me/teachers/MyTeacherListModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/scrolling/VXCoverCell.h"

class SLCoverView;
class UIViewController;

class SLCoverViewDelegate {
public:
    virtual ~SLCoverViewDelegate() = default;
    virtual void presentTheChooseClassView(const Ref<SLCoverView>& card) = 0;
};

class SLCoverView : public VXCoverCell {
public:
    using VXCoverCell::VXCoverCell;
    void didInit() override;

    Ref<MyTeacherListModel> data;
    Json constListArray = Json::array();
    Weak<SLCoverViewDelegate> coverDelegate;
    Weak<UIViewController> myTeacherVC;
    Ref<AsynImageView> teacherPhotoAsyView;
    Ref<UIButton> teacherPhotoImageView;
    Ref<UILabel> teacherNameLabel, declarationLabel, lineLabel, residualHoursLabel;
    Ref<UIButton> initiateClassButton, checkDetailButton;

    // Nil changes nothing.
    void setData(const Ref<MyTeacherListModel>& entry);
    void setCoverDelegate(const Ref<SLCoverViewDelegate>& d) { coverDelegate = d; }
    void setMyTeacherVC(const Ref<UIViewController>& screen) { myTeacherVC = screen; }
    void layoutImageViewWithModel(const Ref<MyTeacherListModel>& entry);
    // The avatar address at its shown pixel size for a screen scale; none without an address.
    static std::optional<std::string> avatarAddress(const std::optional<std::string>& url, double scale);

    void initiateClass();
    void checkDetail();
    void pushToDetail();

private:
    void setUpView();
    void push(const Ref<UIViewController>& screen);
    CGRect avatarFrame() const;
};
