// SPDX-License-Identifier: MIT
// make_sounds: synthesises the game sound clips and writes them as 8-bit
// unsigned mono PCM RIFF WAVE files.
//
// Every clip has a fixed sample count, sample rate and chunk layout, and the
// finished file must have an exact byte size. The optional LIST/INFO chunk is
// sized at run time so that the file comes out at that size; after writing,
// each file is read back, its chunks are walked and its size is checked.
//
// Usage: make_sounds <output directory>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;

// ---------------------------------------------------------------------------
// Small synthesis helpers

// xorshift32: tiny, deterministic noise source (fixed seed per clip).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    // Uniform in [-1, 1).
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// One-pole low-pass; the cutoff may change every sample.
class OnePoleLowPass {
public:
    double process(double x, double cutoffHz, double rate)
    {
        const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / rate);
        y_ += a * (x - y_);
        return y_;
    }

private:
    double y_ = 0.0;
};

// RBJ band-pass biquad (constant 0 dB peak gain); coefficients may be updated.
class BandPass {
public:
    void set(double centreHz, double q, double rate)
    {
        const double w = kTwoPi * centreHz / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double process(double x)
    {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Sine oscillator driven by an instantaneous frequency, so pitch glides stay
// phase-continuous.
class Osc {
public:
    // Returns the phase (radians) for this sample and advances it.
    double step(double freqHz, double rate)
    {
        const double p = phase_;
        phase_ += kTwoPi * freqHz / rate;
        if (phase_ > kTwoPi)
            phase_ -= kTwoPi;
        return p;
    }

private:
    double phase_ = 0.0;
};

// Sum of harmonics of one phase; overtones at or above 0.9 x Nyquist are
// dropped so nothing folds back into the audible band.
double harmonics(double phase, double freqHz, double rate,
                 std::initializer_list<double> weights)
{
    double sum = 0.0;
    int k = 1;
    for (double w : weights) {
        if (freqHz * k < 0.45 * rate)
            sum += w * std::sin(phase * k);
        ++k;
    }
    return sum;
}

// Attack/decay envelope: exponential rise with time constant `attack`,
// exponential fall with time constant `decay` (seconds).
double attackDecay(double t, double attack, double decay)
{
    if (t < 0.0)
        return 0.0;
    return (1.0 - std::exp(-t / attack)) * std::exp(-t / decay);
}

// Soft saturation: scales to unit peak, then bends the loudest peaks down
// with tanh. Used on the noisy clips so that a few random spikes do not set
// the level of the whole sound.
void saturate(Signal &s, double drive)
{
    double maxAbs = 0.0;
    for (double v : s)
        maxAbs = std::max(maxAbs, std::abs(v));
    if (maxAbs == 0.0)
        return;
    for (double &v : s)
        v = std::tanh(drive * v / maxAbs);
}

// Removes DC, fades both ends with raised-cosine ramps (no clicks), then
// scales so the largest magnitude equals `peak` (full scale = 1).
void finish(Signal &s, double rate, double fadeInSec, double fadeOutSec, double peak)
{
    const auto n = s.size();
    double mean = 0.0;
    for (double v : s)
        mean += v;
    mean /= static_cast<double>(n);
    for (double &v : s)
        v -= mean;

    const auto fadeIn = static_cast<std::size_t>(fadeInSec * rate);
    const auto fadeOut = static_cast<std::size_t>(fadeOutSec * rate);
    for (std::size_t i = 0; i < fadeIn && i < n; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fadeIn);
    for (std::size_t i = 0; i < fadeOut && i < n; ++i)
        s[n - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fadeOut);

    double maxAbs = 0.0;
    for (double v : s)
        maxAbs = std::max(maxAbs, std::abs(v));
    if (maxAbs > 0.0)
        for (double &v : s)
            v *= peak / maxAbs;
}

// ---------------------------------------------------------------------------
// The clips. Each generator fills `n` samples at `rate`; levels are set by
// finish(), chosen so that the clips sit at a similar loudness.

// Soft rising "plip": a pure sine that chirps up and dies away quickly.
Signal plip(double rate, std::size_t n)
{
    Signal s(n);
    Osc osc;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = i / rate;
        const double f = 1350.0 - 650.0 * std::exp(-t / 0.012);
        s[i] = std::sin(osc.step(f, rate)) * attackDecay(t, 0.002, 0.060);
    }
    finish(s, rate, 0.001, 0.015, 0.60);
    return s;
}

// Short woody "tok": a mid tone with a little pitch drop and a tiny click of
// filtered noise at the front for the strike.
Signal tok(double rate, std::size_t n)
{
    Signal s(n);
    Osc osc;
    Noise noise(0x70C0001u);
    BandPass click;
    click.set(2200.0, 1.2, rate);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = i / rate;
        const double f = 560.0 + 160.0 * std::exp(-t / 0.006);
        const double ph = osc.step(f, rate);
        const double body = harmonics(ph, f, rate, {1.0, 0.35, 0.12}) * attackDecay(t, 0.0008, 0.022);
        const double hit = click.process(noise.next()) * std::exp(-t / 0.003) * 0.6;
        s[i] = body + hit;
    }
    finish(s, rate, 0.0005, 0.012, 0.80);
    return s;
}

// Dull "thud": a low sine falling in pitch plus a puff of low-passed noise.
Signal thud(double rate, std::size_t n)
{
    Signal s(n);
    Osc osc;
    Noise noise(0x7400D01u);
    OnePoleLowPass lp1, lp2;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = i / rate;
        const double f = 105.0 + 145.0 * std::exp(-t / 0.018);
        const double ph = osc.step(f, rate);
        const double body = harmonics(ph, f, rate, {1.0, 0.25}) * attackDecay(t, 0.0015, 0.035);
        const double puff = lp2.process(lp1.process(noise.next(), 600.0, rate), 600.0, rate);
        s[i] = body + 1.6 * puff * std::exp(-t / 0.012);
    }
    finish(s, rate, 0.001, 0.015, 0.85);
    return s;
}

