#pragma once
// FFmpeg's functions as the program calls them: through the table of the codecs module, which
// alone links libavformat, libavcodec, libavutil, libswresample and libswscale, so a process
// maps them only once it first plays, decodes or encodes a sound or a picture. The headers are
// here for their types and inline helpers (av_q2d, AVERROR); a direct call of one of the
// libraries' functions does not link. Include only where FFmpeg is used.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// Every function of the table, once: the fields below and the module's addresses both come
// from this list, so they cannot disagree.
#define QUORVEL_AV_FUNCTIONS(F)                                                                                                  \
    F(av_channel_layout_copy)                                                                                                    \
    F(av_channel_layout_default) F(av_dict_free) F(av_dict_set) F(av_find_best_stream) F(av_frame_alloc) F(av_frame_free)        \
        F(av_frame_get_buffer) F(av_frame_make_writable) F(av_frame_unref) F(av_freep) F(av_log_set_level) F(av_malloc)          \
            F(av_mallocz) F(av_new_packet) F(av_packet_alloc) F(av_packet_free) F(av_packet_unref) F(av_read_frame)              \
                F(av_seek_frame) F(av_strerror) F(avcodec_alloc_context3) F(avcodec_find_decoder)                                \
                    F(avcodec_find_encoder_by_name) F(avcodec_flush_buffers) F(avcodec_free_context) F(avcodec_open2)            \
                        F(avcodec_parameters_to_context) F(avcodec_receive_frame) F(avcodec_receive_packet)                      \
                            F(avcodec_send_frame) F(avcodec_send_packet) F(avformat_alloc_context) F(avformat_close_input)       \
                                F(avformat_find_stream_info) F(avformat_network_init) F(avformat_open_input)                     \
                                    F(avio_alloc_context) F(avio_context_free) F(swr_alloc_set_opts2) F(swr_convert) F(swr_free) \
                                        F(swr_get_out_samples) F(swr_init) F(sws_freeContext) F(sws_getCachedContext)            \
                                            F(sws_scale)

struct AVFunctions {
#define QUORVEL_AV_FIELD(name) decltype(&::name) name;
    QUORVEL_AV_FUNCTIONS(QUORVEL_AV_FIELD)
#undef QUORVEL_AV_FIELD

    // The table, the codecs module opened on the first call; nullptr when the module cannot be
    // opened here (logged once, with why), which every caller turns into its own failure.
    static const AVFunctions* opened();
};
