#pragma once
// Types a text out letter by letter, as a speaker would: `letterRate` characters a second, a pause after
// punctuation, and a blip at most `soundRate` times a second. Characters are whole UTF-8 code points.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/action.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Text;
class AudioSource;

class TextAnimator : public Component {
public:
    static void Describe(Type<TextAnimator>& type);

    Ref<Text> text;
    /// Characters per second.
    float letterRate = 36;
    /// After a punctuation mark the next character waits 1 / punctuationRate seconds.
    float punctuationRate = 10;
    /// Blips per second at most.
    float soundRate = 10;
    Ref<AudioSource> sound;
    std::string punctuation = ",.?!:;";

    /// Starts revealing `text` from nothing; `onComplete` runs once when all of it shows.
    void SetText(const std::string& text, Action onComplete = {});
    /// Shows nothing and forgets the text and the action; the time budget is kept.
    void Reset();
    /// Shows the whole text at once and completes.
    void Finish();
    /// Completes where it stands.
    void OnComplete();
    /// The whole text being revealed; empty after a reset.
    std::string GetIntendedText() const;

    bool complete() const { return complete_; }
    const std::string& currentText() const { return currentText_; }

    void Created() override;
    void Frame() override;

private:
    void SetTextAction(const std::string& value) { SetText(value); }
    void Show(const std::string& value);
    void Complete();
    /// Reveals the next character and returns the time it holds the one after.
    float Reveal();

    std::set<std::string> punctuationMap_;
    std::optional<std::vector<std::string>> fullText_;
    size_t shown_ = 0;
    std::string currentText_;
    Action onComplete_;
    float soundCooldown_ = 0;
    float remainder_ = 0;
    bool complete_ = false;
};
