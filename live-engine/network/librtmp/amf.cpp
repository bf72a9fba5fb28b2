/*
 * Converts between AMF bytes and AmfProperty/AmfObject trees, and looks up or logs what such a
 * tree holds. Encoders hand a write position from one to the next, and a null position passes
 * through, so a chain of calls needs one check at its end. Decoders return the bytes they
 * consumed, which callers use to step forward, and recurse with a growing depth that is capped.
 * AMF0 decoding enters the AMF3 half at an AMF_AVMPLUS marker, and AMF3 values are stored under
 * AMF0 types so that lookup and dumping handle a single set of types.
 */
#include "live-engine/network/librtmp/amf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "live-engine/network/librtmp/log.h"

namespace {
// AMF_PropertyAt returns a reference, so a miss needs an object that lives as long as the program.
const AmfProperty kInvalidProperty{};
// Set when a value nests too deep: the whole decode fails then, with no resync inside it.
thread_local bool t_tooDeep = false;
// An empty name (two zero length bytes) followed by the AMF_OBJECT_END marker, 9.
constexpr uint8_t kEndMarker[3] = {0, 0, 9};
}  // namespace

// Writes the high byte first: 258 becomes 01 02. Higher bits of v are dropped, so the caller keeps
// the value in range.
uint8_t* AMF_PutInt16(uint8_t* out, uint8_t* end, unsigned v) {
    if (!out || end - out < 2) return nullptr;
    out[0] = uint8_t(v >> 8);
    out[1] = uint8_t(v);
    return out + 2;
}
uint8_t* AMF_PutInt24(uint8_t* out, uint8_t* end, unsigned v) {
    if (!out || end - out < 3) return nullptr;
    out[0] = uint8_t(v >> 16);
    out[1] = uint8_t(v >> 8);
    out[2] = uint8_t(v);
    return out + 3;
}
uint8_t* AMF_PutInt32(uint8_t* out, uint8_t* end, unsigned v) {
    if (!out || end - out < 4) return nullptr;
    out[0] = uint8_t(v >> 24);
    out[1] = uint8_t(v >> 16);
    out[2] = uint8_t(v >> 8);
    out[3] = uint8_t(v);
    return out + 4;
}
// The length decides the form: 65535 bytes still fit the 16-bit length of AMF_STRING, while 65536
// switch to AMF_LONG_STRING with a 32-bit length. The space check covers marker, length and text
// together (n + 3 or n + 5), so nothing is written when the string does not fit.
uint8_t* AMF_PutString(uint8_t* out, uint8_t* end, const std::string& s) {
    if (!out) return nullptr;
    const size_t n = s.size();
    if (n < 65536) {
        if (size_t(end - out) < n + 3) return nullptr;
        *out++ = AMF_STRING;
        out = AMF_PutInt16(out, end, unsigned(n));
    } else {
        if (size_t(end - out) < n + 5) return nullptr;
        *out++ = AMF_LONG_STRING;
        out = AMF_PutInt32(out, end, unsigned(n));
    }
    memcpy(out, s.data(), n);
    return out + n;
}
uint8_t* AMF_PutNumber(uint8_t* out, uint8_t* end, double d) {
    if (!out || end - out < 9) return nullptr;
    *out++ = AMF_NUMBER;
    uint64_t bits;
    // Copying the bits avoids reading a double through an integer pointer. The loop then sends the
    // top byte first on any host: 1.0 goes out as 3F F0 and six zero bytes.
    memcpy(&bits, &d, 8);
    for (int i = 7; i >= 0; --i) *out++ = uint8_t(bits >> (i * 8));
    return out;
}
uint8_t* AMF_PutBoolean(uint8_t* out, uint8_t* end, bool b) {
    if (!out || end - out < 2) return nullptr;
    *out++ = AMF_BOOLEAN;
    *out++ = b ? 1 : 0;
    return out;
}
// A member name has a 16-bit length but no type marker, so a name over 65535 bytes is refused. The
// null returned then makes the value encoder that receives it return null too.
static uint8_t* putName(uint8_t* out, uint8_t* end, const std::string& name) {
    if (!out || size_t(end - out) < name.size() + 2 || name.size() > 0xFFFF) return nullptr;
    out = AMF_PutInt16(out, end, unsigned(name.size()));
    memcpy(out, name.data(), name.size());
    return out + name.size();
}
uint8_t* AMF_PutNamedString(uint8_t* out, uint8_t* end, const std::string& n, const std::string& v) {
    return AMF_PutString(putName(out, end, n), end, v);
}
uint8_t* AMF_PutNamedNumber(uint8_t* out, uint8_t* end, const std::string& n, double v) {
    return AMF_PutNumber(putName(out, end, n), end, v);
}
uint8_t* AMF_PutNamedBoolean(uint8_t* out, uint8_t* end, const std::string& n, bool v) {
    return AMF_PutBoolean(putName(out, end, n), end, v);
}

