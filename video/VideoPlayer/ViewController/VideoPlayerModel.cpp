/*
 * Brings two differently nested replies into one flat set of fields, then answers which definition
 * can be played and from which URL. The factories copy values without judging them; type and
 * content are checked only when a URL or a text is asked for. A missing or misplaced level in the
 * reply gives null fields instead of an error, so callers must expect null from each of them.
 */
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"

#include "platform/foundation/NSURL.h"

namespace {
// objectValueForKey: — nil for an absent key, a null, or a receiver that is no dictionary.
Json valueOf(const Json& object, const char* key) {
    // This check lets lookups be chained: when an outer key is missing, the inner lookup receives
    // null and returns null in turn.
    if (!object.is_object()) return Json();
    auto it = object.find(key);
    return it == object.end() ? Json() : *it;
}

// Null, a number and an empty string all count as no address.
bool filled(const Json& value) { return value.is_string() && !value.get<std::string>().empty(); }
}  // namespace

std::string VideoPlayerModel::text(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number()) return value.dump();
    // Null, booleans, arrays and objects end here and read as empty text.
    return "";
}

Ref<VideoPlayerModel> VideoPlayerModel::initWithPlayInfoDictionary(const Json& dictionary) {
    auto m = make<VideoPlayerModel>();
    Json play = valueOf(dictionary, "play_info");
    Json low = valueOf(play, "low"), high = valueOf(play, "high"), super = valueOf(play, "superHD");
    m->lowVideoUrlString = valueOf(low, "url");
    m->lowDefinition = valueOf(low, "definition");
    m->highVideoUrlString = valueOf(high, "url");
    m->highDefinition = valueOf(high, "definition");
    m->superVideoUrlString = valueOf(super, "url");
    m->superDefinition = valueOf(super, "definition");
    // The cover lies at the top level of this reply, while the other factory finds it inside
    // play_info.
    m->screenShotUrlString = valueOf(dictionary, "init_pic");
    Json ads = valueOf(dictionary, "ads");
    m->beginUrlString = valueOf(ads, "begin_url");
    m->endUrlString = valueOf(ads, "end_url");
    m->vid = valueOf(dictionary, "video_id");
    return m;
}

Ref<VideoPlayerModel> VideoPlayerModel::initWithLeTVDictionary(const Json& dictionary) {
    auto m = make<VideoPlayerModel>();
    Json ads = valueOf(dictionary, "ads");
    m->beginUrlString = valueOf(ads, "begin_url");
    m->endUrlString = valueOf(ads, "end_url");
    m->screenShotUrlString = valueOf(valueOf(dictionary, "play_info"), "init_pic");
    Json info = valueOf(dictionary, "video_info");
    m->addTime = valueOf(info, "add_time");
    m->duration = valueOf(info, "video_duration");
    m->vid = valueOf(info, "video_id");
    m->videoName = valueOf(info, "video_name");
    Json media = valueOf(info, "media");
    // Writes straight into the model's fields through the two references. For "low" the address is
    // read from media, low, play_url, main_url, and the name from media, low, definition; a gap on
    // the way leaves that field null.
    auto entry = [&](const char* key, Json& url, Json& name) {
        Json e = valueOf(media, key);
        url = valueOf(valueOf(e, "play_url"), "main_url");
        name = valueOf(e, "definition");
    };
    entry("low", m->lowVideoUrlString, m->lowDefinition);
    entry("high", m->highVideoUrlString, m->highDefinition);
    entry("superHD", m->superVideoUrlString, m->superDefinition);
    return m;
}

Ref<NSURL> VideoPlayerModel::getVideoUrlWithDefinitionType(unsigned long definitionType) const {
    const Json* value = definitionType == VideoDefinitionTypeLow     ? &lowVideoUrlString
                        : definitionType == VideoDefinitionTypeHigh  ? &highVideoUrlString
                        : definitionType == VideoDefinitionTypeSuper ? &superVideoUrlString
                                                                     : nullptr;
    // Type 0 and unknown types leave the pointer null, and a field that holds no string cannot be
    // an address.
    if (!value || !value->is_string()) return nullptr;
    auto url = NSURL::URLWithString(value->get<std::string>());
    // A text that makes no absolute address plays nothing.
    if (!url || url->scheme().empty()) return nullptr;
    return url;
}

// Tests from low to super, so a model with only high and super filled gives 2. It checks just for
// a non-empty string; getVideoUrlWithDefinitionType can still return nil for the result when the
// text is no absolute address.
unsigned long VideoPlayerModel::getSupportDefinitionType() const {
    if (filled(lowVideoUrlString)) return VideoDefinitionTypeLow;
    if (filled(highVideoUrlString)) return VideoDefinitionTypeHigh;
    if (filled(superVideoUrlString)) return VideoDefinitionTypeSuper;
    return VideoDefinitionTypeNone;
}
