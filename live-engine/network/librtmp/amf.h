#pragma once
// AMF0 and the AMF3 subset the RTMP client reads. Decoded strings are owned copies, so a
// decoded value never points into a message that has been released.
#include <cstdint>
#include <string>
#include <vector>

enum AMFDataType : uint8_t {
    AMF_NUMBER = 0,
    AMF_BOOLEAN,
    AMF_STRING,
    AMF_OBJECT,
    AMF_MOVIECLIP,
    AMF_NULL,
    AMF_UNDEFINED,
    AMF_REFERENCE,
    AMF_ECMA_ARRAY,
    AMF_OBJECT_END,
    AMF_STRICT_ARRAY,
    AMF_DATE,
    AMF_LONG_STRING,
    AMF_UNSUPPORTED,
    AMF_RECORDSET,
    AMF_XML_DOC,
    AMF_TYPED_OBJECT,
    AMF_AVMPLUS,
    AMF_INVALID = 0xff
};

enum AMF3DataType : uint8_t {
    AMF3_UNDEFINED = 0,
    AMF3_NULL,
    AMF3_FALSE,
    AMF3_TRUE,
    AMF3_INTEGER,
    AMF3_DOUBLE,
    AMF3_STRING,
    AMF3_XML_DOC,
    AMF3_DATE,
    AMF3_ARRAY,
    AMF3_OBJECT,
    AMF3_XML,
    AMF3_BYTE_ARRAY
};

// Nesting deeper than this is refused: a hostile message must not exhaust the stack.
inline constexpr int kAmfMaxDepth = 32;

struct AmfProperty;
struct AmfObject {
    std::vector<AmfProperty> props;
    int count() const;
};

struct AmfProperty {
    std::string name;
    uint8_t type = AMF_INVALID;
    double number = 0;
    std::string string;
    AmfObject object;
    int16_t utcOffset = 0;
};

inline int AmfObject::count() const { return int(props.size()); }

// Encoders: write one item between out and end, return the position behind it, or nullptr
// when it does not fit.
uint8_t* AMF_PutInt16(uint8_t* out, uint8_t* end, unsigned value);
uint8_t* AMF_PutInt24(uint8_t* out, uint8_t* end, unsigned value);
uint8_t* AMF_PutInt32(uint8_t* out, uint8_t* end, unsigned value);
uint8_t* AMF_PutString(uint8_t* out, uint8_t* end, const std::string& value);
uint8_t* AMF_PutNumber(uint8_t* out, uint8_t* end, double value);
uint8_t* AMF_PutBoolean(uint8_t* out, uint8_t* end, bool value);
uint8_t* AMF_PutNamedString(uint8_t* out, uint8_t* end, const std::string& name, const std::string& value);
uint8_t* AMF_PutNamedNumber(uint8_t* out, uint8_t* end, const std::string& name, double value);
uint8_t* AMF_PutNamedBoolean(uint8_t* out, uint8_t* end, const std::string& name, bool value);
uint8_t* AMFProp_Encode(const AmfProperty& prop, uint8_t* out, uint8_t* end);
uint8_t* AMF_Encode(const AmfObject& obj, uint8_t* out, uint8_t* end);
uint8_t* AMF_EncodeEcmaArray(const AmfObject& obj, uint8_t* out, uint8_t* end);
uint8_t* AMF_EncodeStrictArray(const AmfObject& obj, uint8_t* out, uint8_t* end);

// Readers of big-endian fields; callers check the length first.
unsigned AMF_GetInt16(const uint8_t* data);
unsigned AMF_GetInt24(const uint8_t* data);
unsigned AMF_GetInt32(const uint8_t* data);
double AMF_GetNumber(const uint8_t* data);

// Decoders: bytes consumed, or -1 for malformed input.
int AMFProp_Decode(AmfProperty* prop, const uint8_t* data, int size, bool withName, int depth = 0);
int AMF_DecodeObject(AmfObject* obj, const uint8_t* data, int size, bool withNames, int depth = 0);
int AMF_DecodeStrictArray(AmfObject* obj, const uint8_t* data, int size, int count, bool withNames, int depth = 0);
int AMF3ReadU29(const uint8_t* data, int size, int32_t* value);
int AMF3ReadString(const uint8_t* data, int size, std::string* value);
int AMF3Prop_Decode(AmfProperty* prop, const uint8_t* data, int size, bool withName, int depth = 0);
int AMF3_Decode(AmfObject* obj, const uint8_t* data, int size, bool embedded, int depth = 0);

// index >= 0: the property there; index < 0: the first with that name. The invalid property
// stands in when there is none.
const AmfProperty& AMF_PropertyAt(const AmfObject& obj, const std::string& name, int index);
// First property of that name, searched through nested objects and ECMA arrays.
const AmfProperty* AMF_FindProperty(const AmfObject& obj, const std::string& name, int depth = 0);
void AMF_Clear(AmfObject* obj);
// DEBUG lines: "(object begin)", a line per property (nested objects and arrays with their
// members), "(object end)".
void AMF_DumpObject(const AmfObject& obj, int depth = 0);
void AMF_DumpProperty(const AmfProperty& prop, int depth = 0);