static uint8_t* putNull(uint8_t* out, uint8_t* end) {
    if (!out || end - out < 1) return nullptr;
    *out++ = AMF_NULL;
    return out;
}

// An empty name is left out entirely, which is how array elements and standalone values are
// written. Booleans are taken from the number field, where the decoders put them. A type without
// an encoder here, such as AMF_DATE, is logged and written as null.
uint8_t* AMFProp_Encode(const AmfProperty& p, uint8_t* out, uint8_t* end) {
    if (!out) return nullptr;
    if (p.type != AMF_INVALID && !p.name.empty()) out = putName(out, end, p.name);
    switch (p.type) {
        case AMF_NUMBER: return AMF_PutNumber(out, end, p.number);
        case AMF_BOOLEAN: return AMF_PutBoolean(out, end, p.number != 0);
        case AMF_STRING: return AMF_PutString(out, end, p.string);
        case AMF_NULL: return putNull(out, end);
        case AMF_OBJECT: return AMF_Encode(p.object, out, end);
        case AMF_ECMA_ARRAY: return AMF_EncodeEcmaArray(p.object, out, end);
        case AMF_STRICT_ARRAY: return AMF_EncodeStrictArray(p.object, out, end);
        case AMF_INVALID: return putNull(out, end);
        default: RTMP_Trace(RTMP_LOGERROR, "%s, invalid type. %d", "AMFProp_Encode", p.type); return putNull(out, end);
    }
}

// On failure this returns the position before the failed member, not null. Bytes already written
// for that member are then overwritten by the end marker, so the object stays well formed.
static uint8_t* encodeMembers(const AmfObject& obj, uint8_t* out, uint8_t* end) {
    for (int i = 0; i < obj.count(); ++i) {
        uint8_t* r = AMFProp_Encode(obj.props[size_t(i)], out, end);
        if (!r) {
            RTMP_Trace(RTMP_LOGERROR, "AMF_Encode - failed to encode property in index %d", i);
            return out;  // the rest is left out; the caller still closes the object when it fits
        }
        out = r;
    }
    return out;
}
static uint8_t* putEnd(uint8_t* out, uint8_t* end) {
    if (!out || end - out < 3) return nullptr;
    memcpy(out, kEndMarker, 3);
    return out + 3;
}
// The four bytes checked are the marker and the three-byte end marker, the size of an empty
// object.
uint8_t* AMF_Encode(const AmfObject& obj, uint8_t* out, uint8_t* end) {
    if (!out || end - out < 4) return nullptr;
    *out++ = AMF_OBJECT;
    return putEnd(encodeMembers(obj, out, end), end);
}
uint8_t* AMF_EncodeEcmaArray(const AmfObject& obj, uint8_t* out, uint8_t* end) {
    if (!out || end - out < 8) return nullptr;
    *out++ = AMF_ECMA_ARRAY;
    out = AMF_PutInt32(out, end, unsigned(obj.count()));
    return putEnd(encodeMembers(obj, out, end), end);
}
// A strict array has no end marker, so the reader relies on the count alone. A member that does
// not fit therefore fails the whole array instead of being dropped as in encodeMembers.
uint8_t* AMF_EncodeStrictArray(const AmfObject& obj, uint8_t* out, uint8_t* end) {
    if (!out || end - out < 5) return nullptr;
    *out++ = AMF_STRICT_ARRAY;
    out = AMF_PutInt32(out, end, unsigned(obj.count()));
    for (const auto& p : obj.props) {
        // Works on a copy because AMFProp_Encode writes a name whenever there is one, and strict
        // array elements carry none.
        AmfProperty unnamed = p;
        unnamed.name.clear();
        out = AMFProp_Encode(unnamed, out, end);
        if (!out) return nullptr;
    }
    return out;
}