// Bright "ting": a high tone with two quickly fading overtones for the metal.
Signal ting(double rate, std::size_t n)
{
    Signal s(n);
    Osc a, b, c;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = i / rate;
        const double f = 1760.0;
        const double v = std::sin(a.step(f, rate)) * attackDecay(t, 0.0008, 0.055) +
                         0.30 * std::sin(b.step(f * 2.0, rate)) * attackDecay(t, 0.0008, 0.025) +
                         0.15 * std::sin(c.step(f * 2.71, rate)) * attackDecay(t, 0.0008, 0.012);
        s[i] = v;
    }
    finish(s, rate, 0.0008, 0.015, 0.68);
    return s;
}

// Descending "bloop": a round tone gliding down by a little over two octaves.
Signal bloop(double rate, std::size_t n)
{
    Signal s(n);
    Osc osc;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = i / rate;
        const double f = 170.0 + 730.0 * std::exp(-t / 0.10);
        const double ph = osc.step(f, rate);
        s[i] = harmonics(ph, f, rate, {1.0, 0.18, 0.06}) * attackDecay(t, 0.004, 0.12);
    }
    finish(s, rate, 0.003, 0.030, 0.66);
    return s;
}

// Tyre screech: a wavering squeal riding on band-passed hiss, held and then
// let go.
Signal screech(double rate, std::size_t n)
{
    Signal s(n);
    Osc osc;
    Noise noise(0x5C4EEC8u);
    Noise wobbleNoise(0x0B0B0B0Bu);
    BandPass hiss;
    hiss.set(2600.0, 2.5, rate);
    OnePoleLowPass wobbleLp;
    const double total = static_cast<double>(n) / rate;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = i / rate;
        // Slow random drift plus a fast judder keeps the squeal from sounding
        // like a steady whistle.
        const double drift = wobbleLp.process(wobbleNoise.next(), 12.0, rate) * 900.0;
        const double f = 1500.0 - 220.0 * (t / total) + drift + 45.0 * std::sin(kTwoPi * 23.0 * t);
        const double ph = osc.step(f, rate);
        const double squeal = harmonics(ph, f, rate, {1.0, 0.30});
        const double judder = 0.75 + 0.25 * std::sin(kTwoPi * 31.0 * t);
        const double env = (1.0 - std::exp(-t / 0.015)) *
                           (t < total - 0.16 ? 1.0 : std::exp(-(t - (total - 0.16)) / 0.05));
        s[i] = env * (0.55 * squeal * judder + 1.6 * hiss.process(noise.next()));
    }
    saturate(s, 2.0);
    finish(s, rate, 0.004, 0.030, 0.60);
    return s;
}

