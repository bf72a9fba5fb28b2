/*
 * Tells the mapper which JSON key fills which member of the teacher and institution models, and
 * reads their text fields as booleans or numbers. Text fields go through a table of key and member
 * pointer that a loop registers, while arrays and dictionaries are registered one by one and stay
 * raw JSON. Map pins use the same raw form to count a group's items.
 */
#include "search/results/SearchResultModels.h"

#include "platform/foundation/coding/Json.h"

// An unset field and a text that cannot be read as a boolean both give false.
bool searchFieldBool(const std::optional<std::string>& field) { return field && jsonAsBool(Json(*field)).value_or(false); }
// Unset and unreadable both become 0, so a caller that must tell a missing value from a real zero
// has to test the optional itself.
double searchFieldDouble(const std::optional<std::string>& field) { return field ? jsonAsDouble(Json(*field)).value_or(0) : 0; }

void SearchTeacherModel::describe(ModelSchema<SearchTeacherModel>& s) {
    using M = SearchTeacherModel;
    // A new text field needs its member in the class and a row here; without the row it stays
    // unset after mapping, with no error.
    const std::pair<const char*, std::optional<std::string> M::*> texts[] = {
        {"number", &M::number},
        {"name", &M::name},
        {"avatar", &M::avatar},
        {"detail_url", &M::detail_url},
        {"qid", &M::qid},
        {"is_local", &M::is_local},
        {"lat", &M::lat},
        {"lng", &M::lng},
        {"artificial_rank", &M::artificial_rank},
        {"artificial_url", &M::artificial_url},
        {"has_more", &M::has_more},
        {"short_introduce", &M::short_introduce},
        {"organization_name", &M::organization_name},
        {"display_area", &M::display_area},
        {"distance", &M::distance},
        {"score", &M::score},
        {"comment_count", &M::comment_count},
        {"online_stat", &M::online_stat},
        {"school_age", &M::school_age},
        {"min_price", &M::min_price},
        {"number_of_free_course", &M::number_of_free_course},
        {"show_subject", &M::show_subject},
        {"has_video_introduction", &M::has_video_introduction},
        {"left_top_icon", &M::left_top_icon},
        {"vip", &M::vip},
        {"cellheight", &M::cellheight},
    };
    for (auto& [name, member] : texts) s.text(name, member, true);
    s.array("courses", &M::courses, true)
        .array("tag", &M::tag, true)
        .array("top_icon_list", &M::top_icon_list, true)
        .array("right_icon_list", &M::right_icon_list, true)
        .array("footer_item_list", &M::footer_item_list, true)
        .dictionary("market", &M::market, true);
}

void SearchOrgnizationModel::describe(ModelSchema<SearchOrgnizationModel>& s) {
    using M = SearchOrgnizationModel;
    // These pointers belong to this class, so a field shared with the teacher model still needs
    // its own row here.
    const std::pair<const char*, std::optional<std::string> M::*> texts[] = {
        {"number", &M::number},
        {"name", &M::name},
        {"name_campus", &M::name_campus},
        {"avatar", &M::avatar},
        {"left_top_icon", &M::left_top_icon},
        {"number_of_teacher", &M::number_of_teacher},
        {"number_of_comment", &M::number_of_comment},
        {"distance", &M::distance},
        {"min_price", &M::min_price},
        {"detail_url", &M::detail_url},
        {"qid", &M::qid},
        {"is_local", &M::is_local},
        {"lat", &M::lat},
        {"lng", &M::lng},
        {"artificial_rank", &M::artificial_rank},
        {"artificial_url", &M::artificial_url},
    };
    for (auto& [name, member] : texts) s.text(name, member, true);
    s.array("top_icon_list", &M::top_icon_list, true);
}

// Counts raw entries, whatever their type. A pin without a "list" array gives 0, and the result
// page opens no sheet for a group of 0.
size_t SearchPinItem::memberCount() const {
    const Json& list = jsonArray(data, "list");
    return list.is_array() ? list.size() : 0;
}