// The casts to unsigned come before the shifts, so a first byte of 0x80 or more does not shift
// into a sign bit.
unsigned AMF_GetInt16(const uint8_t* d) { return unsigned(d[0]) << 8 | d[1]; }
unsigned AMF_GetInt24(const uint8_t* d) { return unsigned(d[0]) << 16 | unsigned(d[1]) << 8 | d[2]; }
unsigned AMF_GetInt32(const uint8_t* d) { return unsigned(d[0]) << 24 | unsigned(d[1]) << 16 | unsigned(d[2]) << 8 | d[3]; }
double AMF_GetNumber(const uint8_t* d) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | d[i];
    double v;
    memcpy(&v, &bits, 8);
    return v;
}

// Reads an optional name, then the marker, then the body that the marker calls for. Each case
// checks the remaining size before reading and sets used to the length of its body. After a
// failure prop may be partly filled, so callers must go by the return value.
int AMFProp_Decode(AmfProperty* prop, const uint8_t* data, int size, bool withName, int depth) {
    *prop = AmfProperty{};
    if (!data || size <= 0) {
        RTMP_Trace(RTMP_LOGDEBUG, "%s: Empty buffer/no buffer pointer!", "AMFProp_Decode");
        return -1;
    }
    if (depth > kAmfMaxDepth) {
        t_tooDeep = true;
        return -1;
    }
    // Depth 0 is an outermost call; a flag left over from an earlier failed message on this thread
    // must not affect this one.
    if (depth == 0) t_tooDeep = false;
    const int origSize = size;
    if (withName) {
        if (size < 4) {
            RTMP_Trace(RTMP_LOGDEBUG, "%s: Not enough data for decoding with name, less than 4 bytes!", "AMFProp_Decode");
            return -1;
        }
        int nameSize = int(AMF_GetInt16(data));
        if (nameSize > size - 2) {
            RTMP_Trace(RTMP_LOGDEBUG, "%s: Name size out of range: namesize (%d) > len (%d) - 2", "AMFProp_Decode", nameSize,
                       size);
            return -1;
        }
        prop->name.assign(reinterpret_cast<const char*>(data + 2), size_t(nameSize));
        data += 2 + nameSize;
        size -= 2 + nameSize;
    }
    if (size < 1) return -1;
    const uint8_t marker = *data++;
    size--;
    // Stored as read; the cases below replace it where several wire types share one stored type.
    prop->type = marker;
    int used = 0;
    switch (marker) {
        case AMF_NUMBER:
            if (size < 8) return -1;
            prop->number = AMF_GetNumber(data);
            used = 8;
            break;
        case AMF_BOOLEAN:
            if (size < 1) return -1;
            prop->number = data[0] ? 1.0 : 0.0;
            used = 1;
            break;
        case AMF_STRING: {
            if (size < 2) return -1;
            unsigned n = AMF_GetInt16(data);
            if (int(n) > size - 2) return -1;
            prop->string.assign(reinterpret_cast<const char*>(data + 2), n);
            used = 2 + int(n);
            break;
        }
        // The nested object consumes its own end marker, so r covers it. The depth grows here and
        // not in the member loop, so it counts nesting and not members.
        case AMF_OBJECT: {
            int r = AMF_DecodeObject(&prop->object, data, size, true, depth + 1);
            if (r < 0) return -1;
            used = r;
            break;
        }
        // Folded into one type, so callers test for AMF_NULL only.
        case AMF_NULL:
        case AMF_UNDEFINED:
        case AMF_UNSUPPORTED: prop->type = AMF_NULL; break;
        // The four count bytes are skipped unread: the members are named and run up to an end
        // marker, just as in an object.
        case AMF_ECMA_ARRAY: {
            if (size < 4) return -1;
            int r = AMF_DecodeObject(&prop->object, data + 4, size - 4, true, depth + 1);
            if (r < 0) return -1;
            used = r + 4;
            break;
        }
        case AMF_STRICT_ARRAY: {
            if (size < 4) return -1;
            // Comparing as unsigned before the cast also rejects counts too large for an int.
            unsigned count = AMF_GetInt32(data);
            if (count > unsigned(size - 4)) return -1;  // every value takes at least one byte
            int r = AMF_DecodeStrictArray(&prop->object, data + 4, size - 4, int(count), false, depth + 1);
            if (r < 0) return -1;
            used = r + 4;
            break;
        }
        case AMF_DATE:
            RTMP_Trace(RTMP_LOGDEBUG, "AMF_DATE");
            if (size < 10) return -1;
            prop->number = AMF_GetNumber(data);
            // The offset is signed: bytes FF C4 read as 65476 and become -60.
            prop->utcOffset = int16_t(AMF_GetInt16(data + 8));
            used = 10;
            break;
        case AMF_LONG_STRING:
        case AMF_XML_DOC: {
            if (size < 4) return -1;
            unsigned n = AMF_GetInt32(data);
            if (n & 0x80000000u) n = 0;
            if (n > unsigned(size - 4)) return -1;
            prop->string.assign(reinterpret_cast<const char*>(data + 4), n);
            // The long form differs only in its length field, and AMF_PutString picks the form
            // again from the size. XML documents keep their own type.
            if (marker == AMF_LONG_STRING) prop->type = AMF_STRING;
            used = 4 + int(n);
            break;
        }
        // The rest of the value is in AMF3. Storing the result as AMF_OBJECT lets AMF_FindProperty
        // and the dump walk it like any other object.
        case AMF_AVMPLUS: {
            int r = AMF3_Decode(&prop->object, data, size, true, depth + 1);
            if (r < 0) return -1;
            prop->type = AMF_OBJECT;
            used = r;
            break;
        }
        case AMF_MOVIECLIP: RTMP_Trace(RTMP_LOGERROR, "AMF_MOVIECLIP reserved!"); return -1;
        case AMF_REFERENCE: RTMP_Trace(RTMP_LOGERROR, "AMF_REFERENCE not supported!"); return -1;
        case AMF_RECORDSET: RTMP_Trace(RTMP_LOGERROR, "AMF_RECORDSET reserved!"); return -1;
        case AMF_TYPED_OBJECT: RTMP_Trace(RTMP_LOGERROR, "AMF_TYPED_OBJECT not supported!"); return -1;
        case AMF_OBJECT_END: return -1;
        default:
            RTMP_Trace(RTMP_LOGDEBUG, "%s - unknown datatype 0x%02x, @%p", "AMFProp_Decode", marker, (const void*)(data - 1));
            return -1;
    }
    // By now size has shrunk by the name and marker, and used adds the body. A number named "ab"
    // gives 4 + 1 + 8 = 13.
    return origSize - size + used;
}

