// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parts of PulseAudio's simple API (libpulse-simple.so.0) and of
// libsndfile (libsndfile.so.1) that the cue player uses. It opens both
// libraries when the first cue plays, so building the program needs neither
// development package; these declarations follow the two libraries' C
// interfaces, which have been stable for many years. A test compares them
// with the libraries' own headers.

#include <cstddef>
#include <cstdint>

namespace kornblitz::sound_abi {

// <pulse/sample.h>, <pulse/def.h>, <pulse/simple.h>
struct PaSimple;             // pa_simple, opaque
struct PaChannelMap;         // pa_channel_map, only ever passed as null
using PaSampleFormat = int;  // enum pa_sample_format
inline constexpr PaSampleFormat kPaSampleS16LE = 3;
inline constexpr PaSampleFormat kPaSampleS16BE = 4;
inline constexpr PaSampleFormat kPaSampleS16NE =
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? kPaSampleS16LE : kPaSampleS16BE;
using PaStreamDirection = int;  // enum pa_stream_direction
inline constexpr PaStreamDirection kPaStreamPlayback = 1;

struct PaSampleSpec {
    PaSampleFormat format;
    std::uint32_t rate;
    std::uint8_t channels;
};

struct PaBufferAttr {
    std::uint32_t maxlength;
    std::uint32_t tlength;
    std::uint32_t prebuf;
    std::uint32_t minreq;
    std::uint32_t fragsize;
};

using PaSimpleNew = PaSimple* (*)(const char* server, const char* name, PaStreamDirection direction,
                                  const char* device, const char* streamName, const PaSampleSpec* format,
                                  const PaChannelMap* map, const PaBufferAttr* attributes, int* error);
using PaSimpleWrite = int (*)(PaSimple* stream, const void* data, std::size_t bytes, int* error);
using PaSimpleFlush = int (*)(PaSimple* stream, int* error);
using PaSimpleDrain = int (*)(PaSimple* stream, int* error);
using PaSimpleFree = void (*)(PaSimple* stream);
using PaStrerror = const char* (*)(int error);

// <sndfile.h>
struct SndFile;                // SNDFILE, opaque
using SfCount = std::int64_t;  // sf_count_t
inline constexpr int kSfmRead = 0x10;

struct SfInfo {
    SfCount frames;
    int samplerate;
    int channels;
    int format;
    int sections;
    int seekable;
};

using SfOpen = SndFile* (*)(const char* path, int mode, SfInfo* info);
using SfReadfShort = SfCount (*)(SndFile* file, short* samples, SfCount frames);
using SfClose = int (*)(SndFile* file);

}  // namespace kornblitz::sound_abi
