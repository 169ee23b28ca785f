#include "Aubio.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Aubio {

namespace {

struct Loaded {
    Api api {};
    std::string problem;
};

template <typename Function>
void find(void* library, const char* name, Function& function, std::string& problem)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && problem.empty())
        problem = std::string("the sound analysis library ") + kLibrary + " has no " + name;
}

Loaded load()
{
    Loaded loaded;
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        loaded.problem = std::string("the sound analysis library ") + kLibrary + " cannot be loaded"
            + (why ? std::string(" (") + why + ")" : std::string());
        return loaded;
    }
    // Kept open for the rest of the run.
    Api& a = loaded.api;
    std::string& p = loaded.problem;
    find(library, "new_fvec", a.newFvec, p);
    find(library, "del_fvec", a.delFvec, p);
    find(library, "new_cvec", a.newCvec, p);
    find(library, "del_cvec", a.delCvec, p);
    find(library, "new_aubio_pitch", a.newPitch, p);
    find(library, "del_aubio_pitch", a.delPitch, p);
    find(library, "aubio_pitch_set_unit", a.pitchSetUnit, p);
    find(library, "aubio_pitch_set_silence", a.pitchSetSilence, p);
    find(library, "aubio_pitch_do", a.pitchDo, p);
    find(library, "aubio_pitch_get_confidence", a.pitchGetConfidence, p);
    find(library, "new_aubio_pvoc", a.newPvoc, p);
    find(library, "del_aubio_pvoc", a.delPvoc, p);
    find(library, "aubio_pvoc_do", a.pvocDo, p);
    find(library, "new_aubio_mfcc", a.newMfcc, p);
    find(library, "del_aubio_mfcc", a.delMfcc, p);
    find(library, "aubio_mfcc_do", a.mfccDo, p);
    return loaded;
}

} // namespace

const Api& api()
{
    static const Loaded loaded = load();
    if (!loaded.problem.empty())
        throw std::runtime_error(loaded.problem);
    return loaded.api;
}

} // namespace Aubio