// Reads members until the end marker and tries to recover from a bad one: it skips ahead to the
// next end marker and keeps the members already decoded. That still counts as success. Data that
// ends cleanly without a marker is accepted as well; only running out while skipping returns -1.
int AMF_DecodeObject(AmfObject* obj, const uint8_t* data, int size, bool withNames, int depth) {
    obj->props.clear();
    if (depth > kAmfMaxDepth) {
        t_tooDeep = true;
        return -1;
    }
    if (depth == 0) t_tooDeep = false;
    const int origSize = size;
    bool error = false;
    int skipped = 0;
    while (size > 0) {
        // Tested before decoding a member, since these bytes would otherwise be read as an empty
        // name with a marker that AMFProp_Decode rejects.
        if (size >= 3 && memcmp(data, kEndMarker, 3) == 0) {
            size -= 3;
            error = false;
            break;
        }
        if (error) {
            // One line for the first skipped byte, not one per byte: a corrupt message must
            // not flood the log.
            if (skipped++ == 0) RTMP_Trace(RTMP_LOGERROR, "DECODING ERROR, IGNORING BYTES UNTIL NEXT KNOWN PATTERN!");
            data++;
            size--;
            continue;
        }
        AmfProperty prop;
        int r = AMFProp_Decode(&prop, data, size, withNames, depth);
        if (r < 0) {
            // Leaves at once on excess depth; otherwise the enclosing levels could each scan the
            // same remaining bytes for a marker.
            if (t_tooDeep) return -1;
            error = true;
            continue;
        }
        size -= r;
        data += r;
        obj->props.push_back(std::move(prop));
    }
    if (skipped > 1) RTMP_Trace(RTMP_LOGERROR, "DECODING ERROR: %d bytes ignored", skipped);
    if (error) return -1;
    return origSize - size;
}

