#pragma once
// The catalogue of the marketplace's HTTP endpoints: one function per endpoint, each built from a
// row of its group's table by one engine (APIEndpoint.h), declared in the group's header
// (APIClient+Course.h, …) so a screen includes only the groups it calls. Arguments are Json
// values: texts and numbers as given, null for a missing value. Handlers run on the main thread.

#include <string>

#include "network/core/NetTool.h"
#include "platform/foundation/time/NSDate.h"

using APIArg = const Json&;
using APIOperation = Ref<VXCNNetRequestOperation>;

namespace APIClient {
// Cancels a request handle; any other object, or none, is left alone.
void cancelWithObject(const Ref<NSObject>& object);

// Adds the stored push ids "baidu_cid" / "baidu_uid" when they are stored and not empty.
Json addLoginCommonParameter(const Json& form);
void networkUpLoadImageWithAttachement(const std::string& path, NetToolSuccess success, VXCNFailureHandler failure,
                                       VXCNProgressHandler progress);
void networkUpLoadAudioWithAttachement(const std::string& path, NetToolSuccess success, VXCNFailureHandler failure,
                                       VXCNProgressHandler progress);
}  // namespace APIClient
