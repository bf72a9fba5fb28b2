#include "network/api/APIClient.h"

#include "app/Base/UserDefaultTool.h"
#include "network/api/APIEndpoint.h"
#include "network/core/AppConfig.h"

void APIClient::cancelWithObject(const Ref<NSObject>& object) {
    if (auto operation = std::dynamic_pointer_cast<VXCNNetRequestOperation>(object)) operation->cancel();
}

Json APIClient::addLoginCommonParameter(const Json& form) {
    Json out = form.is_object() ? form : Json::object();
    auto store = UserDefaultTool::shareInstance();
    if (auto cid = store->baidu_cid(); cid && !cid->empty()) out["baidu_cid"] = *cid;
    if (auto uid = store->baidu_uid(); uid && !uid->empty()) out["baidu_uid"] = *uid;
    return out;
}

namespace {

void upload(const std::string& path, const char* endpoint, const char* formate, const char* mineType, NetToolSuccess success,
            VXCNFailureHandler failure, VXCNProgressHandler progress) {
    Json file{{"formate", formate},
              {"name", "attachment"},
              {"fileName", "attachment"},
              {"mineType", mineType},
              {"data", Json::array({path})}};
    std::string url = UIApplication_AppConfig::appConfig()->baseUrl().value_or("") + endpoint;
    NetTool::httpPostFileAddrRequest(url, file, Json(), std::move(success), api_detail::errorToast(std::move(failure)),
                                     std::move(progress));
}

}  // namespace

void APIClient::networkUpLoadImageWithAttachement(const std::string& path, NetToolSuccess success, VXCNFailureHandler failure,
                                                  VXCNProgressHandler progress) {
    upload(path, "/storage/uploadImage", "jpg", "image/jpg", std::move(success), std::move(failure), std::move(progress));
}

void APIClient::networkUpLoadAudioWithAttachement(const std::string& path, NetToolSuccess success, VXCNFailureHandler failure,
                                                  VXCNProgressHandler progress) {
    upload(path, "/storage/uploadAudio", "mp3", "audio/mp3", std::move(success), std::move(failure), std::move(progress));
}