// One plucked note for the jingles: bright tone, short attack, exponential
// tail, silent before `start`.
double note(double t, double start, double freqHz, double rate, double decay)
{
    const double local = t - start;
    if (local < 0.0)
        return 0.0;
    const double ph = kTwoPi * freqHz * local;
    return harmonics(ph, freqHz, rate, {1.0, 0.30, 0.12}) * attackDecay(local, 0.0015, decay);
}

// Rising two-note "bling" (E6 then B6).
Signal bling(double rate, std::size_t n)
{
    Signal s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = i / rate;
        // The first note is cut short under the second one so the step up is
        // crisp rather than smeared.
        const double first = note(t, 0.0, 1318.5, rate, 0.05) * (t < 0.045 ? 1.0 : std::exp(-(t - 0.045) / 0.008));
        s[i] = first + note(t, 0.045, 1975.5, rate, 0.06);
    }
    finish(s, rate, 0.001, 0.015, 0.70);
    return s;
}

// Cheerful four-note major arpeggio (C6 E6 G6 C7); the last note rings out.
Signal arpeggio(double rate, std::size_t n)
{
    Signal s(n);
    constexpr std::array<double, 4> freqs{1046.5, 1318.5, 1568.0, 2093.0};
    constexpr double step = 0.058;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = i / rate;
        double v = 0.0;
        for (std::size_t k = 0; k < freqs.size(); ++k)
            v += note(t, step * k, freqs[k], rate, k + 1 == freqs.size() ? 0.07 : 0.035);
        s[i] = v;
    }
    finish(s, rate, 0.001, 0.020, 0.64);
    return s;
}

// Explosion: a white-noise blast whose brightness closes quickly, over a
// rumble of deep filtered noise and a falling sub thump.
Signal explosion(double rate, std::size_t n)
{
    Signal s(n);
    Noise blastNoise(0xB00B1E5u);
    Noise rumbleNoise(0x12345678u);
    OnePoleLowPass blastLp1, blastLp2, rumbleLp1, rumbleLp2;
    Osc thump;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = i / rate;
        const double cutoff = 250.0 + 5000.0 * std::exp(-t / 0.035);
        const double blast = blastLp2.process(blastLp1.process(blastNoise.next(), cutoff, rate), cutoff, rate) *
                             attackDecay(t, 0.0015, 0.050);
        const double rumble = rumbleLp2.process(rumbleLp1.process(rumbleNoise.next(), 180.0, rate), 180.0, rate) *
                              attackDecay(t, 0.010, 0.12);
        const double f = 42.0 + 60.0 * std::exp(-t / 0.04);
        const double sub = std::sin(thump.step(f, rate)) * attackDecay(t, 0.003, 0.09);
        s[i] = 1.0 * blast + 9.0 * rumble + 0.45 * sub;
    }
    saturate(s, 2.0);
    finish(s, rate, 0.001, 0.040, 0.80);
    return s;
}

// ---------------------------------------------------------------------------
// RIFF WAVE writing

enum class ListPlace { None, BeforeData, AtEnd };

struct Clip {
    const char *file;
    std::uint32_t rate;
    std::size_t sampleCount;   // bytes in the data chunk (1 byte per sample)
    std::size_t fileBytes;     // exact size the finished file must have
    bool extendedFmt;          // 18-byte "fmt " with cbSize = 0
    bool factChunk;            // "fact" chunk holding the sample count
    ListPlace list;
    const char *title;         // INAM text
    const char *comment;       // ICMT text (used when there is room)
    std::function<Signal(double, std::size_t)> synth;
};

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes &b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(Bytes &b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putTag(Bytes &b, const char *tag)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A whole chunk: header, body and the pad byte when the body is odd.
Bytes chunk(const char *tag, const Bytes &body)
{
    Bytes b;
    putTag(b, tag);
    put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2)
        b.push_back(0);
    return b;
}

