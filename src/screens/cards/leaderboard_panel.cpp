/*
 * Shows one leaderboard at a time as a list of reused rows. A reload hides the rows, shows a
 * loading line, signs in if needed and asks the games service for scores; the answer then either
 * fills rows or leaves a status line. Answers arrive through callbacks, so each carries the number
 * of the reload it belongs to and a weak hold on the panel, and is dropped when either is out of
 * date. Reporting a score ends in a reload too.
 */
#include "screens/cards/leaderboard_panel.h"

#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "progression/save/social_ids.h"
#include "screens/localisation/i18n.h"

namespace {

// The child names a row is searched for, in the same order as the texts built in Loaded.
const char* const kRowParts[] = {"rank", "player", "value"};

// Null when the row lacks the child or the child has no Text; callers then skip that part or read
// it as empty.
Text* Part(const GameObject& row, const char* name) {
    Transform* part = row.transform().Find(name);
    return part ? part->gameObject().GetComponent<Text>() : nullptr;
}

}  // namespace

void LeaderboardPanel::Describe(Type<LeaderboardPanel>& type) {
    type.Base<Component>()
        .Field("board", &LeaderboardPanel::board)
        .Field("count", &LeaderboardPanel::count)
        .Field("rowTemplate", &LeaderboardPanel::rowTemplate)
        .Field("rows", &LeaderboardPanel::rows)
        .Field("status", &LeaderboardPanel::status)
        .Field("tabs", &LeaderboardPanel::tabs)
        .Field("tabColor", &LeaderboardPanel::tabColor)
        .Field("chosenTabColor", &LeaderboardPanel::chosenTabColor)
        .Field("ownRowColor", &LeaderboardPanel::ownRowColor)
        .Action("ShowBoard", &LeaderboardPanel::ShowBoard)
        .Action("Reload", &LeaderboardPanel::Reload)
        .Action("ReportScore", &LeaderboardPanel::ReportScore);
}

std::string LeaderboardPanel::BoardId(Leaderboard shown) {
    switch (shown) {
        case Leaderboard::Score:
            return SocialIds::score();
        case Leaderboard::Distance:
            return SocialIds::distance();
        case Leaderboard::KillStreak:
            return SocialIds::kill_streak();
        case Leaderboard::GoldCollected:
            return SocialIds::gold_collected();
    }
    // Reached only by a value outside the enum, which falls back to the score board.
    return SocialIds::score();
}

// Scores are fetched again on each enabling, so a panel that was hidden does not come back with an
// old list.
void LeaderboardPanel::Enabled() { Reload(); }

void LeaderboardPanel::Started() { i18n::onLanguageChange.Add(this, &LeaderboardPanel::UpdateText); }

void LeaderboardPanel::Destroyed() { i18n::onLanguageChange.Remove(this, &LeaderboardPanel::UpdateText); }

void LeaderboardPanel::ShowBoard(Leaderboard shown) {
    board = shown;
    Reload();
}

void LeaderboardPanel::Reload() {
    PaintTabs();
    // Every reload takes a new number, which makes all earlier ones stale. If the player changes
    // tabs while request 5 is pending, request 6 starts and the answer to 5 is ignored.
    const int request = ++request_;
    for (const Ref<GameObject>& row : made_)
        if (GameObject* object = row.get()) object->SetActive(false);
    ShowStatus("leaderboard_loading");
    GamesService& service = GamesService::Current();
    if (service.isSignedIn()) return Load();
    Ref<LeaderboardPanel> self(this);
    service.SignIn([self, request](bool success) {
        LeaderboardPanel* panel = self.get();
        // The panel may be gone, or a newer reload may already be running with its own sign-in or
        // load.
        if (!panel || panel->request_ != request) return;
        if (success)
            panel->Load();
        else
            panel->ShowStatus("leaderboard_not_signed_in");
    });
}

void LeaderboardPanel::ReportScore(std::int64_t value) {
    Ref<LeaderboardPanel> self(this);
    // The id is fixed now, so that changing tabs during the sign-in does not send the score to
    // another board.
    const std::string id = BoardId(board);
    auto report = [self, value, id] {
        GamesService::Current().ReportScore(value, id, [self, value, id](bool success) {
            if (!success) Log::Error("[LeaderboardPanel] the score {} could not be reported to {}", value, id);
            if (LeaderboardPanel* panel = self.get()) panel->Reload();
        });
    };
    GamesService& service = GamesService::Current();
    if (service.isSignedIn()) return report();
    // The report is tried even after a failed sign-in; its own answer then decides whether an
    // error is logged.
    service.SignIn([report](bool) { report(); });
}

