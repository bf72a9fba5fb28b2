/*
 * Turns the entry screen's state and the shared filter into one request for teachers around a
 * centre, mapping values that are not set to null so that they are not sent.
 */
#include "location/nearby/LbsAroundTeacherRequest.h"

#include "location/nearby/NearTeacherViewController.h"
#include "network/api/APIClient+Map.h"
#include "platform/foundation/coding/Json.h"

namespace LbsAroundTeacherRequest {
Json filterText(const Json& filters, const char* key) {
    std::string value = jsonText(filters, key);
    return value.empty() ? Json() : Json(value);
}

APIOperation send(const Ref<NearTeacherViewController>& entry, CLLocationCoordinate2D centre, const Json& filters, bool isMap,
                  long nextCursor, NetToolSuccess success, VXCNFailureHandler failure) {
    // A missing screen or subject counts as id 0, which becomes null below and so asks for
    // teachers of any subject. A missing screen also gives radius 0. The returned operation is
    // what the caller needs to cancel the request.
    const std::string course = std::to_string(entry && entry->subject ? entry->subject->subject_id : 0);
    return APIClient::networkLbsGetAroundTeacherWithlng(
        Json(centre.longitude), Json(centre.latitude), Json(entry ? entry->radius : 0), isMap,
        course == "0" ? Json() : Json(course), filterText(filters, "sex"), filterText(filters, "date"),
        filterText(filters, "approach"), filterText(filters, "video"), filterText(filters, "has_class"),
        filterText(filters, "teacher_type"), nextCursor, std::move(success), std::move(failure));
}
}  // namespace LbsAroundTeacherRequest
