#pragma once

#include <aubio/aubio.h>

#include <memory>

// aubio, loaded on first use. Debian builds it with FFmpeg for reading sound files, which
// brings a hundred libraries with it: linked to the program, loading them added about 100 ms
// to every start. The analysis needs none of that, so the library is opened only when an
// answer is first analysed, on the thread that analyses it.
namespace Aubio {

inline constexpr const char* kLibrary = "libaubio.so.5";

struct Api {
    decltype(&new_fvec) newFvec;
    decltype(&del_fvec) delFvec;
    decltype(&new_cvec) newCvec;
    decltype(&del_cvec) delCvec;
    decltype(&new_aubio_pitch) newPitch;
    decltype(&del_aubio_pitch) delPitch;
    decltype(&aubio_pitch_set_unit) pitchSetUnit;
    decltype(&aubio_pitch_set_silence) pitchSetSilence;
    decltype(&aubio_pitch_do) pitchDo;
    decltype(&aubio_pitch_get_confidence) pitchGetConfidence;
    decltype(&new_aubio_pvoc) newPvoc;
    decltype(&del_aubio_pvoc) delPvoc;
    decltype(&aubio_pvoc_do) pvocDo;
    decltype(&new_aubio_mfcc) newMfcc;
    decltype(&del_aubio_mfcc) delMfcc;
    decltype(&aubio_mfcc_do) mfccDo;
};

// The library's functions; raises std::runtime_error, saying why, when it cannot be loaded.
// Safe from any thread.
const Api& api();

// An object of the library, released by the library's own function for it.
template <typename T> struct Release {
    void (*release)(T*);
    void operator()(T* object) const { release(object); }
};
template <typename T> using Owned = std::unique_ptr<T, Release<T>>;

} // namespace Aubio
