/*
 * Looks up the aubio C functions by symbol name at run time and hands them out as one shared
 * table, or throws if the lookup reported a problem.
 */
#include "Aubio.h"

#include "LoadedLibrary.h"

#include <stdexcept>
#include <string>

namespace Aubio {

namespace {

struct Loaded {
    Api api {};
    std::string problem;
};

Loaded load()
{
    Loaded loaded;
    LoadedLibrary library(kLibrary, "the sound analysis library");
    Api& a = loaded.api;
    library.find("new_fvec", a.newFvec);
    library.find("del_fvec", a.delFvec);
    library.find("new_cvec", a.newCvec);
    library.find("del_cvec", a.delCvec);
    library.find("new_aubio_pitch", a.newPitch);
    library.find("del_aubio_pitch", a.delPitch);
    library.find("aubio_pitch_set_unit", a.pitchSetUnit);
    library.find("aubio_pitch_set_silence", a.pitchSetSilence);
    library.find("aubio_pitch_do", a.pitchDo);
    library.find("aubio_pitch_get_confidence", a.pitchGetConfidence);
    library.find("new_aubio_pvoc", a.newPvoc);
    library.find("del_aubio_pvoc", a.delPvoc);
    library.find("aubio_pvoc_do", a.pvocDo);
    library.find("new_aubio_mfcc", a.newMfcc);
    library.find("del_aubio_mfcc", a.delMfcc);
    library.find("aubio_mfcc_do", a.mfccDo);
    // Read after the last find(), since no single lookup is checked above.
    loaded.problem = library.problem();
    return loaded;
}

} // namespace

const Api& api()
{
    // Initialised once, even if threads race on the first call. Because load() returns a problem
    // as text, a failed result is kept too: later calls throw the same message without loading
    // again.
    static const Loaded loaded = load();
    if (!loaded.problem.empty())
        throw std::runtime_error(loaded.problem);
    return loaded.api;
}

} // namespace Aubio
