/*
 * Builds and fills a reusable table row for one video course. setUpView creates the views; setData
 * stores the course, writes its texts, prepares the button and asks for a layout pass, in which
 * layoutSubviews places everything from the current bounds. Both methods size the button with
 * buttonWidth, so they agree on its width. A tap runs pushNext, which reads the stored course
 * again and hands the button's fields to the weakly held delegate.
 */
#include "teacher/View/courses/TeacherDetailsAllVideoCourseTableViewCell.h"

#include <algorithm>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/images/UIImage.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace TeacherDetailViewKit;

namespace {
// Splits a 24-bit colour into channels between 0 and 1: 0xFF7F00 gives 255, 127 and 0, so 1, about
// 0.498 and 0.
Ref<UIColor> hex(unsigned rgb) {
    return UIColor::colorWithRed(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1);
}
// Bottom edge of the card, its top 10 plus its height 92. The strip starts here, so this must
// change together with the card's frames.
constexpr double kCardBottom = 102;
}  // namespace

void TeacherDetailsAllVideoCourseTableViewCell::setUpView() {
    // A row built before it has a width borrows the screen's; layoutSubviews later replaces it
    // with the real one.
    double W = frame().size.width > 0 ? frame().size.width : screenWidth();
    contentsView = make<UIView>(CGRect{10, 10, W - 20, 92});
    contentsView->setBackgroundColor(UIColor::whiteColor());
    addSubview(contentsView);
    courseNameLabel = label(16, hex(0x333333));
    freeLabel = label(16, hex(0xFF7F00));
    freeLabel->textAlignment = NSTextAlignmentRight;
    courseCountLabel = label(12, hex(0x6A6A6A));
    courseCountLabel->setNumberOfLines(0);
    validTimeLabel = label(12, hex(0x6A6A6A));
    validTimeLabel->setNumberOfLines(0);
    arrowImgView = make<UIImageView>(UIImage::imageNamed("ic_arrow_gary_small.png"));
    detailLabel = label(12, hex(0x9C9C9C));
    detailLabel->textAlignment = NSTextAlignmentRight;
    detailLabel->setText("详情");
    for (const Ref<UIView>& v :
         std::vector<Ref<UIView>>{courseNameLabel, freeLabel, courseCountLabel, validTimeLabel, arrowImgView, detailLabel})
        contentsView->addSubview(v);
    bottomView = make<UIView>();
    bottomView->setBackgroundColor(hex(0xF9F9F9));
    // Added before the button and the status text, which lie over the strip and must be drawn
    // above it.
    addSubview(bottomView);
    statusBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    statusBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    statusBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    statusBtn->titleLabel()->adjustsFontSizeToFitWidth = true;
    statusBtn->addTarget(self<TeacherDetailsAllVideoCourseTableViewCell>(), &TeacherDetailsAllVideoCourseTableViewCell::pushNext,
                         UIControlEventTouchUpInside);
    addSubview(statusBtn);
    statusLabel = label(14, hex(0xFF7F00));
    statusLabel->textAlignment = NSTextAlignmentCenter;
    statusLabel->adjustsFontSizeToFitWidth = true;
    addSubview(statusLabel);
}

double TeacherDetailsAllVideoCourseTableViewCell::buttonWidth(const std::string& name) {
    // A name 80 wide gives 90 and is raised to 107; one 120 wide gives 130.
    return std::max(NSString_utils::stringLengthWithFont(name, UIFont::systemFontOfSize(14)) + 10, 107.0);
}

void TeacherDetailsAllVideoCourseTableViewCell::setData(const Ref<VideoCourseModel>& course) {
    model = course;
    courseNameLabel->setText(course ? course->title.value_or("") : "");
    freeLabel->setText(course ? course->free_tips.value_or("") : "");
    // The prefix stays even when the course or its count is absent.
    courseCountLabel->setText("课节数:" + (course ? course->course_items_count.value_or("") : ""));
    validTimeLabel->setText(course ? course->expire_desc.value_or("") : "");
    statusLabel->setText(course ? course->student_count_desc.value_or("") : "");
    // Rows are reused: a course without a button shows none, not the last one's title or page.
    bool hasButton = course && course->button.is_object();
    statusBtn->setHidden(!hasButton);
    if (hasButton) {
        std::string name = text(course->button, "name").value_or("");
        statusBtn->setTitle(name, UIControlStateNormal);
        // The row may not have its final height yet; the minimum of 1 keeps the background image
        // from getting a zero or negative height.
        double B = buttonWidth(name), h = std::max(bounds().size.height - kCardBottom, 1.0);
        statusBtn->setFrame({bounds().size.width - B - 10, kCardBottom, B, h});
        statusBtn->setBackgroundImage(UIImage_utils::buttonImageFromColor(hex(0xFF7F00), {0, 0, B, h}), UIControlStateNormal);
    } else {
        statusBtn->setTitle(std::string(), UIControlStateNormal);
        statusBtn->setFrame({bounds().size.width - 10, kCardBottom, 0, statusBtn->frame().size.height});
    }
    // The label heights depend on the new texts, so the frames have to be worked out again.
    setNeedsLayout();
}

void TeacherDetailsAllVideoCourseTableViewCell::pushNext() {
    auto d = delegate.lock();
    // Only a button the current course offers leads anywhere.
    if (!d || !model || !model->button.is_object()) return;
    // Each of the three fields may be none; the delegate has to cope with that.
    d->pushNext(self<TeacherDetailsAllVideoCourseTableViewCell>(), text(model->button, "url"), text(model->button, "type"),
                text(model->button, "name"));
}

void TeacherDetailsAllVideoCourseTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const double W = bounds().size.width, H = bounds().size.height;
    contentsView->setFrame({10, 10, W - 20, 92});
    const double C = W - 20;
    courseNameLabel->setFrame({10, 0, C - 90, 40});
    freeLabel->setFrame({C - 90, 0, 80, 40});
    // The width goes in first with height 0, because the measuring helper receives only the label
    // and needs the wrapping width from it.
    courseCountLabel->setFrame({10, 40, C - 90, 0});
    courseCountLabel->setFrame({10, 40, C - 90, UILabel_utils::labelHeight(courseCountLabel)});
    double countBottom = 40 + courseCountLabel->frame().size.height;
    // The validity text moves with the count above it: a count 15 high ends at 55, so this starts
    // at 65.
    validTimeLabel->setFrame({10, countBottom + 10, C - 90, 0});
    validTimeLabel->setFrame({10, countBottom + 10, C - 90, UILabel_utils::labelHeight(validTimeLabel)});
    CGSize a = arrowImgView->frame().size;
    arrowImgView->setFrame({C - 10 - a.width, 40, a.width, a.height});
    double dw = UILabel_utils::labelLength(detailLabel);
    // Placed backwards from the arrow so that its right edge stays 3 short of it, whatever the
    // text width.
    detailLabel->setFrame({arrowImgView->frame().origin.x - 3 - dw, 38, dw, 14});
    bottomView->setFrame({10, kCardBottom, W - 20, H - kCardBottom});
    // Stays 0 without a button, which lets the status text take the whole strip.
    double B = 0;
    if (model && model->button.is_object()) {
        B = buttonWidth(text(model->button, "name").value_or(""));
        statusBtn->setFrame({W - B - 10, kCardBottom, B, H - kCardBottom});
    }
    // Ends where the button begins: with W 320 and B 107 the button starts at 203 and this label
    // runs from 10 to 203.
    statusLabel->setFrame({10, kCardBottom, W - B - 20, H - kCardBottom});
}
