#include "forum/groups/pages/BBSGroupManagerApplicationViewController.h"

#include <fmt/format.h>

#include <random>
#include <regex>

#include "forum/core/BBSDiskOperateUtil.h"
#include "forum/core/BBSFramework.h"
#include "forum/groups/BBSGroupsAPI.h"
#include "forum/ui/BBSTextLimit.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/NSString+WidthOrHeight.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "routing/BaseWebViewController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"

namespace {
constexpr const char* kUserName = "username";
constexpr const char* kIdentifierNumber = "identifierNumber";
constexpr const char* kSpeechWord = "speechWord";
constexpr CGFloat kApplicationHeader = 105, kApplicationFooter = 120;

bool isSpeechTag(long tag) { return tag >= 5000 && tag <= 9999; }
}  // namespace

BBSGroupManagerApplicationViewController::~BBSGroupManagerApplicationViewController() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    if (!folderName_.empty()) BBSDiskOperateUtil::deleteTargetFile(BBSDiskOperateUtil::directoryPath(folderName_));
}

void BBSGroupManagerApplicationViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    setTitle("管理员申请");
    tableView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    tableView->showsVerticalScrollIndicator = false;
    tableView->showsHorizontalScrollIndicator = false;
    buildHeaderAndFooter();
    applicationDataSource =
        Json{{"firstSection", Json::array({"请填写姓名", "请填写身份号码"})}, {"secondSection", Json::array({"请填写竞选宣言"})}};
    textfieldSetDictionary.clear();
    isRemaked = false;
    std::random_device random;
    folderName_ = fmt::format("apply-{}-{}", random(), random());
}

// The page draws its own bar (the client's base screens do), so the stack's bar stays as it is.
void BBSGroupManagerApplicationViewController::viewWillAppear(bool animated) { BBSTableViewController::viewWillAppear(animated); }

void BBSGroupManagerApplicationViewController::buildHeaderAndFooter() {
    const CGFloat width = view()->bounds().size.width;
    auto me = self<BBSGroupManagerApplicationViewController>();
    headerView = make<UIView>(CGRect{0, 0, width, kApplicationHeader});
    headerView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    groupAvatarView = make<AsynImageView>(CGRect{(width - 45) / 2, 15, 45, 45});
    groupAvatarView->layer()->cornerRadius = 22.5;
    groupAvatarView->setClipsToBounds(true);
    groupAvatarView->setImageWithURL(NSURL::URLWithString(groupAvatar), UIImage::imageNamed("ic_my_defaultavatar_n.png"));
    headerView->addSubview(groupAvatarView);
    groupNameLabel = make<UILabel>(CGRect{0, 15 + 45 + 10, width, 20});
    groupNameLabel->setFont(UIFont::systemFontOfSize(17));
    groupNameLabel->textColor = UIColor_VXCommon::bbs_grey_600();
    groupNameLabel->textAlignment = NSTextAlignmentCenter;
    if (!groupName.empty()) groupNameLabel->setText(groupName);
    headerView->addSubview(groupNameLabel);
    tableView->setTableHeaderView(headerView);

    footerView = make<UIView>(CGRect{0, 0, width, kApplicationFooter});
    footerView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    agreeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    agreeButton->setImage(UIImage::imageNamed("ic_check_nor_n.png"), UIControlStateNormal);
    agreeButton->setImage(UIImage::imageNamed("ic_check_press_n.png"), UIControlStateSelected);
    agreeButton->accessibilityIdentifier = "forum.apply.agree";
    agreeButton->addTarget(me, &BBSGroupManagerApplicationViewController::clickAgreementButton, UIControlEventTouchUpInside);
    footerView->addSubview(agreeButton);
    textLabel = make<UILabel>();
    textLabel->setText("我已经阅读并同意遵守");
    textLabel->setFont(UIFont::systemFontOfSize(12));
    textLabel->textColor = UIColor_VXCommon::bbs_grey_500();
    footerView->addSubview(textLabel);
    applyProvisionButton = UIButton::buttonWithType(UIButtonTypeCustom);
    applyProvisionButton->setTitle("《管理员申请条款》", UIControlStateNormal);
    applyProvisionButton->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    applyProvisionButton->setTitleColor(UIColor_VXCommon::bbs_orange(), UIControlStateNormal);
    applyProvisionButton->addTarget(me, &BBSGroupManagerApplicationViewController::clickApplyProvisionButton,
                                    UIControlEventTouchUpInside);
    footerView->addSubview(applyProvisionButton);
    pushButton = UIButton::buttonWithType(UIButtonTypeCustom);
    pushButton->setTitle("提交申请", UIControlStateNormal);
    pushButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    pushButton->setBackgroundColor(UIColor_VXCommon::bbs_orange_300());
    pushButton->layer()->cornerRadius = 3;
    pushButton->setEnabled(false);
    pushButton->addTarget(me, &BBSGroupManagerApplicationViewController::pushInfoToServer, UIControlEventTouchUpInside);
    footerView->addSubview(pushButton);
    tableView->setTableFooterView(footerView);
}

