#include "contacts/group/files/IMFileCell.h"

#include <algorithm>
#include <cctype>

#include "contacts/group/GroupPageLook.h"
#include "platform/uikit/text/UIFont.h"

using GroupPageLook::hex;

void IMUIView::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIView::touchesEnded(touches, event);
    if (GroupPageLook::endedNear(touches, self<UIView>()))
        if (auto d = delegate.lock()) d->userHitView(self<IMUIView>());
}

void IMProgressView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::lightGrayColor());
    setClipsToBounds(true);
}
Ref<UIView> IMProgressView::progressView() {
    if (!bar_) {
        bar_ = make<UIView>(CGRect{0, 0, 0, 0});
        bar_->setBackgroundColor(UIColor::blueColor());
        addSubview(bar_);
    }
    return bar_;
}
void IMProgressView::setProgressValue(double value) {
    const CGSize size = bounds().size;
    progressView()->setFrame({0, 0, size.width * value, size.height});
    setNeedsDisplay();
}

void IMFileCell::didInit() {
    BaseModeCell::didInit();
    const double W = GroupPageLook::screenWidth();
    selectionStyle = UITableViewCellSelectionStyleNone;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    setClipsToBounds(true);
    fileCellView = make<UIView>(CGRect{0, 0, W + 90, 90});
    fileCellView->setBackgroundColor(UIColor::clearColor());
    addSubview(fileCellView);
    fileContentView = make<UIView>(CGRect{0, 0, W, 90});
    fileContentView->setBackgroundColor(UIColor::clearColor());
    fileCellView->addSubview(fileContentView);
    flagImageView = make<UIImageView>(CGRect{10, 15, 60, 60});
    fileContentView->addSubview(flagImageView);
    auto label = [&](double y, double size, const char* colour) {
        auto l = make<UILabel>(CGRect{80, y, W - 160, 20});
        l->setFont(UIFont::systemFontOfSize(size));
        l->textColor = hex(colour);
        fileContentView->addSubview(l);
        return l;
    };
    fileNameLable = label(15, 14, "#3c3d3d");
    descriptionLable = label(35, 12, "#6d6e6e");
    creatDateLable = label(55, 12, "#9d9e9e");
    operationView = make<IMUIView>(CGRect{W - 70, 30, 60, 30});
    operationView->setBackgroundColor(UIColor::clearColor());
    operationView->layer()->cornerRadius = 2;
    operationView->layer()->borderWidth = 0.5;
    operationView->layer()->borderColor = hex("#9d9e9e");
    operationView->delegate = std::static_pointer_cast<IMUIViewDelegate>(self<IMFileCell>());
    fileContentView->addSubview(operationView);
    operationL = make<UILabel>(CGRect{0, 7, 60, 15});
    operationL->setFont(UIFont::systemFontOfSize(14));
    operationL->textColor = hex("#3c3d3d");
    operationL->textAlignment = NSTextAlignmentCenter;
    operationView->addSubview(operationL);
    operationTip = make<UILabel>(CGRect{W - 70, 35, 60, 15});
    operationTip->setFont(UIFont::systemFontOfSize(14));
    operationTip->textColor = hex("#6d6e6e");
    operationTip->textAlignment = NSTextAlignmentCenter;
    fileContentView->addSubview(operationTip);
    progressView = make<IMProgressView>(CGRect{W - 70, 58, 60, 2});
    fileContentView->addSubview(progressView);
    auto line = make<UIView>(CGRect{15, 89, W - 15, 0.5});
    line->setBackgroundColor(hex("#dcddde"));
    fileContentView->addSubview(line);
    deleteView = make<UIView>(CGRect{W, 0, 90, 90});
    deleteView->setBackgroundColor(hex("#f95e5e"));
    fileCellView->addSubview(deleteView);
    deleteBtn = make<UIButton>(CGRect{5, 30, 80, 30});
    deleteBtn->setTitle(std::string("删除"), UIControlStateNormal);
    deleteBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    deleteBtn->addTarget(self<IMFileCell>(), &IMFileCell::deleteAction, UIControlEventTouchUpInside);
    deleteView->addSubview(deleteBtn);
    for (auto direction : {UISwipeGestureRecognizerDirectionLeft, UISwipeGestureRecognizerDirectionRight}) {
        auto swipe = make<UISwipeGestureRecognizer>(self<IMFileCell>(), &IMFileCell::handleSwipeFrom);
        swipe->direction = direction;
        addGestureRecognizer(swipe);
    }
}

