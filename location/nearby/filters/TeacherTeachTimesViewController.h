#pragma once
// "上课时间": any set of the seven weekdays.

#include "location/nearby/filters/TeacherMultiChoiceFilterViewController.h"

class TeacherTeachTimesViewController : public TeacherMultiChoiceFilterViewController {
public:
    TeacherTeachTimesViewController();
    // "1" to "7" → "周一" to "周日", anything else "".
    static std::string transformToWeekWithString(const std::string& key);
    // The element's display value from its value.
    void updateDisplayValue();

protected:
    std::optional<std::string> displayValueFor(const std::string& value) const override;
};
