#include "ModelSpeech.h"

#include "LoadedLibrary.h"

#include <espeak-ng/speak_lib.h>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>

namespace ModelSpeech {

namespace {

struct Api {
    decltype(&espeak_Initialize) initialize;
    decltype(&espeak_SetSynthCallback) setSynthCallback;
    decltype(&espeak_SetVoiceByName) setVoiceByName;
    decltype(&espeak_ListVoices) listVoices;
    decltype(&espeak_SetParameter) setParameter;
    decltype(&espeak_Synth) synth;
    decltype(&espeak_Synchronize) synchronize;
    // The rate of the voice set now (some voices, built on other synthesisers, speak at
    // 16 kHz where espeak-ng's own speak at 22,050 Hz); missing from old versions.
    int (*currentSampleRate)() = nullptr;
};

struct Loaded {
    Api api {};
    int sampleRate = 0;
    std::string problem;
};

Loaded load()
{
    Loaded loaded;
    LoadedLibrary library(kLibrary, "the speech library");
    Api& a = loaded.api;
    library.find("espeak_Initialize", a.initialize);
    library.find("espeak_SetSynthCallback", a.setSynthCallback);
    library.find("espeak_SetVoiceByName", a.setVoiceByName);
    library.find("espeak_ListVoices", a.listVoices);
    library.find("espeak_SetParameter", a.setParameter);
    library.find("espeak_Synth", a.synth);
    library.find("espeak_Synchronize", a.synchronize);
    library.findIfPresent("espeak_ng_GetSampleRate", a.currentSampleRate);
    // Without DONT_EXIT, espeak-ng ends the whole program when its data is missing.
    if (library.problem().empty()) {
        loaded.sampleRate = a.initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (loaded.sampleRate <= 0)
            library.fail("found no voice data (is espeak-ng-data installed?)");
    }
    loaded.problem = library.problem();
    return loaded;
}

// The rate the voice just set speaks at: the one espeak-ng started with, unless it says
// otherwise for this voice.
int sampleRateOf(const Loaded& loaded)
{
    const int current = loaded.api.currentSampleRate ? loaded.api.currentSampleRate() : 0;
    return current > 0 ? current : loaded.sampleRate;
}

// espeak-ng keeps one voice and one callback for the whole process.
std::mutex& lock()
{
    static std::mutex mutex;
    return mutex;
}

const Loaded& library()
{
    static const Loaded loaded = load();
    if (!loaded.problem.empty())
        throw std::runtime_error(loaded.problem);
    return loaded;
}

// Where the callback puts what espeak-ng speaks; guarded by the lock.
struct Collecting {
    Sound* sound = nullptr;
    std::size_t longest = 0;
};
Collecting collecting;

int collect(short* wave, int count, espeak_EVENT*)
{
    if (!wave || count <= 0 || !collecting.sound)
        return 0;
    std::vector<float>& samples = collecting.sound->samples;
    for (int i = 0; i < count; ++i) {
        if (samples.size() >= collecting.longest) {
            collecting.sound->cut = true;
            return 1; // enough: espeak-ng stops speaking
        }
        samples.push_back(float(wave[i]) / 32768.0f);
    }
    return 0;
}

// espeak-ng's list of a voice's languages: each a priority byte, the name, and its end.
QStringList languagesOf(const espeak_VOICE& voice)
{
    QStringList languages;
    for (const char* entry = voice.languages; entry && *entry; entry += std::strlen(entry + 1) + 2)
        languages << QString::fromUtf8(entry + 1);
    return languages;
}

// espeak-ng writes languages in lower case with hyphens: "pt-br", "en-gb".
QString espeakLanguage(const QString& code)
{
    return code.toLower()
        .replace(QLatin1Char('_'), QLatin1Char('-'))
        .replace(QLatin1Char('.'), QLatin1Char('-'));
}

// The voice for a language, as voiceFor() says; the lock is held.
QString lookUpVoice(const Api& api, const QString& code, const QString& chosenName)
{
    if (!chosenName.isEmpty() && api.setVoiceByName(chosenName.toUtf8().constData()) == EE_OK)
        return chosenName;
    const QByteArray language = espeakLanguage(code).toUtf8();
    espeak_VOICE wanted {};
    wanted.languages = language.constData();
    const espeak_VOICE** voices = api.listVoices(&wanted);
    if (!voices || !voices[0] || !voices[0]->identifier)
        return {};
    // Only a voice for this very language (or one of its regions), never espeak-ng's guess.
    for (const QString& spoken : languagesOf(*voices[0])) {
        if (speaks(spoken, code))
            return QString::fromUtf8(voices[0]->identifier);
    }
    return {};
}

} // namespace

bool speaks(const QString& language, const QString& code)
{
    const QString wanted = espeakLanguage(code);
    return !wanted.isEmpty()
        && (language == wanted || language.startsWith(wanted + QLatin1Char('-'))
            || wanted.startsWith(language + QLatin1Char('-')));
}

const std::vector<Voice>& voices()
{
    const Loaded& loaded = library();
    const std::lock_guard guard(lock());
    static const std::vector<Voice> all = [&] {
        std::vector<Voice> listed;
        const espeak_VOICE** found = loaded.api.listVoices(nullptr);
        for (int i = 0; found && found[i]; ++i) {
            if (found[i]->name)
                listed.push_back({ QString::fromUtf8(found[i]->name), languagesOf(*found[i]) });
        }
        return listed;
    }();
    return all;
}

QString voiceFor(const QString& code, const QString& chosenName)
{
    const Loaded& loaded = library();
    const std::lock_guard guard(lock());
    // espeak-ng reads its voice files again at every listing: each language is looked up once.
    static QHash<QString, QString> found;
    const QString key = code + QLatin1Char('\n') + chosenName;
    const auto known = found.constFind(key);
    if (known != found.constEnd())
        return *known;
    return *found.insert(key, lookUpVoice(loaded.api, code, chosenName));
}

int wordsPerMinute(double rate)
{
    constexpr double kNormal = 170;
    constexpr double kFastest = 390;
    const double r = std::clamp(std::isfinite(rate) ? rate : 0.0, -1.0, 1.0);
    return int(std::lround(r < 0 ? kNormal + kNormal / 2 * r : kNormal + (kFastest - kNormal) * r));
}

Sound speak(const QString& text, const QString& voice, int wordsPerMinute, double longestSeconds)
{
    const Loaded& loaded = library();
    const std::lock_guard guard(lock());
    if (loaded.api.setVoiceByName(voice.toUtf8().constData()) != EE_OK)
        throw std::runtime_error("espeak-ng has no voice \"" + voice.toStdString() + "\"");
    loaded.api.setParameter(espeakRATE, wordsPerMinute, 0);
    Sound sound;
    sound.sampleRate = sampleRateOf(loaded);
    collecting = { &sound, std::size_t(longestSeconds * sound.sampleRate) };
    loaded.api.setSynthCallback(collect);
    const QByteArray utf8 = text.toUtf8();
    const espeak_ERROR spoken = loaded.api.synth(utf8.constData(), std::size_t(utf8.size() + 1), 0,
        POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    loaded.api.synchronize();
    collecting = {};
    if (spoken != EE_OK)
        throw std::runtime_error("espeak-ng could not speak the text");
    return sound;
}

} // namespace ModelSpeech
