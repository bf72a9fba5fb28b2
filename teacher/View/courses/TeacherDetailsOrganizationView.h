/*
 * Declares a view bound to one OrganizationModel and the delegate through which it passes on a
 * tap.
 */
#pragma once
// The teacher's institution: logo, name and tips with an arrow; a tap anywhere reports its
// page.

#include <optional>
#include <string>

#include "app/Base/Model/OrganizationModel.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/AsynImageView.h"

class TeacherDetailsOrganizationView;

class TeacherDetailsOrganizationViewDelegate {
public:
    virtual ~TeacherDetailsOrganizationViewDelegate() = default;
    // The empty body makes handling optional; an implementation must expect a url of none.
    virtual void didSelectOrganizationAction_withUrl(const Ref<TeacherDetailsOrganizationView>& view,
                                                     const std::optional<std::string>& url) {
        (void)view, (void)url;
    }
};

class TeacherDetailsOrganizationView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    Ref<UIView> contentView;
    Ref<OrganizationModel> organizationInfo;
    // Held weakly, so the view does not keep its delegate alive; someone else has to own it.
    Weak<TeacherDetailsOrganizationViewDelegate> delegate;
    Ref<AsynImageView> logoView;
    Ref<UILabel> nameLabel, tipsLabel;

    void setOrganizationInfo(const Ref<OrganizationModel>& info);
    void tapped();
};
