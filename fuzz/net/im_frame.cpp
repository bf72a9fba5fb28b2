// One websocket frame through the IM socket engine's frame handling, with delegates that take
// whatever it makes of it.
#include "im/core/Engine/Socket/VXIMSocketEngine.h"
#include "im/core/Engine/IMReplyModels.h"

namespace {
// Its overrides do nothing. What matters is that the engine gets as far as calling them with the
// models it made.
class Listener : public IMEnginePollingDelegate, public IMEnginePostMessageDelegate {
public:
    void onShouldStartPolling() override {}
    void onPollingFinish(const Ref<PollingResultModel>&) override {}
    void onPostMessageSucc_result(const Ref<IMMessage>&, const Ref<SendMsgModel>&) override {}
    void onPostMessageFail_error(const Ref<IMMessage>&, const Ref<NSError>&) override {}
    void onPostMessageAchiveSucc_result(const Ref<IMMessage>&, const Ref<PostAchiveModel>&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto listener = std::make_shared<Listener>();
    // Listener and engine are static, so each input after the first meets the same engine, with
    // whatever state earlier frames left in it.
    static auto engine = [] {
        auto e = make<VXIMSocketEngine>();
        e->pollingDelegate = listener;
        e->postMessageDelegate = listener;
        return e;
    }();
    engine->setEngineActive(true);
    // The string is built from pointer and length, so zero bytes inside the frame stay in it.
    engine->didReciveMessage(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