// The footer's controls are placed once, on the first layout pass that knows the width.
void BBSGroupManagerApplicationViewController::viewDidLayoutSubviews() {
    BBSTableViewController::viewDidLayoutSubviews();
    const CGFloat width = tableView->bounds().size.width;
    if (footerLaidOut_ || width <= 0) return;
    footerLaidOut_ = true;
    agreeButton->setFrame({15, 20, 17, 17});
    const CGSize text = NSString_WidthOrHeight::sizeWithFont(textLabel->text(), textLabel->font(), 200);
    textLabel->setFrame({15 + 17 + 8, 20 + (17 - text.height) / 2, text.width, text.height});
    const CGSize link =
        NSString_WidthOrHeight::sizeWithFont("《管理员申请条款》", applyProvisionButton->titleLabel()->font(), 300);
    applyProvisionButton->setFrame(
        {textLabel->frame().origin.x + text.width + 8, 20 + (17 - link.height) / 2, link.width, link.height});
    const CGFloat buttonTop = textLabel->frame().origin.y + text.height + 20;
    pushButton->setFrame({15, buttonTop, width - 30, kApplicationFooter - 15 - buttonTop});
}

// --- rows

Ref<UITableViewCell> BBSGroupManagerApplicationViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                               const NSIndexPath& path) {
    auto cell = std::dynamic_pointer_cast<BBSGroupApplicationCell>(table->dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell) cell = make<BBSGroupApplicationCell>(UITableViewCellStyleDefault, std::string(kCellIdentifier));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    auto me = self<BBSGroupManagerApplicationViewController>();
    auto field = cell->bbsGMAContentTextField;
    field->tag = path.section * 5000 + path.row;
    if (path.section == 2) {
        cell->setType(BBSGroupApplicationCell::kPhotoRow);
        selectedHeaderIconCell = cell;
        cell->bbsGMASelectButton->addTarget(me, &BBSGroupManagerApplicationViewController::bbsChooseImage,
                                            UIControlEventTouchUpInside);
        return cell;
    }
    cell->setType(BBSGroupApplicationCell::kTextRow);
    const Json& prompts = applicationDataSource[path.section == 0 ? "firstSection" : "secondSection"];
    cell->bbsGMAPresentationLabel->setText(jsonAsText(prompts[static_cast<size_t>(path.row)]).value_or(""));
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    const char* role = path.section == 1 ? kSpeechWord : path.row == 0 ? kUserName : kIdentifierNumber;
    field->accessibilityIdentifier = std::string("forum.apply.") + role;
    if (textfieldSetDictionary[role] != field) {
        textfieldSetDictionary[role] = field;
        if (role != kIdentifierNumber)
            NSNotificationCenter::defaultCenter()->addObserver(
                me, &BBSGroupManagerApplicationViewController::textFiledEditChanged, UITextFieldTextDidChangeNotification, field);
    }
    return cell;
}

std::string BBSGroupManagerApplicationViewController::fieldText(const char* role) const {
    auto found = textfieldSetDictionary.find(role);
    return found != textfieldSetDictionary.end() && found->second ? found->second->text() : std::string();
}

// --- typing and leaving a field

void BBSGroupManagerApplicationViewController::textFiledEditChanged(const NSNotification& notification) {
    auto field = std::dynamic_pointer_cast<UITextField>(notification.object);
    if (!field) return;
    const unsigned long limit = field->tag == kNameTag ? kNameLimit : isSpeechTag(field->tag) ? kSpeechLimit : 0;
    if (limit == 0 || BBSTextLimit::composing(*field) || TextUTF16::length(field->text()) <= limit) return;
    field->setText(BBSTextLimit::cutTo(field->text(), limit));
    showPromptViewWithContent(fmt::format("不能超过{}字", limit));
}

void BBSGroupManagerApplicationViewController::textFieldDidEndEditing(const Ref<UITextField>& field) {
    const unsigned long length = TextUTF16::length(field->text());
    if (field->tag == kNameTag && length < 2) showPromptViewWithContent("姓名不能少于2个字");
    else if (field->tag == kIdentityTag && !validateIdentityCard(field->text())) showPromptViewWithContent("身份证信息不正确");
    else if (isSpeechTag(field->tag) && length < 4) showPromptViewWithContent("竞选宣言不能少于4个字");
}

bool BBSGroupManagerApplicationViewController::textFieldShouldReturn(const Ref<UITextField>& field) {
    field->resignFirstResponder();
    return true;
}

bool BBSGroupManagerApplicationViewController::validateIdentityCard(const std::string& text) {
    static const std::regex pattern("^(\\d{14}|\\d{17})(\\d|[xX])$");
    return !text.empty() && std::regex_match(text, pattern);
}

// --- terms

void BBSGroupManagerApplicationViewController::clickAgreementButton() {
    agreeButton->setSelected(!agreeButton->isSelected());
    pushButton->setEnabled(agreeButton->isSelected());
    pushButton->setBackgroundColor(agreeButton->isSelected() ? UIColor_VXCommon::bbs_orange()
                                                             : UIColor_VXCommon::bbs_orange_300());
}

