/*
 * Turns JSON replies about groups into model objects, field by field. Each fromJson returns null
 * for anything but a JSON object, so callers have to check the result before use. GroupDetail is
 * the root of a tree: it builds its source, members and notice through their own fromJson, and the
 * source in turn builds its teachers. Teachers and members share one reader for the fields they
 * have in common.
 */
#include "im/core/Models/GroupDetail.h"

Ref<GroupNotice> GroupNotice::fromJson(const Json& json) {
    // Arrays, strings and JSON null are refused here, but an empty object is accepted and still
    // gives a notice.
    if (!json.is_object()) return nullptr;
    auto n = make<GroupNotice>();
    n->content = jsonText(json, "content");
    n->creator = jsonText(json, "creator");
    n->noticeId = jsonLong(json, "id");
    n->user_id = jsonLong(json, "user_id");
    n->user_role = jsonLong(json, "user_role");
    n->create_date = jsonText(json, "create_date");
    return n;
}

// Fills an existing object instead of making one, so each derived type can create itself and then
// reuse this. It assigns all the shared fields, so a field added here is read for teachers and
// members alike.
void GroupPerson::readFrom(const Json& json) {
    avatar = jsonText(json, "avatar");
    is_admin = jsonBool(json, "is_admin");
    is_major = jsonBool(json, "is_major");
    msg_status = jsonLong(json, "msg_status");
    push_status = jsonLong(json, "push_status");
    user_id = jsonLong(json, "user_id");
    user_role = jsonLong(json, "user_role");
    user_name = jsonText(json, "user_name");
    user_number = jsonLong(json, "user_number");
}

Ref<GroupTeacher> GroupTeacher::fromJson(const Json& json) {
    if (!json.is_object()) return nullptr;
    auto t = make<GroupTeacher>();
    t->readFrom(json);
    return t;
}

Ref<GroupDetailMember> GroupDetailMember::fromJson(const Json& json) {
    if (!json.is_object()) return nullptr;
    auto m = make<GroupDetailMember>();
    m->readFrom(json);
    return m;
}

Ref<GroupSource> GroupSource::fromJson(const Json& json) {
    if (!json.is_object()) return nullptr;
    auto s = make<GroupSource>();
    s->course = jsonText(json, "course");
    s->course_arrange = jsonText(json, "course_arrange");
    s->order_url = jsonText(json, "order_url");
    // The teachers sit one level down, inside the source object, while the member list belongs to
    // the detail itself.
    s->major_teacher_list = jsonModelList<GroupTeacher>(json, "major_teacher_list");
    return s;
}

Ref<GroupDetail> GroupDetail::fromJson(const Json& json) {
    if (!json.is_object()) return nullptr;
    auto d = make<GroupDetail>();
    d->group_id = jsonLong(json, "group_id");
    d->group_name = jsonText(json, "group_name");
    d->avatar = jsonText(json, "avatar");
    d->create_time = jsonLong(json, "create_time");
    // The JSON key is description, but the field has another name, so a search for the key alone
    // won't find its users.
    d->detailDescription = jsonText(json, "description");
    d->maxusers = jsonLong(json, "maxusers");
    d->membercount = jsonLong(json, "membercount");
    // Read as a number, unlike avatar above, which is text; the two can't stand in for each other.
    d->origin_avatar = jsonLong(json, "origin_avatar");
    d->status = jsonLong(json, "status");
    d->user_id = jsonLong(json, "user_id");
    d->user_number = jsonLong(json, "user_number");
    d->user_role = jsonLong(json, "user_role");
    d->msg_status = jsonLong(json, "msg_status");
    d->is_admin = jsonBool(json, "is_admin");
    // The nested fromJson applies the same object check, so a source that isn't an object leaves
    // this null while the rest of the detail is still filled. The notice below works the same way,
    // and readers must test both.
    d->group_source = GroupSource::fromJson(jsonObject(json, "group_source"));
    d->member_list = jsonModelList<GroupDetailMember>(json, "member_list");
    d->notice = GroupNotice::fromJson(jsonObject(json, "notice"));
    return d;
}

Ref<GroupFile> GroupFile::fromJson(const Json& json) {
    if (!json.is_object()) return nullptr;
    auto f = make<GroupFile>();
    // The file's own id comes from the plain id key and is separate from storage_id, so the two
    // must not be swapped in later requests.
    f->fileId = jsonLong(json, "id");
    f->storage_id = jsonLong(json, "storage_id");
    f->user_role = jsonLong(json, "user_role");
    f->user_id = jsonLong(json, "user_id");
    f->filesize = jsonLong(json, "filesize");
    f->user_name = jsonText(json, "user_name");
    f->file_url = jsonText(json, "file_url");
    f->file_type = jsonText(json, "file_type");
    f->filename = jsonText(json, "filename");
    f->info = jsonText(json, "info");
    // Kept as text here, whereas GroupDetail reads a key of the same name as a number.
    f->create_time = jsonText(json, "create_time");
    f->show_delete = jsonBool(json, "show_delete");
    f->support_preview = jsonBool(json, "support_preview");
    return f;
}

Ref<GroupListFile> GroupListFile::fromJson(const Json& json) {
    if (!json.is_object()) return nullptr;
    auto l = make<GroupListFile>();
    l->page_size = jsonLong(json, "page_size");
    // The total is taken from the reply as sent and isn't compared with the number of entries in
    // the list.
    l->total = jsonLong(json, "total");
    l->list = jsonModelList<GroupFile>(json, "list");
    return l;
}
