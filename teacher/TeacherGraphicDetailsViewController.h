#pragma once
// "图文详情": the teacher's illustrated introduction, a server page under a slim teacher header
// (avatar, name, sex mark, slogan). The web view slides up under the header towards the
// navigation bar as the reader scrolls, and back when pulled at the top.

#include "platform/uikit/scrolling/UIScrollView.h"
#include "routing/BaseWebViewController.h"

class AsynImageView;
class TeacherBaseModel;
class UIImageView;

class TeacherGraphicDetailsViewController : public BaseWebViewController, public UIScrollViewDelegate {
public:
    // The navigation bar's bottom and the header's bottom.
    static constexpr double kNavBottom = 64, kHeaderBottom = 64 + 55;

    void setTeacherBaseInfo(const Ref<TeacherBaseModel>& info) { teacherBaseInfo = info; }
    Ref<TeacherBaseModel> teacherBaseInfo;
    Ref<UIView> headerView;
    Ref<AsynImageView> iconImageView;
    Ref<UILabel> namelabel, infoLabel;
    Ref<UIImageView> sexImageview;

    void viewDidLoad() override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;

protected:
    void setUpView() override;

private:
    void buildHeader();
};
