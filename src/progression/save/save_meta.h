#pragma once
// The summary by which a local state and a cloud slot are compared: the format version and the two lifetime gold
// totals. A slot carries it as its description "version_collected_spent" (for example "11_2500_300").

#include <cstdint>
#include <optional>
#include <string>

struct SlotMetadata;
class Save;

class SaveMeta {
public:
    static constexpr char SEPARATOR = '_';

    /// A slot's summary, parsed from its description; a part that is not a number is logged and ends the parsing.
    explicit SaveMeta(const SlotMetadata& slot);
    /// A state's summary.
    SaveMeta(std::int32_t version, const Save& save);

    /// Any summary is above none; then by version, gold collected, gold spent.
    int CompareTo(const SaveMeta* other) const;
    std::string description() const;
    std::string ToString() const;

    /// The slot's file name; none for a state's summary.
    std::optional<std::string> id;
    std::int32_t version = 0;
    std::int64_t lifetimeCurrencyCollected = 0;
    std::int64_t lifetimeCurrencySpent = 0;
};