Ref<UIImage> IMFileCell::getFlagImage() {
    auto mode = std::dynamic_pointer_cast<IMFileCellMode>(cellMode());
    std::string type = !mode ? "" : mode->groupFile ? mode->groupFile->file_type : mode->info ? mode->info->attachment : "";
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The icons, then each extension's icon by its place there.
    static constexpr const char* kFileIcons[] = {"ic_file_img", "ic_file_excel", "ic_file_pdf",
                                                 "ic_file_txt", "ic_file_ppt",   "ic_file_word"};
    static constexpr std::pair<const char*, size_t> kFileTypes[] = {
        {"jpg", 0}, {"jpeg", 0}, {"png", 0},  {"excel", 1}, {"xls", 1}, {"xlsx", 1},
        {"pdf", 2}, {"txt", 3},  {"pptx", 4}, {"ppt", 4},   {"doc", 5}, {"docx", 5},
    };
    for (const auto& kind : kFileTypes)
        if (type == kind.first) return UIImage::imageNamed(kFileIcons[kind.second]);
    return UIImage::imageNamed("ic_file_unknow");
}

void IMFileCell::setMyCellMode(const Ref<BaseCellMode>& m) {
    BaseModeCell::setMyCellMode(m);
    auto mode = std::dynamic_pointer_cast<IMFileCellMode>(m);
    if (!mode) return;
    const long state = mode->getModeType();
    CGRect strip = fileCellView->frame();
    strip.origin.x = mode->ifCanEidtmenu() && mode->ifShowMenu ? -90 : 0;
    fileCellView->setFrame(strip);
    if (state == IMFileStateNew || state == IMFileStateLocalMissing) {
        fileContentView->setHidden(true);
        return;
    }
    fileContentView->setHidden(false);
    flagImageView->setImage(getFlagImage());
    if (state >= IMFileStateWaitUpload && state <= IMFileStateAdding && mode->info) {
        fileNameLable->setText(mode->info->fileName);
        descriptionLable->setText(mode->info->info());
        creatDateLable->setText(mode->info->createDate);
    } else if (mode->groupFile) {
        fileNameLable->setText(mode->groupFile->filename);
        descriptionLable->setText(mode->groupFile->info);
        creatDateLable->setText(mode->groupFile->create_time);
    }
    const char* box = nullptr;
    const char* word = nullptr;
    bool bar = false;
    switch (state) {
        case IMFileStateWaitUpload: word = "等待"; break;
        case IMFileStateUploading: word = "上传中", bar = true; break;
        case IMFileStateUploadFailed: box = "上传"; break;
        case IMFileStateAdding: word = "添加中"; break;
        case IMFileStateOnServer: box = "下载"; break;
        case IMFileStateWaitDownload: word = "等待"; break;
        case IMFileStateDownloading: word = "下载中", bar = true; break;
        case IMFileStateDownloadFailed: box = "下载"; break;
        case IMFileStateDownloaded: box = "查看"; break;
        default: break;
    }
    operationView->setHidden(!box);
    if (box) operationL->setText(box);
    operationTip->setHidden(!word);
    if (word) operationTip->setText(word);
    progressView->setHidden(!bar);
    if (bar) progressView->setProgressValue(0);
}

void IMFileCell::handleSwipeFrom(const Ref<UISwipeGestureRecognizer>& recognizer) {
    auto mode = std::dynamic_pointer_cast<IMFileCellMode>(cellMode());
    if (!mode || !recognizer || !mode->ifCanEidtmenu()) return;
    double x;
    if (recognizer->direction & UISwipeGestureRecognizerDirectionLeft) {
        x = -90;
        mode->ifShowMenu = true;
    } else if (recognizer->direction & UISwipeGestureRecognizerDirectionRight) {
        x = 0;
        mode->ifShowMenu = false;
    } else {
        return;
    }
    GroupPageLook::slideStrip(fileCellView, x);
}

void IMFileCell::userHitView(const Ref<IMUIView>&) { operationAction(); }
void IMFileCell::operationAction() {
    if (auto mode = std::dynamic_pointer_cast<IMFileCellMode>(cellMode())) mode->userCilckOperationBtn();
}
void IMFileCell::deleteAction() {
    if (auto mode = std::dynamic_pointer_cast<IMFileCellMode>(cellMode())) mode->userCilckDeleteBtn();
}
void IMFileCell::setProgressViewValue(double value) { progressView->setProgressValue(value); }