// The terms address comes with a link from outside: only an allow-listed page opens.
void BBSGroupManagerApplicationViewController::clickApplyProvisionButton() {
    if (protocolUrl.empty() || !BaseWebViewController::isTrustedDocument(protocolUrl)) return;
    BBSFramework::sharedInstance()->bbsOpenURLString(protocolUrl, self<BBSGroupManagerApplicationViewController>());
}

// --- the photo

void BBSGroupManagerApplicationViewController::bbsChooseImage() {
    if (!open) {
        open = make<BBSOpenCameraOrImagePicker>(self<BBSGroupManagerApplicationViewController>());
        open->delegate =
            std::static_pointer_cast<BBSOpenCameraOrImagePickerDelegate>(self<BBSGroupManagerApplicationViewController>());
    }
    open->showSourceSheet();
}

void BBSGroupManagerApplicationViewController::openCameraOrImagePicker_imageArray(const Ref<BBSOpenCameraOrImagePicker>&,
                                                                                  const std::vector<Ref<UIImage>>& images) {
    if (!images.empty() && images.front()) takePhoto(images.front());
}

void BBSGroupManagerApplicationViewController::takePhoto(const Ref<UIImage>& image) {
    selectedTargetImage = image;
    if (!selectedHeaderIconCell) return;
    selectedHeaderIconCell->showPickedPhoto(image, !isRemaked);
    isRemaked = true;
}

// --- submitting

bool BBSGroupManagerApplicationViewController::checkUserInputData() {
    const std::string name = fieldText(kUserName), identity = fieldText(kIdentifierNumber), speech = fieldText(kSpeechWord);
    if (name.empty() || identity.empty() || speech.empty()) {
        showPromptViewWithContent("请将信息填写完整");
        return false;
    }
    if (TextUTF16::length(name) < 2) {
        showPromptViewWithContent("姓名不能少于2个字");
        return false;
    }
    if (TextUTF16::length(speech) < 4) {
        showPromptViewWithContent("竞选宣言不能少于4个字");
        return false;
    }
    return true;
}

void BBSGroupManagerApplicationViewController::pushInfoToServer() {
    view()->endEditing(true);
    if (!checkUserInputData()) return;
    if (!validateIdentityCard(fieldText(kIdentifierNumber))) {
        showPromptViewWithContent("身份证信息不正确");
        return;
    }
    sendImage(selectedTargetImage);
}

void BBSGroupManagerApplicationViewController::endAttempt(const std::string& text) {
    BBSViewKit::hideProgress(view());
    if (!text.empty()) showPromptViewWithContent(text);
}

void BBSGroupManagerApplicationViewController::sendImage(const Ref<UIImage>& image) {
    if (!image) {
        showPromptViewWithContent("请选择图片");
        return;
    }
    std::vector<std::string> written;
    if (!BBSDiskOperateUtil::saveImageToTempDirectory(UIImageJPEGRepresentation(image, 1.0), folderName_, written) ||
        written.empty())
        return;
    const std::string path = written.front();
    BBSViewKit::showProgress(view());
    Weak<BBSGroupManagerApplicationViewController> weak = self<BBSGroupManagerApplicationViewController>();
    BBSGroupsAPI::uploadImage(
        path,
        [weak, path](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            BBSDiskOperateUtil::deleteTargetFile(path);
            auto me = weak.lock();
            if (!me) return;
            // The id counts only from an accepted upload.
            const long code = jsonLong(reply, "code", -1);
            if (code != BBSReplyCode::success) return me->endAttempt(code == 0 ? "文件类型不合法" : "网络错误");
            me->imageID = jsonAsLong(jsonValue(jsonValue(reply, "result"), "id")).value_or(0);
            me->pushInfo();
        },
        [weak, path](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            BBSDiskOperateUtil::deleteTargetFile(path);
            if (auto me = weak.lock()) me->endAttempt("网络错误");
        });
}

void BBSGroupManagerApplicationViewController::pushInfo() {
    const Json fields{{"userID", userID},
                      {"userRole", userRole},
                      {"groupID", groupID},
                      {"realName", fieldText(kUserName)},
                      {"idNumber", fieldText(kIdentifierNumber)},
                      {"storageID", imageID},
                      {"words", fieldText(kSpeechWord)}};
    Weak<BBSGroupManagerApplicationViewController> weak = self<BBSGroupManagerApplicationViewController>();
    BBSGroupsAPI::managerApplication(
        fields,
        [weak](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            const long code = jsonLong(reply, "code", -1);
            if (code == 0) return me->endAttempt(jsonText(reply, "message"));
            if (code != BBSReplyCode::success) return me->endAttempt("");
            me->endAttempt("已提交申请");
            if (auto navigation = me->navigationController()) navigation->popViewControllerAnimated(true);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->endAttempt("网络请求失败");
        });
}

void BBSGroupManagerApplicationViewController::showPromptViewWithContent(const std::string& text) {
    auto navigation = navigationController();
    if (navigation && navigation->view()) HUDView::showMessage(text, navigation->view());
}