void LeaderboardPanel::Load() {
    Ref<LeaderboardPanel> self(this);
    // Takes the current number without raising it: the load belongs to the reload that led to it.
    const int request = request_;
    GamesService::Current().LoadScores(BoardId(board), count,
                                       [self, request](ServiceStatus answer, std::vector<ScoreEntry> entries) {
                                           if (LeaderboardPanel* panel = self.get())
                                               panel->Loaded(request, answer, entries);
                                       });
}

void LeaderboardPanel::Loaded(int request, ServiceStatus answer, const std::vector<ScoreEntry>& entries) {
    // Without this check a slow answer for one board could overwrite the rows of the board chosen
    // after it.
    if (request != request_) return;
    if (answer != ServiceStatus::Success) {
        Log::Warning("[LeaderboardPanel] the board {} did not load: {}", BoardId(board), ToString(answer));
        return ShowStatus(answer == ServiceStatus::NotSignedIn ? "leaderboard_not_signed_in" : "leaderboard_failed");
    }
    if (entries.empty()) return ShowStatus("leaderboard_empty");
    ShowStatus("");
    const std::string me = GamesService::Current().playerName();
    // Rows are reused, so the colour is set on both branches; otherwise a row that once showed the
    // player would keep the highlight. The template supplies the plain colour.
    const UiImage* plain = rowTemplate.get() ? rowTemplate->GetComponent<UiImage>() : nullptr;
    for (size_t i = 0; i < entries.size(); ++i) {
        GameObject& row = Row(i);
        if (UiImage* face = row.GetComponent<UiImage>(); face && plain)
            face->color = entries[i].player == me ? ownRowColor : plain->color;
        const std::string texts[] = {std::to_string(entries[i].rank), entries[i].player,
                                     std::to_string(entries[i].value)};
        for (size_t k = 0; k < 3; ++k)
            if (Text* text = Part(row, kRowParts[k])) text->SetText(texts[k]);
        // Reload hid all rows, so only those filled here show: with ten rows made and four
        // entries, rows 0 to 3 appear and the rest stay hidden.
        row.SetActive(true);
    }
}

GameObject& LeaderboardPanel::Row(size_t index) {
    // Grows the list up to the index and replaces a row whose object has been destroyed. With two
    // rows made, index 4 creates rows 2, 3 and 4.
    while (made_.size() <= index || !made_[index].get()) {
        if (!rowTemplate.get() || !rows.get())
            throw std::runtime_error("LeaderboardPanel on " + gameObject().name + " has no row template or rows");
        GameObject& copy = Content::Instantiate(*rowTemplate, &rows->transform());
        if (made_.size() <= index)
            made_.emplace_back(&copy);
        else
            made_[index] = &copy;
    }
    return *made_[index];
}

void LeaderboardPanel::ShowStatus(std::string key) {
    statusKey_ = std::move(key);
    UpdateText();
}

// Also the language-change handler, which is why the key is kept and not only the text. An empty
// key hides the line.
void LeaderboardPanel::UpdateText() {
    Text* text = status.get();
    if (!text) return;
    text->gameObject().SetActive(!statusKey_.empty());
    text->SetText(i18n::GetString(statusKey_));
    text->font = i18n::font();
}

void LeaderboardPanel::PaintTabs() {
    // Tabs must be listed in the order of the enum's values, as the board's number is the index of
    // the chosen tab.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (UiImage* face = tabs[i].get()) face->color = i == static_cast<size_t>(board) ? chosenTabColor : tabColor;
}

std::vector<std::vector<std::string>> LeaderboardPanel::shownRows() const {
    std::vector<std::vector<std::string>> shown;
    for (const Ref<GameObject>& row : made_) {
        const GameObject* object = row.get();
        // Rows hidden by the last reload still hold their old texts, so they are left out.
        if (!object || !object->activeSelf()) continue;
        std::vector<std::string>& texts = shown.emplace_back();
        for (const char* part : kRowParts) {
            const Text* text = Part(*object, part);
            texts.push_back(text ? text->text : "");
        }
    }
    return shown;
}