// With no end marker to search for, a bad element leaves the start of the next one unknown, so
// there is no recovery as in AMF_DecodeObject. A count of 0 consumes nothing and returns 0.
int AMF_DecodeStrictArray(AmfObject* obj, const uint8_t* data, int size, int count, bool withNames, int depth) {
    obj->props.clear();
    const int origSize = size;
    for (int i = 0; i < count; ++i) {
        if (size <= 0) return -1;
        AmfProperty prop;
        int r = AMFProp_Decode(&prop, data, size, withNames, depth);
        if (r < 0) return -1;
        size -= r;
        data += r;
        obj->props.push_back(std::move(prop));
    }
    return origSize - size;
}

// Reads one to four bytes. The first three give seven bits each and use the top bit to say that
// another byte follows; a fourth gives all eight bits, 29 in total. Bytes 81 00 give 1, then 1 *
// 128 + 0 = 128, and return 2.
int AMF3ReadU29(const uint8_t* data, int size, int32_t* value) {
    uint32_t v = 0;
    int i = 0;
    for (; i < 3; ++i) {
        if (i >= size) return -1;
        uint8_t b = data[i];
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80)) {
            *value = int32_t(v);
            return i + 1;
        }
    }
    if (size < 4) return -1;
    v = (v << 8) | data[3];
    // A full 29-bit value is signed, so the upper half wraps to negatives: FF FF FF FF gives
    // 0x1FFFFFFF, less 0x20000000, which is -1.
    if (v > 0x0FFFFFFF) v -= 0x20000000;
    *value = int32_t(v);
    return 4;
}

// The lowest header bit tells inline text from a reference to an earlier string. Header 07 means
// inline with length 3, so four bytes are consumed. A reference yields an empty string and
// consumes only its header, which still counts as success.
int AMF3ReadString(const uint8_t* data, int size, std::string* out) {
    int32_t header = 0;
    int n = AMF3ReadU29(data, size, &header);
    if (n < 0) return -1;
    out->clear();
    if (header & 1) {
        // The header may have come back negative from AMF3ReadU29; the mask restores the 28-bit
        // length.
        int len = (header >> 1) & 0x0FFFFFFF;
        if (len > size - n) return -1;
        out->assign(reinterpret_cast<const char*>(data + n), size_t(len));
        return n + len;
    }
    RTMP_Trace(RTMP_LOGDEBUG, "%s, string reference, index: %d, not supported, ignoring!", "AMF3ReadString", header >> 1);
    return n;
}

