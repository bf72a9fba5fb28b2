#pragma once
// The in-app web page: the address it loads when shown and, when set, the title it keeps
// before and after loading. A page that started a payment holds its purchase id and time
// stamp and is told of the finished payment by sendPayComplete.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/uikit/UIViewController.h"

class BaseWebViewController : public UIViewController {
public:
    void setUrl(const std::optional<std::string>& url) { url_ = url; }
    const std::optional<std::string>& url() const { return url_; }
    void setName(const std::optional<std::string>& name);
    const std::optional<std::string>& name() const { return name_; }

    std::optional<std::string> purchaseId;
    std::optional<std::string> timeStamp;
    // Sends the script event "payComplete" with {"purchaseId", "timeStamp"} when both are held.
    void sendPayComplete();

    struct ScriptEvent {
        std::string name;
        Json data;
    };
    // The script events sent to the page, in order.
    const std::vector<ScriptEvent>& sentScriptEvents() const { return events_; }

private:
    std::optional<std::string> url_, name_;
    std::vector<ScriptEvent> events_;
};