// An INFO text sub-chunk whose body is exactly `size` bytes (even, >= 2): the
// text, cut if needed, followed by NULs.
Bytes infoText(const char *tag, const std::string &text, std::size_t size)
{
    Bytes body(size, 0);
    const std::size_t len = std::min(text.size(), size - 1);
    std::copy_n(text.begin(), len, body.begin());
    return chunk(tag, body);
}

// Builds a LIST/INFO chunk of exactly `total` bytes (header included), or
// nothing if that size cannot be met.
std::optional<Bytes> listChunk(std::size_t total, const std::string &title, const std::string &comment)
{
    // 8 (LIST header) + 4 ("INFO") + 8 (sub-chunk header) + 2 (shortest text)
    if (total < 22 || total % 2)
        return std::nullopt;
    std::size_t room = total - 12;   // bytes left for sub-chunks
    Bytes body;
    putTag(body, "INFO");

    std::size_t titleSize = (title.size() + 2) & ~std::size_t{1};   // with NUL, even
    // A comment needs its own header and at least two bytes of text; if it
    // does not fit, the title takes all the room.
    if (room < 8 + titleSize + 8 + 2) {
        titleSize = room - 8;
        const Bytes t = infoText("INAM", title, titleSize);
        body.insert(body.end(), t.begin(), t.end());
    } else {
        const Bytes t = infoText("INAM", title, titleSize);
        body.insert(body.end(), t.begin(), t.end());
        room -= 8 + titleSize;
        const Bytes c = infoText("ICMT", comment, room - 8);
        body.insert(body.end(), c.begin(), c.end());
    }
    Bytes out = chunk("LIST", body);
    if (out.size() != total)
        return std::nullopt;
    return out;
}

std::uint8_t toU8(double v)
{
    const long q = std::lround(v * 127.0);
    return static_cast<std::uint8_t>(std::clamp(q + 128, 1L, 255L));
}

std::optional<Bytes> buildWave(const Clip &clip, const Signal &signal)
{
    Bytes fmtBody;
    put16(fmtBody, 1);             // PCM
    put16(fmtBody, 1);             // mono
    put32(fmtBody, clip.rate);
    put32(fmtBody, clip.rate);     // byte rate: 1 byte per sample frame
    put16(fmtBody, 1);             // block align
    put16(fmtBody, 8);             // bits per sample
    if (clip.extendedFmt)
        put16(fmtBody, 0);         // cbSize

    Bytes factBody;
    put32(factBody, static_cast<std::uint32_t>(clip.sampleCount));

    Bytes pcm;
    pcm.reserve(signal.size());
    for (double v : signal)
        pcm.push_back(toU8(v));

    const Bytes fmt = chunk("fmt ", fmtBody);
    const Bytes fact = clip.factChunk ? chunk("fact", factBody) : Bytes{};
    const Bytes data = chunk("data", pcm);

    const std::size_t fixed = 12 + fmt.size() + fact.size() + data.size();
    Bytes list;
    if (clip.list != ListPlace::None) {
        if (clip.fileBytes < fixed) {
            std::cerr << clip.file << ": no room for a LIST chunk\n";
            return std::nullopt;
        }
        auto built = listChunk(clip.fileBytes - fixed, clip.title, clip.comment);
        if (!built) {
            std::cerr << clip.file << ": cannot make a LIST chunk of " << clip.fileBytes - fixed << " bytes\n";
            return std::nullopt;
        }
        list = std::move(*built);
    }

    Bytes out;
    putTag(out, "RIFF");
    put32(out, 0);                 // filled in below
    putTag(out, "WAVE");
    auto append = [&out](const Bytes &b) { out.insert(out.end(), b.begin(), b.end()); };
    append(fmt);
    append(fact);
    if (clip.list == ListPlace::BeforeData)
        append(list);
    append(data);
    if (clip.list == ListPlace::AtEnd)
        append(list);

    const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<std::uint8_t>(riffSize >> (8 * i));
    return out;
}

