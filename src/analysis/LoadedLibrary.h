#pragma once

#include <dlfcn.h>

#include <string>

// A shared library opened with dlopen (the program does not link it, so starting it never
// loads it), and its functions found by name. The first trouble is kept in words, naming the
// library: "the speech library libespeak-ng.so.1 has no espeak_Synth". It stays open for the
// rest of the run.
class LoadedLibrary {
public:
    // `kind` says what the library is for the learner: "the sound analysis library".
    LoadedLibrary(const char* file, const char* kind) : prefix_(std::string(kind) + " " + file + " ")
    {
        handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            const char* why = dlerror();
            fail(std::string("cannot be loaded") + (why ? std::string(" (") + why + ")" : std::string()));
        }
    }

    // Sets `function` to the library's function `name`; a missing one is the problem.
    template <typename Function> void find(const char* name, Function& function)
    {
        function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
        if (!function)
            fail(std::string("has no ") + name);
    }

    // Sets `function` to the library's function `name`, or to nothing where this version of
    // the library lacks it: the caller does without.
    template <typename Function> void findIfPresent(const char* name, Function& function)
    {
        function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
    }

    // Keeps the first trouble only: what follows from it says nothing new.
    void fail(const std::string& what)
    {
        if (problem_.empty())
            problem_ = prefix_ + what;
    }

    // Empty while every function was found.
    const std::string& problem() const { return problem_; }

private:
    std::string prefix_;
    void* handle_ = nullptr;
    std::string problem_;
};
