#pragma once
// The certification row: "认证：" and up to three certification marks, with a disclosure arrow.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class CertificationView;

class TeacherDetailIdCertificationTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    Ref<UILabel> titleLabel;
    Ref<UIView> lineView;
    void setCerts(const Json& certs);
    const Json& certs() const { return certs_; }
    const std::vector<Ref<CertificationView>>& marks() const { return marks_; }
    void layoutSubviews() override;

private:
    Json certs_;
    std::vector<Ref<CertificationView>> marks_;
};
