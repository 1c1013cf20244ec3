/*
 * Turns the summary of a save into a slot's description and back, and ranks two summaries. The
 * slot constructor splits the description at SEPARATOR and parses up to three numbers, while the
 * other constructor copies the same values from a live state. Both kinds end in the same fields,
 * so CompareTo can rank a local state against a cloud slot without the save itself being read.
 */
#include "progression/save/save_meta.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/host/games_service.h"
#include "progression/save/save.h"

namespace {

// True only when the whole text is one number. from_chars stops at the first character that does
// not fit, so the end has to be compared too: "25x" stops at the x and is refused.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

SaveMeta::SaveMeta(const SlotMetadata& slot) : id(slot.fileName) {
    const std::string& text = slot.description;
    // A slot with no description keeps the zero defaults, so it ranks below a state with a higher
    // version.
    if (text.empty() || text == "(null)") return;
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(SEPARATOR, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    // The rest after the last separator is always pushed, so parts[0] exists even for a text
    // without separators.
    parts.push_back(text.substr(start));

    auto fail = [&](const std::string& part) {
        Log::Error(fmt::format("[Storage] cannot parse the cloud save's description \"{}\": \"{}\" is not a number",
                               text, part));
    };
    // The first failure ends the chain and later fields keep zero: "11_x_300" gives version 11,
    // collected 0 and spent 0. Missing parts are no failure, so "11_2500" just leaves spent at 0.
    if (!ParseNumber(parts[0], version)) {
        fail(parts[0]);
    } else if (parts.size() > 1 && !ParseNumber(parts[1], lifetimeCurrencyCollected)) {
        fail(parts[1]);
    } else if (parts.size() > 2 && !ParseNumber(parts[2], lifetimeCurrencySpent)) {
        fail(parts[2]);
    }
}

SaveMeta::SaveMeta(std::int32_t version, const Save& save)
    : version(version),
      lifetimeCurrencyCollected(save.lifetimeCurrencyCollected),
      lifetimeCurrencySpent(save.lifetimeCurrencySpent) {}

int SaveMeta::CompareTo(const SaveMeta* other) const {
    if (!other) return 1;
    // Comparing instead of subtracting avoids overflow and the narrowing of 64-bit totals to int.
    auto order = [](auto a, auto b) { return a < b ? -1 : a > b ? 1 : 0; };
    // Version decides before gold: version 11 with 0 collected ranks above version 10 with 5000.
    if (int c = order(version, other->version)) return c;
    if (int c = order(lifetimeCurrencyCollected, other->lifetimeCurrencyCollected)) return c;
    return order(lifetimeCurrencySpent, other->lifetimeCurrencySpent);
}

// The field order must match the order in which the slot constructor parses the parts.
std::string SaveMeta::description() const {
    return fmt::format("{}{}{}{}{}", version, SEPARATOR, lifetimeCurrencyCollected, SEPARATOR, lifetimeCurrencySpent);
}

std::string SaveMeta::ToString() const {
    return fmt::format(
        "[SaveMeta: version={}, id={}, description={}, lifetimeCurrencyCollected={}, lifetimeCurrencySpent={}]",
        version, id.value_or(""), description(), lifetimeCurrencyCollected, lifetimeCurrencySpent);
}
