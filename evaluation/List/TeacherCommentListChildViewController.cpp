#include "evaluation/List/TeacherCommentListChildViewController.h"

#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"


namespace {
constexpr CGFloat kScoreHeight = 40, kSegmentHeight = 36;
}  // namespace

void TeacherCommentListChildViewController::viewDidLoad() {
    BaseCommentListViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    const CGFloat w = view()->bounds().size.width;
    auto header = make<UIView>(CGRect{0, 0, w, kScoreHeight + kSegmentHeight});
    scoreLabel = make<UILabel>(CGRect{10, 0, w - 20, kScoreHeight});
    scoreLabel->setFont(UIFont::systemFontOfSize(14));
    header->addSubview(scoreLabel);
    segmentControl = make<UISegmentedControl>();
    segmentControl->setFrame({10, kScoreHeight, w - 20, kSegmentHeight - 6});
    segmentControl->addTarget(self<TeacherCommentListChildViewController>(),
                              &TeacherCommentListChildViewController::segmentChanged, UIControlEventValueChanged);
    header->addSubview(segmentControl);
    setHeaderContentView(header);
}

std::string TeacherCommentListChildViewController::selectedCommentType() const {
    const long index = segmentControl ? segmentControl->selectedSegmentIndex() : -1;
    if (index < 0 || !commentTypes.is_array() || static_cast<size_t>(index) >= commentTypes.size()) return "0";
    return jsonText(commentTypes[static_cast<size_t>(index)], "value", "0");
}

void TeacherCommentListChildViewController::segmentChanged(const Ref<NSObject>&) {
    next_cursor = 1;
    commentTagValue.reset();
    isNeedUpdateTagView = true;
    commentList.clear();
    tableView()->reloadData();
    requestServer();
}

void TeacherCommentListChildViewController::requestServer() {
    if (!isViewLoaded()) return;
    BaseCommentListViewController::requestServer();
    requestComments(Json(selectedCommentType()), teacher_id_ ? Json(*teacher_id_) : Json(), Json());
}

void TeacherCommentListChildViewController::setResultDic(const Json& result) {
    BaseCommentListViewController::setResultDic(result);
    const Json& additional = jsonObject(resultDic(), "additional");
    scoreLabel->setText("综合评分 " + jsonText(additional, "average", "0") + "  共" + jsonText(additional, "total", "0") + "条评价");
    // The segments come once, from the first reply that names the course types.
    if (segmentControl->numberOfSegments() == 0 && commentTypes.is_array() && !commentTypes.empty()) {
        long i = 0;
        for (const auto& type : commentTypes) segmentControl->insertSegmentWithTitle(jsonText(type, "name"), i++);
        segmentControl->setSelectedSegmentIndex(0);
    }
}

void TeacherCommentListChildViewController::commentBtnItemPressed() {
    refreshTheVC = true;
    BaseCommentListViewController::commentBtnItemPressed();
}
