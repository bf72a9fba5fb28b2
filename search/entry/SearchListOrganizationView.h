#pragma once
// The direct-hit card above the search suggestions: picture, title, VIP badge, slogan and a
// detail line; a tap hands the card's link to the delegate.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/AsynImageView.h"

class OrganizationModel;
class SearchListOrganizationView;

class SearchListOrganizationViewDelegate {
public:
    virtual ~SearchListOrganizationViewDelegate() = default;
    virtual void didSelectOrganizationAction_withUrl(const Ref<SearchListOrganizationView>& view, const std::string& url) {
        (void)view, (void)url;
    }
};

class SearchListOrganizationView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    // The suggestion reply's "direct" dictionary: type 4 is an institution ("org_count_info",
    // "org_url"), any other type shows "tag" and opens "url".
    void setOrganizationInfo(const Json& info);
    // An institution's model: its avatar, name, description, tips and page; the VIP icon stays.
    void setOrganizationInfo(const Ref<OrganizationModel>& model);
    const Json& organizationInfo() const { return info_; }
    const Ref<OrganizationModel>& organizationModel() const { return organizationModel_; }
    void setDelegate(const Weak<SearchListOrganizationViewDelegate>& d) { delegate = d; }
    Weak<SearchListOrganizationViewDelegate> delegate;

    long type = 0;
    std::string avatarURL, title, slogan, vipURL, detail, teacherNumber, targetURL;

    Ref<UIView> panel;
    Ref<AsynImageView> avatarView, vipView;
    Ref<UILabel> titleLabel, sloganLabel, detailLabel;
    Ref<UIImageView> arrowView;

    void layoutSubviews() override;
    void tapped();

private:
    void showValues();
    Json info_;
    Ref<OrganizationModel> organizationModel_;
};
