#include "teacher/TeacherGraphicDetailsViewController.h"

#include <algorithm>

#include "app/Base/Model/TeacherBaseModel.h"
#include "app/Base/NSString+utils.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/webkit/UIWebView.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;
using namespace TeacherDetailViewKit;

void TeacherGraphicDetailsViewController::viewDidLoad() {
    BaseWebViewController::viewDidLoad();
    setTitle("图文详情");
}

void TeacherGraphicDetailsViewController::setUpView() {
    setHideBackgroundTitle(true);
    BaseWebViewController::setUpView();
    view()->setBackgroundColor(UIColor::whiteColor());
    CGRect b = view()->bounds();
    webView->setFrame({0, kHeaderBottom, b.size.width, b.size.height - kNavBottom});
    webView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    webView->scalesPageToFit = true;
    webView->setBackgroundColor(UIColor::whiteColor());
    auto scroll = webView->scrollView();
    scroll->showsVerticalScrollIndicator = false;
    scroll->showsHorizontalScrollIndicator = false;
    scroll->setDelegate(std::dynamic_pointer_cast<UIScrollViewDelegate>(self<TeacherGraphicDetailsViewController>()));
    buildHeader();
}

void TeacherGraphicDetailsViewController::buildHeader() {
    double w = view()->bounds().size.width;
    headerView = make<UIView>(CGRect{0, kNavBottom, w, 55});
    headerView->setBackgroundColor(UIColor::clearColor());
    auto backdrop = make<UIView>(headerView->bounds());
    backdrop->setBackgroundColor(UIColor::whiteColor());
    backdrop->setAlpha(0.95);
    headerView->addSubview(backdrop);
    const auto& t = teacherBaseInfo;
    iconImageView = make<AsynImageView>(CGRect{15, 10, 34, 34});
    iconImageView->setBackgroundColor(vx_grey_300());
    iconImageView->layer()->cornerRadius = 17;
    iconImageView->setClipsToBounds(true);
    iconImageView->setAliyunImageWithURL(t && !isEmpty(t->avatar) ? NSURL::URLWithString(*t->avatar) : nullptr, nullptr);
    headerView->addSubview(iconImageView);
    std::string name = t ? t->name.value_or("") : "";
    auto nameFont = UIFont::systemFontOfSize(16);
    double x = 15 + 34 + 10;
    namelabel = label(16, vx_grey_600());
    namelabel->setFrame({x, 10, NSString_utils::stringLengthWithFont(name, nameFont), 17});
    namelabel->setText(name);
    headerView->addSubview(namelabel);
    double nameRight = namelabel->frame().origin.x + namelabel->frame().size.width, nameBottom = 27;
    sexImageview = make<UIImageView>(CGRect{nameRight + 3, nameBottom - 14, 12, 12});
    sexImageview->setImage(t && t->sex == "0" ? UIImage::imageNamed("ic_detail_woman_color_n")
                                              : UIImage::imageNamed("ic_detail_man_color_n"));
    headerView->addSubview(sexImageview);
    infoLabel = label(11, vx_grey_500());
    infoLabel->setFrame({x, nameBottom + 5, w - x - 10, 13});
    infoLabel->setText(t ? t->slogan.value_or("") : "");
    headerView->addSubview(infoLabel);
    view()->addSubview(headerView);
}

void TeacherGraphicDetailsViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    CGRect f = webView->frame();
    double Y = f.origin.y, D = scrollView->contentOffset().y;
    if (Y < kNavBottom || Y > kHeaderBottom) return;
    double top = D > 0 ? std::max(Y - D, kNavBottom) : std::min(Y - D, kHeaderBottom);
    webView->setFrame({f.origin.x, top, f.size.width, f.size.height});
}
