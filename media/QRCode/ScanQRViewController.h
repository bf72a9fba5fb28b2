#pragma once
// The camera scanner: a dimmed surround around a framed square window with a sweeping line;
// a code read inside the reading area is checked by the server (or, in the test, custom and
// dev environments, opened at once when it is a web address) and opens a web page, a
// teacher's page or a launch ad's page, or explains why it cannot.

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/media/AVCaptureDevice.h"
#include "platform/media/AVCaptureDeviceInput.h"
#include "platform/media/AVCaptureMetadataOutput.h"
#include "platform/media/AVCaptureSession.h"
#include "platform/media/AVCaptureVideoPreviewLayer.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/images/UIImageView.h"
#include "ui/base/screens/BaseViewController.h"

class HUDView;

class ScanQRViewController : public BaseViewController,
                             public AVCaptureMetadataOutputObjectsDelegate,
                             public UIAlertViewDelegate {
public:
    static constexpr long kPermissionAlertTag = 200;
    static constexpr const char* kUnsupportedCodeText =
        "非常抱歉，暂不支持该二维码。目前只支持扫码付课时费和扫码查看老师主页功能";

    // The launch ad's image cache, set by the application at start-up.
    static inline std::function<void(const Json& entries)> cacheLaunchAdImages;

    ~ScanQRViewController() override;

    // f: width / 320 on a 2x screen 667 points high and on any 3x screen, else 1.
    static double screenFactor();
    // The reading area in the reader's coordinates (x along the portrait height).
    static CGRect rectOfInterest(CGSize view, double f);

    Ref<AVCaptureDevice> device;
    Ref<AVCaptureDeviceInput> input;
    Ref<AVCaptureMetadataOutput> output;
    Ref<AVCaptureSession> session;
    Ref<AVCaptureVideoPreviewLayer> preview;
    Ref<UIImageView> line;
    Ref<UIView> scanContaionView;
    Ref<UIImageView> framePicture;
    Ref<NSTimer> timer;
    int32_t num = 0;
    std::optional<std::string> data;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void setupCamera();
    void setupLine();
    void animation1();
    void startScan();
    void openAgain();
    void QRVerification();
    void requestServer() override;
    void turnToWebView(const std::string& url);
    void showAlterView(const std::string& message);
    void cameraServerEnableWarn();
    void clear();

    void captureOutput_didOutputMetadataObjects_fromConnection(const Ref<AVCaptureOutput>& output,
                                                               const std::vector<Ref<AVMetadataObject>>& objects,
                                                               const Ref<NSObject>& connection) override;
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override;

private:
    void scheduleLineTimer();
    void stopLineTimer();
    void openByType(const std::string& type, const std::string& content);
    void push(const Ref<UIViewController>& page);
    void hideHUD();
    Ref<HUDView> hud_;
};
