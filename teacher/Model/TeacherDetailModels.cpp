#include "teacher/Model/TeacherDetailHomeModel.h"

bool TeacherDetailCourseModel::isFreePrice(const std::optional<std::string>& price) {
    if (!price) return true;
    size_t b = price->find_first_not_of(" \t\r\n"), e = price->find_last_not_of(" \t\r\n");
    return b == std::string::npos ? false : price->substr(b, e - b + 1) == "0";
}

Ref<TeacherDetailHomeModel> TeacherDetailHomeModel::initWithDic(const Json& dictionary) {
    // The mapper lets a required nested model through when the value is not an object (an
    // empty array, say); the detail reply needs both parts as objects.
    for (const char* key : {"experience", "cases"})
        if (!dictionary.is_object() || !dictionary.contains(key) || !dictionary[key].is_object()) return nullptr;
    return ServerModel<TeacherDetailHomeModel>::initWithDictionary(dictionary, nullptr);
}

namespace {
long integerValue(const std::optional<std::string>& text) { return text ? jsonAsLong(Json(*text)).value_or(0) : 0; }
}  // namespace

long TeacherDetailHomeModel::totalCourseCount() const { return courses ? integerValue(courses->total_course_count) : 0; }
long TeacherDetailHomeModel::canOrderCourseCount() const { return courses ? integerValue(courses->can_order_course_count) : 0; }
bool TeacherDetailHomeModel::hasMedia() const { return album && album->media_list.is_array() && !album->media_list.empty(); }
