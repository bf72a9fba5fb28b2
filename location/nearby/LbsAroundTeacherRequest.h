#pragma once
// The "lbs/aroundTeacher" request of the nearby list and map: the centre, the entry screen's
// radius and subject ("course" left out when empty or "0") and each filter field the shared
// dictionary holds a non-empty text for.

#include "network/api/APIClient.h"
#include "platform/location/CLLocation.h"

class NearTeacherViewController;

namespace LbsAroundTeacherRequest {
// The filter's text under the key, or null (not sent) when absent or empty.
Json filterText(const Json& filters, const char* key);
APIOperation send(const Ref<NearTeacherViewController>& entry, CLLocationCoordinate2D centre, const Json& filters, bool isMap,
                  long nextCursor, NetToolSuccess success, VXCNFailureHandler failure);
}  // namespace LbsAroundTeacherRequest
