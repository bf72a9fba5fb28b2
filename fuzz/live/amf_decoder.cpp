// AMF0 values, with and without names, and AMF3 objects.
#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "live-engine/network/librtmp/log.h"
#include "live-engine/network/librtmp/amf.h"

// The client's log lines would drown the fuzzer's own output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RTMP_TraceSetOutput([](int, const char*, va_list) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    AmfObject obj;
    AMF_DecodeObject(&obj, data, int(size), false);
    AMF_DecodeObject(&obj, data, int(size), true);
    AmfProperty prop;
    AMFProp_Decode(&prop, data, int(size), false);
    AMF3_Decode(&obj, data, int(size), true);
    return 0;
}
