#pragma once
// The leaderboard panel: the best entries of one of the game's four leaderboards, one row each (rank, player,
// value), under tabs that switch the board. Each time it is enabled it signs the player in when needed and loads the
// board; while the answer is awaited it shows a loading text, and a message when the service refuses.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/host/games_service.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"

class GameObject;
class Text;
class UiImage;

/// The four leaderboards, in the order of their tabs.
enum class Leaderboard { Score, Distance, KillStreak, GoldCollected };

template <>
struct EnumNames<Leaderboard> {
    static constexpr std::pair<std::string_view, Leaderboard> list[] = {{"score", Leaderboard::Score},
                                                                        {"distance", Leaderboard::Distance},
                                                                        {"kill streak", Leaderboard::KillStreak},
                                                                        {"gold collected", Leaderboard::GoldCollected}};
    static constexpr std::span<const std::pair<std::string_view, Leaderboard>> values{list};
};

class LeaderboardPanel : public Component {
public:
    static void Describe(Type<LeaderboardPanel>& type);

    Leaderboard board = Leaderboard::Score;
    /// How many of the best entries to show.
    int count = 10;
    /// A row kept asleep, with children "rank", "player" and "value" that hold a Text each; copies of it are made
    /// under `rows` (a layout group) and reused from one load to the next.
    Ref<GameObject> rowTemplate;
    Ref<GameObject> rows;
    /// The loading text and the failure messages; hidden while rows show.
    Ref<Text> status;
    /// The tabs' faces in the order of the boards; the chosen one takes `chosenTabColor`, the others `tabColor`.
    std::vector<Ref<UiImage>> tabs;
    Color tabColor{0.29f, 0.28f, 0.5f, 1};
    Color chosenTabColor{1, 0.69f, 0.24f, 1};
    /// The colour of the local player's own row (its UiImage); the others keep the template's colour.
    Color ownRowColor{1, 0.69f, 0.24f, 0.45f};

    /// Shows another board and loads it.
    void ShowBoard(Leaderboard shown);
    /// Loads the board again, signing in first when the player is not signed in.
    void Reload();
    /// Keeps `value` as the player's score on the shown board (signing in first when needed), then loads it again.
    void ReportScore(std::int64_t value);

    /// The games-service identifier of a board (the setting "social.<name>").
    static std::string BoardId(Leaderboard shown);
    /// The rows that show, top first: rank, player and value texts.
    std::vector<std::vector<std::string>> shownRows() const;
    /// The key of the text the status shows; empty while rows show.
    const std::string& statusKey() const { return statusKey_; }

    void Enabled() override;
    void Started() override;
    void Destroyed() override;

private:
    void Load();
    void Loaded(int request, ServiceStatus answer, const std::vector<ScoreEntry>& entries);
    void ShowStatus(std::string key);
    void UpdateText();
    void PaintTabs();
    GameObject& Row(size_t index);

    std::string statusKey_;
    std::vector<Ref<GameObject>> made_;
    /// Raised by every load, so that the answer to an earlier one, for a board no longer shown, is dropped.
    int request_ = 0;
};
