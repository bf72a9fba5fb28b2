// A reply body as the app reads it: the JSON serializer of the HTTP client, the envelope, and a
// model of every field kind the model engine knows (self-nested ones too), built and exported.
#include "app/Base/Model/BaseModel.h"
#include "network/core/Response.h"
#include "platform/net/HTTPJSONResponseSerializer.h"

namespace {
// Has one field for each plain kind: text, number, integer, boolean, dictionary and array. The
// price is described with a dotted path, so a nested value is looked for as well as top-level
// keys.
class LeafModel : public ServerModel<LeafModel> {
public:
    std::optional<std::string> name, price;
    std::optional<double> score;
    int64_t id = 0;
    bool vip = false;
    Json extra, photos;
    static void describe(ModelSchema<LeafModel>& s) {
        s.text("name", &LeafModel::name, true)
            .text("price", &LeafModel::price, true, "price.teacher.value")
            .number("score", &LeafModel::score, true)
            .integer("id", &LeafModel::id, true)
            .boolean("vip", &LeafModel::vip, true)
            .dictionary("extra", &LeafModel::extra, true)
            .array("photos", &LeafModel::photos, true);
    }
};

// Refers to itself once singly and once in a list, so the tree of models grows as deep as the
// input nests its "child" and "children" entries.
class TreeModel : public ServerModel<TreeModel> {
public:
    Ref<LeafModel> leaf;
    Ref<TreeModel> child;
    std::vector<Ref<TreeModel>> children;
    std::vector<Ref<LeafModel>> leaves;
    static void describe(ModelSchema<TreeModel>& s) {
        s.model("leaf", &TreeModel::leaf, true)
            .model("child", &TreeModel::child, true)
            .models("children", &TreeModel::children, true)
            .models("leaves", &TreeModel::leaves, true, "result.list");
    }
};

// Leaves out the flag that the other two models pass as true, so its two fields run with the
// schema's default for it.
class RequiredModel : public ServerModel<RequiredModel, LeafModel> {
public:
    std::optional<std::string> code;
    Ref<LeafModel> result;
    static void describe(ModelSchema<RequiredModel>& s) {
        s.text("code", &RequiredModel::code).model("result", &RequiredModel::result);
    }
};

// Runs the three ways in, one model, a list and an optional list, on the same value whatever its
// shape, so each also meets input meant for another. The exports run only for their effect; their
// text is dropped.
template <class M> void build(const Json& value) {
    if (auto m = M::initWithDic(value)) (void)m->toJSONString();
    for (auto& m : M::initWithNSArrayDic(value)) (void)m->toDictionary();
    if (auto list = M::arrayOfModelsFromDictionaries(value))
        for (auto& m : *list) (void)m->toDictionary();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HTTPResponse reply;
    reply.statusCode = 200;
    reply.headers = {{"Content-Type", "application/json"}};
    reply.body.assign(data, data + size);
    HTTPJSONResult read = HTTPJSONResponseSerializer().read(reply);
    if (!read.ok()) return 0;
    auto response = make<Response>(read.object);
    (void)response->description();
    // Models are built from the whole body and from the result the envelope took out of it.
    // Pointers avoid copying the JSON, and both owners live until the loop ends.
    for (const Json* value : {&read.object, &response->result}) {
        build<LeafModel>(*value);
        build<TreeModel>(*value);
        build<RequiredModel>(*value);
    }
    return 0;
}
