// The teacher and cluster pins of the nearby map.
#include "location/maps/TeacherAnnotation.h"
#include "location/maps/TeacherAnnotationView.h"
#include "location/maps/TeacherGroupAnnotation.h"
#include "location/maps/TeacherGroupAnnotationView.h"

namespace {
Ref<UIColor> pinOrange() { return UIColor::colorWithRed(253 / 255.0, 140 / 255.0, 0, 1); }
// Common look of the pins' labels: clear background so the pin image shows through, centred
// 12-point text. The caller adds the label to its view.
Ref<UILabel> pinLabel(CGRect frame, const Ref<UIColor>& colour) {
    auto label = make<UILabel>(frame);
    label->setBackgroundColor(UIColor::clearColor());
    label->textAlignment = NSTextAlignmentCenter;
    label->textColor = colour;
    label->setFont(UIFont::systemFontOfSize(12));
    return label;
}
}  // namespace

TeacherAnnotationView::TeacherAnnotationView(const Ref<MapAnnotation>& annotation, std::string reuseIdentifier)
    : AnnotationView(annotation, std::move(reuseIdentifier)) {}

// The label's frame is fixed, so it fits this image and has to change along with it.
void TeacherAnnotationView::didInit() {
    AnnotationView::didInit();
    setImage(UIImage::imageNamed("ic_locate_teacher_small.png"));
    canShowCallout = false;
    categroyLabel = pinLabel(CGRectMake(3, 2, 60, 26), pinOrange());
    addSubview(categroyLabel);
}

// The subject is read at layout time, so a changed annotation or model shows only after the next
// layout pass. Another pin type, a missing model or a missing subject gives an empty text.
void TeacherAnnotationView::layoutSubviews() {
    AnnotationView::layoutSubviews();
    auto pin = cast<TeacherAnnotation>(annotation());
    categroyLabel->setText(pin && pin->model ? pin->model->show_subject.value_or("") : "");
}

TeacherGroupAnnotationView::TeacherGroupAnnotationView(const Ref<MapAnnotation>& annotation, std::string reuseIdentifier)
    : AnnotationView(annotation, std::move(reuseIdentifier)) {}

void TeacherGroupAnnotationView::didInit() {
    AnnotationView::didInit();
    setImage(UIImage::imageNamed("ic_locate_groups_small.png"));
    canShowCallout = false;
    countLabel = pinLabel(CGRectMake(3, 3, 24, 24), UIColor::whiteColor());
    addSubview(countLabel);
    // Begins where the count label ends: that one covers 3 to 27, this one 27 to 85, so number and
    // caption read as one phrase.
    simpleTextLabel = pinLabel(CGRectMake(27, 3, 58, 24), pinOrange());
    simpleTextLabel->setText("位老师");
    addSubview(simpleTextLabel);
}

// Only the count changes between clusters; the caption was set once in didInit. The count is shown
// as the text the model holds, or empty without one.
void TeacherGroupAnnotationView::layoutSubviews() {
    AnnotationView::layoutSubviews();
    auto pin = cast<TeacherGroupAnnotation>(annotation());
    countLabel->setText(pin && pin->model ? pin->model->count.value_or("") : "");
}
