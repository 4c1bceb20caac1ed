// SPDX-License-Identifier: GPL-3.0-or-later
// The cue player's own declarations of the two sound libraries against the
// libraries' headers: a difference fails the build of the tests.
#include "platform/sound/sound_library_abi.h"
#include "platform/sound/pulse_cue_player.h"

#include <gtest/gtest.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <cstddef>
#include <type_traits>

namespace kornblitz::sound_abi {
namespace {

// A library's type as the cue player declares it.
template <class T>
struct Ours {
    using type = T;
};
// Whatever has no specialization here passes through the primary template unchanged, such as
// `int*` or `const char*`. The pointer types are matched whole, const included, so a non-const
// `pa_sample_spec*` would not be translated.
template <>
struct Ours<pa_simple*> {
    using type = PaSimple*;
};
template <>
struct Ours<const pa_sample_spec*> {
    using type = const PaSampleSpec*;
};
template <>
struct Ours<const pa_channel_map*> {
    using type = const PaChannelMap*;
};
template <>
struct Ours<const pa_buffer_attr*> {
    using type = const PaBufferAttr*;
};
// Passed by value rather than through a pointer, so swapping the name hides any difference in
// width; the sizeof checks below cover that.
template <>
struct Ours<pa_stream_direction_t> {
    using type = PaStreamDirection;
};
template <>
struct Ours<SNDFILE*> {
    using type = SndFile*;
};
template <>
struct Ours<SF_INFO*> {
    using type = SfInfo*;
};
// Takes a function pointer apart, translates the result and each argument on its own, and puts it
// together again: `int (*)(pa_simple*, int*)` becomes `int (*)(PaSimple*, int*)`.
template <class Result, class... Arguments>
struct Ours<Result (*)(Arguments...)> {
    using type = typename Ours<Result>::type (*)(typename Ours<Arguments>::type...);
};
// The functions are named only inside decltype, which evaluates nothing, so these lines use the
// headers without calling into the libraries. is_same accepts no conversions: a differing const,
// integer type or result stops the build.
static_assert(std::is_same_v<Ours<decltype(&pa_simple_new)>::type, PaSimpleNew>);
static_assert(std::is_same_v<Ours<decltype(&pa_simple_write)>::type, PaSimpleWrite>);
static_assert(std::is_same_v<Ours<decltype(&pa_simple_flush)>::type, PaSimpleFlush>);
static_assert(std::is_same_v<Ours<decltype(&pa_simple_drain)>::type, PaSimpleDrain>);
static_assert(std::is_same_v<Ours<decltype(&pa_simple_free)>::type, PaSimpleFree>);
static_assert(std::is_same_v<Ours<decltype(&pa_strerror)>::type, PaStrerror>);
static_assert(std::is_same_v<Ours<decltype(&sf_open)>::type, SfOpen>);
// sf_count_t has no specialization and stays as it is in the translated signature; its equality
// with SfCount is checked separately below.
static_assert(std::is_same_v<Ours<decltype(&sf_readf_short)>::type, SfReadfShort>);
static_assert(std::is_same_v<Ours<decltype(&sf_close)>::type, SfClose>);

static_assert(sizeof(pa_sample_format_t) == sizeof(PaSampleFormat));
static_assert(sizeof(pa_stream_direction_t) == sizeof(PaStreamDirection));
static_assert(PA_SAMPLE_S16LE == kPaSampleS16LE && PA_SAMPLE_S16BE == kPaSampleS16BE);
// The header picks S16NE by the byte order of the machine being built for, so one build compares
// just one of its two meanings. The line above compares both fixed values on every machine.
static_assert(PA_SAMPLE_S16NE == kPaSampleS16NE);
static_assert(PA_STREAM_PLAYBACK == kPaStreamPlayback);
static_assert(SFM_READ == kSfmRead);
static_assert(std::is_same_v<sf_count_t, SfCount>);

// Equal size and alignment do not show that two members of the same type have changed places, so
// each use also passes the offsets to compare. A member added to a struct has to be added to its
// list too.
#define KORNBLITZ_SAME_LAYOUT(theirs, ours, ...)                                       \
    static_assert(sizeof(theirs) == sizeof(ours) && alignof(theirs) == alignof(ours)); \
    static_assert(__VA_ARGS__)

KORNBLITZ_SAME_LAYOUT(pa_sample_spec, PaSampleSpec,
                      offsetof(pa_sample_spec, format) == offsetof(PaSampleSpec, format) &&
                          offsetof(pa_sample_spec, rate) == offsetof(PaSampleSpec, rate) &&
                          offsetof(pa_sample_spec, channels) == offsetof(PaSampleSpec, channels));
// All five members are 32-bit unsigned integers: in any order the struct has 20 bytes and the same
// alignment, so here the offsets alone catch a swap.
KORNBLITZ_SAME_LAYOUT(pa_buffer_attr, PaBufferAttr,
                      offsetof(pa_buffer_attr, maxlength) == offsetof(PaBufferAttr, maxlength) &&
                          offsetof(pa_buffer_attr, tlength) == offsetof(PaBufferAttr, tlength) &&
                          offsetof(pa_buffer_attr, prebuf) == offsetof(PaBufferAttr, prebuf) &&
                          offsetof(pa_buffer_attr, minreq) == offsetof(PaBufferAttr, minreq) &&
                          offsetof(pa_buffer_attr, fragsize) == offsetof(PaBufferAttr, fragsize));
// sf_open fills this struct through the caller's pointer. If ours were smaller, the library would
// write past its end; if a member sat elsewhere, the rate or channel count would be read from the
// wrong place.
KORNBLITZ_SAME_LAYOUT(SF_INFO, SfInfo,
                      offsetof(SF_INFO, frames) == offsetof(SfInfo, frames) &&
                          offsetof(SF_INFO, samplerate) == offsetof(SfInfo, samplerate) &&
                          offsetof(SF_INFO, channels) == offsetof(SfInfo, channels) &&
                          offsetof(SF_INFO, format) == offsetof(SfInfo, format) &&
                          offsetof(SF_INFO, sections) == offsetof(SfInfo, sections) &&
                          offsetof(SF_INFO, seekable) == offsetof(SfInfo, seekable));

// The checks above run when this file compiles; this names them in the run.
TEST(SoundLibraryDeclarations, MatchTheLibrariesHeaders) { SUCCEED(); }

}  // namespace
}  // namespace kornblitz::sound_abi

namespace kornblitz {
namespace {

// The line about a missing sound device is German only: PulseAudio's codes
// in words of our own, the code itself for the rare ones.
TEST(SoundServerErrorText, SaysPulseAudiosCodesInGerman) {
    // The codes come from PulseAudio's header, so the function under test is held to the library's
    // values. The last row stands for codes without wording of their own, whose text is built
    // around the number.
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {PA_ERR_CONNECTIONREFUSED, "Verbindung abgelehnt"},
        {PA_ERR_ACCESS, "Zugriff verweigert"},
        {PA_ERR_TIMEOUT, "Zeitüberschreitung"},
        {PA_ERR_CONNECTIONTERMINATED, "Verbindung abgebrochen"},
        {PA_ERR_INVALIDSERVER, "ungültiger Server"},
        {PA_ERR_MODINITFAILED, "PulseAudio-Fehler 14"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(soundServerErrorText(c.code), c.text) << c.code;
}

}  // namespace
}  // namespace kornblitz
