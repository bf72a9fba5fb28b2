// The client's JSON reader against the library's own reader: the same texts accepted, the same
// values with the same number types and member order, and nesting past the reader's limit refused.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/coding/JsonReader.h"

namespace {
// The deepest nesting of containers, empty ones included; walked without recursion.
int depthOf(const Json& root) {
    int deepest = 0;
    std::vector<std::pair<const Json*, int>> pending{{&root, 0}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        if (value->is_object())
            for (const auto& m : value->items()) pending.push_back({&m.value(), depth + 1});
        else
            for (const auto& e : *value) pending.push_back({&e, depth + 1});
    }
    return deepest;
}

// Equal values of equal types, members in the same order; a double equal bit for bit.
bool same(const Json& a, const Json& b) {
    std::vector<std::pair<const Json*, const Json*>> pending{{&a, &b}};
    while (!pending.empty()) {
        auto [x, y] = pending.back();
        pending.pop_back();
        if (x->type() != y->type()) return false;
        if (x->is_object()) {
            if (x->size() != y->size()) return false;
            auto i = x->items().begin();
            auto j = y->items().begin();
            for (; i != x->items().end(); ++i, ++j) {
                if (i.key() != j.key()) return false;
                pending.push_back({&i.value(), &j.value()});
            }
        } else if (x->is_array()) {
            if (x->size() != y->size()) return false;
            for (size_t k = 0; k < x->size(); ++k) pending.push_back({&(*x)[k], &(*y)[k]});
        } else if (x->is_number_float()) {
            double p = x->get<double>(), q = y->get<double>();
            if (std::memcmp(&p, &q, sizeof p) != 0) return false;
        } else if (*x != *y) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void disagree(const char* what, std::string_view text) {
    std::fprintf(stderr, "JSON readers disagree (%s) on %zu bytes: %.*s\n", what, text.size(),
                 static_cast<int>(std::min<size_t>(text.size(), 200)), text.data());
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    Json ours = jsonParse(text, &why);
    Json theirs = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (theirs.is_discarded()) {
        if (!ours.is_discarded()) disagree("accepted what the library refuses", text);
        return 0;
    }
    if (depthOf(theirs) > kJsonMaxDepth) {
        if (!ours.is_discarded()) disagree("accepted nesting past the limit", text);
        return 0;
    }
    if (ours.is_discarded()) disagree(why.c_str(), text);
    if (!same(ours, theirs)) disagree("different values", text);
    return 0;
}