// Same contract as AMFProp_Decode, but the type is set from the AMF0 list, so the AMF3 marker
// itself is not kept.
int AMF3Prop_Decode(AmfProperty* prop, const uint8_t* data, int size, bool withName, int depth) {
    *prop = AmfProperty{};
    if (!data || size <= 0) {
        RTMP_Trace(RTMP_LOGDEBUG, "empty buffer/no buffer pointer!");
        return -1;
    }
    if (depth > kAmfMaxDepth) return -1;
    const int origSize = size;
    if (withName) {
        int n = AMF3ReadString(data, size, &prop->name);
        if (n < 0) return -1;
        data += n;
        size -= n;
        // An empty name closes a list of dynamic members and has no value after it, so no marker
        // is read. The type stays AMF_INVALID and AMF3_Decode tells the end by the empty name.
        if (prop->name.empty()) return origSize - size;
    }
    if (size < 1) return -1;
    const uint8_t marker = *data++;
    size--;
    switch (marker) {
        case AMF3_UNDEFINED:
        case AMF3_NULL: prop->type = AMF_NULL; break;
        case AMF3_FALSE:
            prop->type = AMF_BOOLEAN;
            prop->number = 0;
            break;
        case AMF3_TRUE:
            prop->type = AMF_BOOLEAN;
            prop->number = 1;
            break;
        case AMF3_INTEGER: {
            int32_t v = 0;
            int n = AMF3ReadU29(data, size, &v);
            if (n < 0) return -1;
            prop->type = AMF_NUMBER;
            // Integers and doubles share the number field; a double holds each 29-bit integer
            // exactly.
            prop->number = v;
            data += n;
            size -= n;
            break;
        }
        case AMF3_DOUBLE:
            if (size < 8) return -1;
            prop->type = AMF_NUMBER;
            prop->number = AMF_GetNumber(data);
            data += 8;
            size -= 8;
            break;
        case AMF3_STRING:
        case AMF3_XML_DOC:
        case AMF3_XML: {
            int n = AMF3ReadString(data, size, &prop->string);
            if (n < 0) return -1;
            prop->type = AMF_STRING;
            data += n;
            size -= n;
            break;
        }
        // The low bit set means the date is inline, as with strings. AMF3 dates carry no time zone
        // here, so utcOffset stays 0.
        case AMF3_DATE: {
            int32_t ref = 0;
            int n = AMF3ReadU29(data, size, &ref);
            if (n < 0) return -1;
            data += n;
            size -= n;
            if (!(ref & 1)) {
                RTMP_Trace(RTMP_LOGDEBUG, "AMF3_DATE reference: %d, not supported!", ref >> 1);
                return -1;
            }
            if (size < 8) return -1;
            prop->type = AMF_DATE;
            prop->number = AMF_GetNumber(data);
            data += 8;
            size -= 8;
            break;
        }
        case AMF3_OBJECT: {
            // The marker was consumed above, hence embedded is false.
            int n = AMF3_Decode(&prop->object, data, size, false, depth + 1);
            if (n < 0) return -1;
            prop->type = AMF_OBJECT;
            data += n;
            size -= n;
            break;
        }
        // AMF3_ARRAY and AMF3_BYTE_ARRAY end up here too. Since the length of such a value is not
        // worked out, the next member cannot be found and the enclosing object fails as well.
        default:
            RTMP_Trace(RTMP_LOGDEBUG, "%s - AMF3 unknown/unsupported datatype 0x%02x, @%p", "AMF3Prop_Decode", marker,
                       (const void*)(data - 1));
            return -1;
    }
    return origSize - size;
}

