#pragma once
// "上课方式": any set of the four lesson ways.

#include "location/nearby/filters/TeacherMultiChoiceFilterViewController.h"

class TeacherTeachMethodViewController : public TeacherMultiChoiceFilterViewController {
public:
    TeacherTeachMethodViewController();
    // "1" 协商地点, "2" 在线授课, "4" 学生上门, "8" 老师上门, anything else "".
    static std::string transformToApprachWithString(const std::string& key);

protected:
    std::optional<std::string> displayValueFor(const std::string& value) const override;
};