std::uint32_t read32(const Bytes &b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Reads a written file back and checks its size, RIFF header and chunk walk.
bool verify(const std::filesystem::path &path, const Clip &clip)
{
    std::ifstream in(path, std::ios::binary);
    const Bytes b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto fail = [&](const std::string &why) {
        std::cerr << path.string() << ": " << why << '\n';
        return false;
    };
    if (b.size() != clip.fileBytes)
        return fail("size " + std::to_string(b.size()) + ", expected " + std::to_string(clip.fileBytes));
    if (std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return fail("bad RIFF header");
    if (read32(b, 4) != b.size() - 8)
        return fail("RIFF size field does not match");

    std::size_t at = 12;
    std::size_t dataBytes = 0;
    bool sawFmt = false;
    while (at + 8 <= b.size()) {
        const std::string tag(b.begin() + at, b.begin() + at + 4);
        const std::uint32_t size = read32(b, at + 4);
        if (tag == "fmt ") {
            sawFmt = true;
            if (size != (clip.extendedFmt ? 18u : 16u))
                return fail("unexpected fmt size");
            if (read32(b, at + 12) != clip.rate)
                return fail("wrong sample rate");
        } else if (tag == "data") {
            dataBytes = size;
        } else if (tag == "fact") {
            if (read32(b, at + 8) != clip.sampleCount)
                return fail("fact sample count wrong");
        }
        at += 8 + size + (size % 2);
    }
    if (at != b.size())
        return fail("chunks do not end at the end of the file");
    if (!sawFmt)
        return fail("no fmt chunk");
    if (dataBytes != clip.sampleCount)
        return fail("data chunk holds " + std::to_string(dataBytes) + " bytes, expected " +
                    std::to_string(clip.sampleCount));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_sounds <output directory>\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "cannot create " << outDir.string() << ": " << ec.message() << '\n';
        return 1;
    }

    const std::vector<Clip> clips = {
        {"bank01.wav", 11025, 2862, 3002, false, false, ListPlace::BeforeData, "plip",
         "soft plip: food eaten, ball off a moving bar", plip},
        {"bank02.wav", 11025, 1150, 1290, false, false, ListPlace::AtEnd, "tok",
         "short tok: ball struck by a paddle", tok},
        {"bank03.wav", 11025, 1086, 1226, false, false, ListPlace::AtEnd, "thud",
         "dull thud: wall hit, wrong letter", thud},
        {"bank04.wav", 11025, 1950, 2090, false, false, ListPlace::AtEnd, "ting",
         "high ting: ceiling hit", ting},
        {"bank05.wav", 11025, 4156, 4296, false, false, ListPlace::AtEnd, "bloop",
         "falling bloop: ground hit, colour change", bloop},
        {"bank10.wav", 11025, 5552, 5610, true, true, ListPlace::None, "", "", screech},
        {"bank11.wav", 11025, 1402, 1486, true, true, ListPlace::BeforeData, "bling",
         "rising two-note bling", bling},
        {"bank12.wav", 11025, 3130, 3216, true, true, ListPlace::AtEnd, "fanfare",
         "short major arpeggio", arpeggio},
        {"bank13.wav", 22050, 6832, 6876, false, false, ListPlace::None, "", "", explosion},
    };

    bool ok = true;
    for (const Clip &clip : clips) {
        const Signal signal = clip.synth(static_cast<double>(clip.rate), clip.sampleCount);
        const auto bytes = buildWave(clip, signal);
        if (!bytes) {
            ok = false;
            continue;
        }
        const auto path = outDir / clip.file;
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char *>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
            if (!out) {
                std::cerr << path.string() << ": write failed\n";
                ok = false;
                continue;
            }
        }
        if (!verify(path, clip)) {
            ok = false;
            continue;
        }
        std::cout << path.string() << ": " << bytes->size() << " bytes, " << clip.sampleCount << " samples at "
                  << clip.rate << " Hz\n";
    }
    return ok ? 0 : 1;
}
