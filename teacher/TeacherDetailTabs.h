#pragma once
// The three tabs of the teacher detail page. Each shows the sections of its data in its own
// scroll view under the page's header.

#include <optional>
#include <string>

#include "teacher/TeacherDetailTabViewController.h"

class TeacherBaseModel;
class TeacherDetailHomeModel;

class TeacherDetailHomeViewController : public TeacherDetailTabViewController {
public:
    void setHomeModel(const Ref<TeacherDetailHomeModel>& model) { homeModel = model; }
    Ref<TeacherDetailHomeModel> homeModel;

protected:
    void reloadContent() override;
};

class TeacherDetailCoursesViewController : public TeacherDetailTabViewController {
public:
    void setTeacherInfo(const Ref<TeacherBaseModel>& info) { teacherInfo = info; }
    void setTeacher_id(const std::optional<std::string>& number) { teacher_id = number; }
    void setAutoScrollToCourse(bool scroll) { autoScrollToCourse = scroll; }
    // The courses tab follows the page's offsets itself.
    bool setScrollViewOffsetY(double y) override;
    Ref<TeacherBaseModel> teacherInfo;
    std::optional<std::string> teacher_id;
    bool autoScrollToCourse = false;
    std::optional<double> followedOffsetY;

protected:
    void reloadContent() override;
};

class TeacherDetailAlbumViewController : public TeacherDetailTabViewController {
public:
    void setTeacherNum(const std::optional<std::string>& number) { teacherNum = number; }
    std::optional<std::string> teacherNum;

protected:
    void reloadContent() override;
};