// Reads a header of flags, the class name, the declared member names, and then the values. With
// embedded set, the AMF3 marker is still in front of the header and is stepped over. Unlike
// AMF_DecodeObject it does not skip over a bad member: the first failure returns -1.
int AMF3_Decode(AmfObject* obj, const uint8_t* data, int size, bool embedded, int depth) {
    obj->props.clear();
    if (depth > kAmfMaxDepth || size <= 0) return -1;
    const int origSize = size;
    if (embedded) {
        if (data[0] != AMF3_OBJECT)
            RTMP_Trace(RTMP_LOGERROR, "AMF3 Object encapsulated in AMF stream does not start with AMF3_OBJECT!");
        data++;
        size--;
    }
    int32_t ref = 0;
    int n = AMF3ReadU29(data, size, &ref);
    if (n < 0) return -1;
    data += n;
    size -= n;
    // A reference carries no members of its own. The object stays empty and only the header bytes
    // are consumed.
    if (!(ref & 1)) {
        RTMP_Trace(RTMP_LOGDEBUG, "Object reference, index: %d", ref >> 1);
        return origSize - size;
    }
    if (!(ref & 2)) {
        RTMP_Trace(RTMP_LOGDEBUG, "Class reference: %d", ref >> 2);
        return origSize - size;
    }
    // Bits 0 and 1 were tested above, bits 2 and 3 are these flags, and the member count starts at
    // bit 4. A header of 0x2B is an inline dynamic object with two declared members.
    const bool externalizable = ref & 4;
    const bool dynamic = ref & 8;
    const int members = (ref >> 4) & 0x0FFFFFF;
    // Read only to move past it; the name is not stored in the object.
    std::string className;
    n = AMF3ReadString(data, size, &className);
    if (n < 0) return -1;
    data += n;
    size -= n;
    if (members > size) return -1;  // each member name takes at least one byte
    // Allocated only after the check above, so a huge claimed count cannot ask for more strings
    // than there are bytes left.
    std::vector<std::string> names{size_t(members)};
    // The names come as one block before the first value, so they are held here and paired with
    // the values by order below.
    for (auto& name : names) {
        n = AMF3ReadString(data, size, &name);
        if (n < 0) return -1;
        data += n;
        size -= n;
    }
    // Such an object is read as a single unnamed value, kept under a fixed name so that lookups
    // can find it.
    if (externalizable) {
        AmfProperty p;
        n = AMF3Prop_Decode(&p, data, size, false, depth);
        if (n < 0) {
            RTMP_Trace(RTMP_LOGDEBUG, "%s, failed to decode AMF3 property!", "AMF3_Decode");
            return -1;
        }
        p.name = "DEFAULT_ATTRIBUTE";
        obj->props.push_back(std::move(p));
        data += n;
        size -= n;
    } else {
        for (const auto& name : names) {
            AmfProperty p;
            n = AMF3Prop_Decode(&p, data, size, false, depth);
            if (n < 0) {
                RTMP_Trace(RTMP_LOGDEBUG, "%s, failed to decode AMF3 property!", "AMF3_Decode");
                return -1;
            }
            p.name = name;
            obj->props.push_back(std::move(p));
            data += n;
            size -= n;
        }
        // Dynamic members follow the declared ones as name and value pairs. The list ends at an
        // empty name or when the data runs out.
        while (dynamic && size > 0) {
            AmfProperty p;
            n = AMF3Prop_Decode(&p, data, size, true, depth);
            if (n < 0) {
                RTMP_Trace(RTMP_LOGDEBUG, "%s, failed to decode AMF3 property!", "AMF3_Decode");
                return -1;
            }
            data += n;
            size -= n;
            // Checked after data and size have moved on, so the closing empty name is included in
            // the returned length.
            if (p.name.empty()) break;
            obj->props.push_back(std::move(p));
        }
    }
    return origSize - size;
}

