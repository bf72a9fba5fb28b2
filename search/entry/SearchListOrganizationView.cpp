/*
 * Fills and lays out a tappable card from either a JSON dictionary or an organization model. Both
 * setters copy their source into the same plain fields, and showValues then pushes those into the
 * labels, forces a layout and only afterwards requests the pictures, because the avatar's pixel
 * size comes from its laid-out frame. A tap passes the stored targetURL to the delegate, so it
 * follows whichever setter ran last.
 */
#include "search/entry/SearchListOrganizationView.h"

#include <fmt/format.h>

#include "app/Base/Model/OrganizationModel.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace {

// Splits 0xRRGGBB into channels between 0 and 1, fully opaque: 0x9c9c9c gives 156/255, about 0.61,
// for each.
Ref<UIColor> hex(unsigned rgb) {
    return UIColor::colorWithRed(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1);
}

Ref<UILabel> label(double size, unsigned rgb) {
    auto l = make<UILabel>();
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = hex(rgb);
    return l;
}

// Only web pictures are fetched; the suffix asks the image service for the on-screen pixels.
void loadPicture(const Ref<AsynImageView>& view, const std::string& url, const char* format, CGSize points) {
    // rfind from position 0 can only match at the start, so this is a prefix test; an empty url
    // leaves here without touching the view.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return;
    double scale = UIScreen::mainScreen()->scale();
    // fmt::runtime moves the format check from build to call, so format must take the url, then
    // width and height. On a 2x screen a 17-point badge asks for 34 by 34 pixels.
    std::string sized =
        fmt::format(fmt::runtime(format), url, static_cast<int>(points.width * scale), static_cast<int>(points.height * scale));
    if (auto address = NSURL::URLWithString(sized)) view->setImageWithURL(address);
}

}  // namespace

void SearchListOrganizationView::didInit() {
    UIView::didInit();
    panel = make<UIView>();
    panel->setBackgroundColor(UIColor::whiteColor());
    panel->layer()->borderWidth = 0.5;
    panel->layer()->borderColor = hex(0xe5e5e5);
    panel->layer()->cornerRadius = 2;
    panel->setClipsToBounds(true);
    addSubview(panel);
    avatarView = make<AsynImageView>();
    vipView = make<AsynImageView>();
    titleLabel = label(15, 0x333333);
    sloganLabel = label(13, 0x9c9c9c);
    detailLabel = label(13, 0x9c9c9c);
    arrowView = make<UIImageView>(UIImage::imageNamed("ic_arrow_gary_small.png"));
    for (auto& v : std::vector<Ref<UIView>>{avatarView, titleLabel, vipView, sloganLabel, detailLabel, arrowView})
        panel->addSubview(v);
    // The recognizer sits on the panel, so the 10-point margin at the top and sides does not
    // react.
    panel->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<SearchListOrganizationView>(), &SearchListOrganizationView::tapped));
}

void SearchListOrganizationView::setOrganizationInfo(const Json& info) {
    info_ = info;
    type = jsonLong(info, "type");
    avatarURL = jsonText(info, "avatar");
    title = jsonText(info, "title");
    slogan = jsonText(info, "slogan");
    vipURL = jsonText(info, "vip_url");
    if (type == 4) {
        detail = jsonText(info, "org_count_info");
        targetURL = jsonText(info, "org_url");
        teacherNumber.clear();
    } else {
        detail = jsonText(info, "tag");
        targetURL = jsonText(info, "url");
        teacherNumber = jsonText(info, "number");
    }
    // The two sources exclude each other: this setter drops the model, the other one empties
    // info_.
    organizationModel_ = nullptr;
    showValues();
}

void SearchListOrganizationView::setOrganizationInfo(const Ref<OrganizationModel>& model) {
    if (!model) return;
    organizationModel_ = model;
    info_ = Json();
    type = 4;
    avatarURL = model->avatar_url.value_or("");
    title = model->name.value_or("");
    slogan = model->organization_description.value_or("");
    detail = model->tips.value_or("");
    targetURL = model->url.value_or("");
    teacherNumber.clear();
    showValues();
}

void SearchListOrganizationView::showValues() {
    titleLabel->setText(title);
    sloganLabel->setText(slogan);
    detailLabel->setText(detail);
    vipView->setHidden(vipURL.empty());
    // layoutIfNeeded does nothing unless a layout is pending, hence the mark first. Both must
    // precede loadPicture, which would otherwise read an outdated or zero avatar size.
    setNeedsLayout();
    layoutIfNeeded();
    loadPicture(avatarView, avatarURL, "{}@1e_{}w_{}h_1c_0i_1o_90Q_1x.png", avatarView->frame().size);
    if (!vipURL.empty()) loadPicture(vipView, vipURL, "{}@0e_{}w_{}h_1c_0i_1o_90Q_1x.png", CGSizeMake(17, 17));
}

void SearchListOrganizationView::layoutSubviews() {
    UIView::layoutSubviews();
    CGRect b = bounds();
    panel->setFrame(CGRectMake(10, 10, b.size.width - 20, b.size.height - 10));
    CGSize p = panel->frame().size;
    // In a 320 by 90 view the panel is 300 by 80, so side is 60, x is 80 and width is 300 - 70 -
    // 40 = 190, which leaves 30 points on the right for the arrow.
    double side = p.height - 20;
    avatarView->setFrame(CGRectMake(10, 10, side, side));
    double x = 10 + side + 10;
    double width = p.width - (10 + side) - 40;
    // The title takes only the width its text needs, so the badge can follow its end.
    double textWidth = std::min(width, titleLabel->sizeThatFits(CGSizeMake(width, 16)).width);
    titleLabel->setFrame(CGRectMake(x, 8, textWidth, 16));
    vipView->setFrame(CGRectMake(x + textWidth + 5, 7, 17, 17));
    sloganLabel->setFrame(CGRectMake(x, 8 + 16 + 4, width, 14));
    detailLabel->setFrame(CGRectMake(x, 8 + 16 + 4 + 14 + 4, width, 16));
    CGSize arrow = arrowView->image() ? arrowView->image()->size() : CGSizeMake(6, 10);
    arrowView->setFrame(CGRectMake(p.width - 10 - arrow.width, (p.height - arrow.height) / 2, arrow.width, arrow.height));
}

void SearchListOrganizationView::tapped() {
    if (auto d = delegate.lock()) d->didSelectOrganizationAction_withUrl(self<SearchListOrganizationView>(), targetURL);
}
