/*
 * Keeps colour keys and alpha keys in two lists sorted by time, and blends each list on its own to
 * give the colour at a time. Both constructors fill the lists through SetKeys. Evaluate depends on
 * the order that Fill leaves, because Locate scans forward for the first key at or after the time.
 */
#include "platform/animation/gradient.h"

#include <stdexcept>
#include <string>

namespace {

void CheckCount(size_t count, const char* kind) {
    if (count > Gradient::MaxKeys)
        throw std::invalid_argument("Gradient: " + std::to_string(count) + " " + kind + " keys, at most " +
                                    std::to_string(Gradient::MaxKeys));
}

/// Copies keys in, sorted by time with an insertion sort, which keeps keys at the same time in their given order.
template <class Key>
size_t Fill(std::array<Key, Gradient::MaxKeys>& into, std::span<const Key> from) {
    for (size_t i = 0; i < from.size(); ++i) {
        size_t j = i;
        for (; j > 0 && into[j - 1].time > from[i].time; --j) into[j] = into[j - 1];
        into[j] = from[i];
    }
    return from.size();
}

/// Finds the keys around `time` and how far it is from the first to the second (0..1).
template <class Key>
void Locate(std::span<const Key> keys, float time, Gradient::Mode mode, size_t& a, size_t& b, float& t) {
    size_t next = 0;
    while (next < keys.size() && keys[next].time < time) ++next;
    // A time at or before the first key, or past the last, takes one key for both ends. The list
    // must hold at least one key, or the index of the last would wrap round, so Evaluate tests the
    // counts first.
    if (next == 0 || next == keys.size() || mode == Gradient::Mode::Fixed) {
        a = b = next == keys.size() ? keys.size() - 1 : next;
        t = 0;
        return;
    }
    a = next - 1;
    b = next;
    float span = keys[b].time - keys[a].time;
    // With keys at 0 and 0.5, time 0.125 lies between keys 0 and 1 and gives t = 0.25.
    t = span > 0 ? (time - keys[a].time) / span : 1;
}

}  // namespace

Gradient::Gradient() {
    const ColorKey white[] = {{Color(1, 1, 1), 0}, {Color(1, 1, 1), 1}};
    const AlphaKey opaque[] = {{1, 0}, {1, 1}};
    SetKeys(white, opaque);
}

Gradient::Gradient(std::span<const ColorKey> c, std::span<const AlphaKey> a, Mode mode) : mode(mode) { SetKeys(c, a); }

void Gradient::SetKeys(std::span<const ColorKey> c, std::span<const AlphaKey> a) {
    // Both counts are checked before either list is written, so a throw from SetKeys leaves the
    // old keys whole.
    CheckCount(c.size(), "colour");
    CheckCount(a.size(), "alpha");
    colorCount = Fill(colors, c);
    alphaCount = Fill(alphas, a);
}

Color Gradient::Evaluate(float time) const {
    Color result(1, 1, 1, 1);
    size_t a, b;
    float t;
    if (colorCount) {
        Locate(ColorKeys(), time, mode, a, b, t);
        result = Color::Lerp(colors[a].color, colors[b].color, t);
    }
    if (alphaCount) {
        Locate(AlphaKeys(), time, mode, a, b, t);
        result.a = Math::Lerp(alphas[a].alpha, alphas[b].alpha, t);
    } else {
        result.a = 1;
    }
    return result;
}