// With an index of 0 or more the name is ignored. The reference points into obj, so it holds only
// until props changes.
const AmfProperty& AMF_PropertyAt(const AmfObject& obj, const std::string& name, int index) {
    if (index >= 0) return index < obj.count() ? obj.props[size_t(index)] : kInvalidProperty;
    for (const auto& p : obj.props)
        if (p.name == name) return p;
    return kInvalidProperty;
}

// Searches depth first in member order, so a match nested inside an earlier member wins over a
// later one at the top level. The pointer refers into obj and is lost when its props are changed
// or cleared.
const AmfProperty* AMF_FindProperty(const AmfObject& obj, const std::string& name, int depth) {
    if (depth > kAmfMaxDepth) return nullptr;
    for (const auto& p : obj.props) {
        if (p.name == name) return &p;
        if (p.type == AMF_OBJECT || p.type == AMF_ECMA_ARRAY)
            if (const AmfProperty* r = AMF_FindProperty(p.object, name, depth + 1)) return r;
    }
    return nullptr;
}

void AMF_Clear(AmfObject* obj) { obj->props.clear(); }

void AMF_DumpObject(const AmfObject& obj, int depth) {
    if (depth > kAmfMaxDepth) return;
    RTMP_Trace(RTMP_LOGDEBUG, "(object begin)");
    for (const auto& p : obj.props) AMF_DumpProperty(p, depth);
    RTMP_Trace(RTMP_LOGDEBUG, "(object end)");
}

// Nulls and invalid properties are logged without their name. Containers log one line and then
// recurse through AMF_DumpObject, which stops at the depth limit.
void AMF_DumpProperty(const AmfProperty& prop, int depth) {
    if (prop.type == AMF_NULL) return RTMP_Trace(RTMP_LOGDEBUG, "Property: NULL");
    if (prop.type == AMF_INVALID) return RTMP_Trace(RTMP_LOGDEBUG, "Property: INVALID");
    char name[64];
    const std::string shown = prop.name.empty() ? std::string("no-name.") : prop.name;
    // The precision limits the name to 18 characters, so the line stays well inside the 64-byte
    // buffer; shorter names are padded on the left.
    snprintf(name, sizeof name, "Name: %18.*s, ", int(std::min<size_t>(shown.size(), 18)), shown.data());
    const char* nested = prop.type == AMF_OBJECT         ? "OBJECT"
                         : prop.type == AMF_ECMA_ARRAY   ? "ECMA_ARRAY"
                         : prop.type == AMF_STRICT_ARRAY ? "STRICT_ARRAY"
                                                         : nullptr;
    if (nested) {
        RTMP_Trace(RTMP_LOGDEBUG, "Property: <%s%s>", name, nested);
        return AMF_DumpObject(prop.object, depth + 1);
    }
    char value[512];
    switch (prop.type) {
        case AMF_NUMBER: snprintf(value, sizeof value, "NUMBER:\t%.2f", prop.number); break;
        case AMF_BOOLEAN: snprintf(value, sizeof value, "BOOLEAN:\t%s", prop.number != 0 ? "TRUE" : "FALSE"); break;
        case AMF_STRING:
            // Long text is cut to 400 bytes, which with its label fits in value.
            snprintf(value, sizeof value, "STRING:\t%.*s", int(std::min<size_t>(prop.string.size(), 400)), prop.string.data());
            break;
        case AMF_DATE:
            snprintf(value, sizeof value, "DATE:\ttimestamp: %.2f, UTC offset: %d", prop.number, int(prop.utcOffset));
            break;
        default: snprintf(value, sizeof value, "INVALID TYPE 0x%02x", unsigned(prop.type)); break;
    }
    RTMP_Trace(RTMP_LOGDEBUG, "Property: <%s%s>", name, value);
}
