#pragma once
// The QR card of a teacher or a course, hosted in a pop-up 250 × 334: the name line, the QR code
// of the share link with the avatar over its centre, and two actions — share the rendered code,
// or save it to the photo album (the card closes only after a save that worked).

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "ui/base/screens/AlertContentController.h"
#include "ui/base/screens/BaseViewController.h"

class AsynImageView;
class CustomAlertView;
class HUDView;
class NSError;
class TeacherDetailHomeModel;
class UIButton;
class UIImageView;

class TeacherQRViewController : public BaseViewController, public AlertContentController {
public:
    static constexpr CGFloat kWidth = 250;
    static constexpr CGFloat kHeight = 334;
    static constexpr double kResultDelay = 1.5;

    explicit TeacherQRViewController(const Ref<TeacherDetailHomeModel>& model);
    TeacherQRViewController(Json share, std::optional<std::string> name, std::optional<std::string> avatar);

    Json share;
    std::optional<std::string> name;
    std::optional<std::string> avatar;
    Ref<TeacherDetailHomeModel> homeModel;
    void setAlert(const Ref<CustomAlertView>& alert) override { alert_ = alert; }
    Ref<CustomAlertView> alert() const { return alert_.lock(); }

    Ref<UILabel> textLabel;
    Ref<UIImageView> imageView;
    Ref<AsynImageView> avatarImageView;
    Ref<UIButton> shareBtn, saveBtn;
    Ref<HUDView> progressHUD();

    // Makes the card, puts it in a white pop-up without title that closes on a tap outside, and
    // shows it.
    static Ref<CustomAlertView> presentCard(const Ref<TeacherQRViewController>& card);

    void viewDidLoad() override;
    void shareBtnAction(const Ref<NSObject>& sender);
    void saveBtnAction(const Ref<NSObject>& sender) override;
    void image_didFinishSavingWithError(const Ref<UIImage>& image, const Ref<NSError>& error);

private:
    Ref<UIImage> renderedCode() const;
    Weak<CustomAlertView> alert_;
    Ref<HUDView> progressHUD_;
};
