#pragma once
// Starts the analytics service's SDK and turns its update check into the update pop-up:
// version, release notes and an upgrade button; without a close button when the running
// version is below the service's "min_level".
#include <string>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/foundation/NSObject.h"

class UIView;
class UpdatePopupContainer;

class AnalyticsTool : public NSObject {
public:
    static Ref<AnalyticsTool> shareInstance();

    bool isForceUpdate = false;
    std::string downloadUrl;
    Ref<UpdatePopupContainer> alert;

    void setUpAppKey();
    void autoCheckUpdate();
    void callBackSelectorWithDictionary(const Json& answer);
    Ref<UIView> setUpCustomView(const Json& answer);
    void closeUpdatePopView();
    void updateAction();
    static bool version_lessthan(const std::string& version, const std::string& other);

    // The report policy given to the SDK at start.
    static constexpr int kReportPolicy = 1;
};
