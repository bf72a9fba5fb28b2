// The found-course card and its row.
#include <algorithm>

#include "app/Base/NSString+utils.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "search/cards/SearchCourseBTableViewCell.h"
#include "search/cards/SearchResultText.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;

namespace {

Ref<UILabel> courseLabel(CGFloat size, const Ref<UIColor>& color) {
    auto l = make<UILabel>();
    l->setBackgroundColor(UIColor::clearColor());
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = color;
    return l;
}

CGSize sizeIn(const std::string& text, CGFloat font, CGSize box) {
    if (text.empty() || box.width <= 0) return CGSizeZero;
    CGSize s = NSString_utils::stringSizeWithFont(text, UIFont::systemFontOfSize(font), box);
    return CGSize{std::min(s.width, box.width), std::min(s.height, box.height)};
}

}  // namespace

SearchCourseContentBView::SearchCourseContentBView(CGRect frame) : UIView(frame) {}

long SearchCourseContentBView::courseTypeOf(const Ref<ClassCourseListModel>& course) {
    if (!course || !course->course_type) return 0;
    return jsonAsLong(Json(*course->course_type)).value_or(0);
}

CGFloat SearchCourseContentBView::heightWithData(const Ref<ClassCourseListModel>& course) {
    return courseTypeOf(course) == 4 ? 93 : 127;
}

void SearchCourseContentBView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    headerImageView = make<UIImageView>(CGRect{10, 10, 115, 72});
    headerImageView->contentMode = UIViewContentModeScaleAspectFill;
    headerImageView->autoresizingMask = UIViewAutoresizingFlexibleRightMargin | UIViewAutoresizingFlexibleBottomMargin;
    headerImageView->layer()->cornerRadius = 1;
    headerImageView->setClipsToBounds(true);
    headerImageView->setImage(UIImage::imageNamed("ic_nophoto_hd4.7.png"));
    addSubview(headerImageView);
    const CGSize photo = headerImageView->frame().size;
    suspendLable = courseLabel(11, UIColor::whiteColor());
    suspendLable->setFrame(CGRect{0, photo.height - 20, photo.width, 20});
    suspendLable->textAlignment = NSTextAlignmentCenter;
    suspendLable->setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
    suspendLable->adjustsFontSizeToFitWidth = true;
    headerImageView->addSubview(suspendLable);
    titleLable = courseLabel(16, vx_grey_600());
    titleLable->setNumberOfLines(2);
    nameLable = courseLabel(12, vx_grey_400());
    nameLable->lineBreakMode = NSLineBreakByTruncatingMiddle;
    priceLable = courseLabel(12, vx_orange());
    distanceLable = courseLabel(12, vx_grey_400());
    distanceLable->textAlignment = NSTextAlignmentRight;
    distanceLable->lineBreakMode = NSLineBreakByTruncatingMiddle;
    sepView = make<UIView>();
    sepView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleBottomMargin;
    sepView->setBackgroundColor(vx_grey_200());
    detailLable = courseLabel(14, vx_grey_400());
    for (const auto& v : std::vector<Ref<UIView>>{titleLable, nameLable, priceLable, distanceLable, sepView, detailLable})
        addSubview(v);
}

void SearchCourseContentBView::setData(const Ref<ClassCourseListModel>& course) {
    data_ = course;
    setNeedsLayout();
}

void SearchCourseContentBView::layoutSubviews() {
    UIView::layoutSubviews();
    const auto& c = data_;
    if (!c) return;
    const CGFloat W = bounds().size.width;
    const CGFloat R = CGRectGetMaxX(headerImageView->frame());
    const long type = courseTypeOf(c);

    SearchResultText::loadPicture(headerImageView, SearchResultText::sizedImageURL(c->photo_url, headerImageView->frame().size));

    const std::string name = c->name.value_or("");
    titleLable->setText(name);
    const CGSize title = sizeIn(name, 16, CGSize{W - 135, 45});
    titleLable->setFrame(CGRect{R + 10, 10, title.width, title.height});

    std::string teacher = c->class_teacher.value_or("");
    const std::string score = c->class_score.value_or("");
    if (type != 4 && !score.empty() && jsonAsDouble(Json(score)).value_or(0) > 0) teacher += "(" + score + "分)";
    nameLable->setText(teacher);
    nameLable->setFrame(CGRect{R + 10, 49, sizeIn(teacher, 12, CGSize{W - R - 20, 20}).width, 15});

    const double price = c->price.value_or(0);
    CGFloat priceWidth = 0;
    if (price != 0) {
        priceLable->textColor = vx_orange();
        priceLable->setAttributedText(SearchResultText::priceText(price, vx_orange()));
        priceLable->setFrame(CGRect{R + 10, CGRectGetMaxY(nameLable->frame()) + 3, 0, 15});
        priceWidth = UILabel_utils::labelAttributeLength(priceLable);
    } else {
        priceLable->setFont(UIFont::systemFontOfSize(12));
        priceLable->textColor = vx_green();
        priceLable->setText("免费");
        priceWidth = sizeIn("免费", 12, CGSize{150, 15}).width;
    }
    priceLable->setFrame(CGRect{R + 10, CGRectGetMaxY(nameLable->frame()) + 3, priceWidth, 15});

    distanceLable->setHidden(type != 2 && type != 4);
    if (type == 2 || type == 4) {
        const std::string right =
            type == 2 ? SearchResultText::areaDistance(c->display_area, c->distance) : c->arrangement.value_or("");
        distanceLable->setText(right);
        const CGFloat width = sizeIn(right, 12, CGSize{W - 110 - priceWidth - 10, 15}).width;
        distanceLable->setFrame(CGRect{W - 10 - width, priceLable->frame().origin.y, width, 15});
    }

    const std::string note = c->bottom_desc.value_or("");
    suspendLable->setText(note);
    suspendLable->setHidden(note.empty());

    detailLable->setText(c->arrangement.value_or(""));
    detailLable->setFrame(CGRect{R + 10, 92, W - R - 10, 34});
    sepView->setFrame(CGRect{R + 10, 91.5, W - R - 10, 0.5});
    sepView->setHidden(type == 4);
    detailLable->setHidden(type == 4);
}

void SearchCourseBTableViewCell::setUpView() {
    const CGRect b = contentView()->bounds();
    cellContentView = make<SearchCourseContentBView>(CGRect{10, 10, b.size.width - 20, b.size.height - 10});
    cellContentView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    cellContentView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(cellContentView);
}

void SearchCourseBTableViewCell::setData(const Ref<ClassCourseListModel>& course) {
    data_ = course;
    cellContentView->setData(course);
}

void SearchCourseBTableViewCell::setHighlighted(bool highlighted, bool animated) {
    BaseTableViewCell::setHighlighted(highlighted, animated);
    if (cellContentView) cellContentView->setBackgroundColor(highlighted ? vx_grey_300() : UIColor::whiteColor());
}

Ref<SearchCourseBTableViewCell> SearchCourseBTableViewCell::dequeue(const Ref<UITableView>& table) {
    auto cell = std::dynamic_pointer_cast<SearchCourseBTableViewCell>(table->dequeueReusableCellWithIdentifier(kReuseIdentifier));
    if (cell) return cell;
    cell = make<SearchCourseBTableViewCell>(UITableViewCellStyleDefault, std::string(kReuseIdentifier));
    cell->setBackgroundColor(UIColor::clearColor());
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setBackgroundView(make<UIView>(CGRect{}));
    return cell;
}
