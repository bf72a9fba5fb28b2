#pragma once
// "授课时间": a teacher's weekly teaching times as a grid of the seven days by morning,
// afternoon and evening, a bookable slot underlined in blue, and the teacher's message below.
// Loaded once when the view loads.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/screens/BaseViewController.h"

class TeachingTimeViewController : public BaseViewController {
public:
    static constexpr const char* kTitle = "授课时间";
    static constexpr const char* kInitialMessage = "周日八点以后请不要再约课，谢谢";
    static constexpr const char* kFailedText = "获取授课时间失败 ";
    // Day buttons 257 (Monday) down to 251 (Sunday); slots 258 + 10 × row + column.
    static constexpr long kDayTag = 257, kSlotTag = 258;

    std::optional<std::string> teacher_id;
    void setTeacher_id(std::optional<std::string> teacherId) { teacher_id = std::move(teacherId); }
    Json dataDic = Json::object();

    Ref<UIScrollView> scrollView;
    Ref<UIView> headerView, weekView, bottomView;
    Ref<UILabel> noticeInfo;

    void viewDidLoad() override;
    void setUpView() override;
    void setUpHeaderView();
    void setUpWeekView();
    void setbottomView();
    void requestServer() override;
    void updateWeekView();
    void updateBottomWith(const std::string& text);

    static std::optional<std::string> weekKeyName(long index);
    static std::optional<std::string> dayKeyName(long index);
    static std::optional<std::string> dayName(const std::string& key);

private:
    void handleReply(const Json& result, long code, const std::string& message);
    void fitContent();
};
