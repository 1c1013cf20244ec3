/*
 * Reveals a text by spending frame time on characters. SetText cuts the string into code points,
 * and each frame adds its time to a budget from which Reveal takes the cost of every character it
 * shows. Frame, Finish and OnComplete all end in Complete, which hands the stored action over
 * once.
 */
#include "screens/widgets/text_animator.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace {

/// The text cut into its UTF-8 code points (a stray byte stands alone).
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 6, so that
        // character takes two bytes. The bytes that follow are not checked.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 1;
        // A sequence cut off by the end of the string is taken byte by byte, which keeps substr
        // and the index within the text.
        if (i + length > text.size()) length = 1;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace

void TextAnimator::Describe(Type<TextAnimator>& type) {
    type.Base<Component>()
        .Field("text", &TextAnimator::text)
        .Field("letterRate", &TextAnimator::letterRate)
        .Field("punctuationRate", &TextAnimator::punctuationRate)
        .Field("soundRate", &TextAnimator::soundRate)
        .Field("sound", &TextAnimator::sound)
        .Field("punctuation", &TextAnimator::punctuation)
        .Property("complete", &TextAnimator::complete)
        .Property("currentText", &TextAnimator::currentText)
        .Action("SetText", &TextAnimator::SetTextAction)
        .Action("Reset", &TextAnimator::Reset)
        .Action("Finish", &TextAnimator::Finish);
}

void TextAnimator::Created() {
    // The marks are split once here, so a later change to punctuation has no effect on the pauses.
    for (std::string& mark : CodePoints(punctuation)) punctuationMap_.insert(std::move(mark));
}

void TextAnimator::SetText(const std::string& value, Action onComplete) {
    // Reset clears the stored action, so it has to run before the new one is stored.
    Reset();
    onComplete_ = std::move(onComplete);
    fullText_ = CodePoints(value);
}

void TextAnimator::Reset() {
    complete_ = false;
    onComplete_ = nullptr;
    currentText_.clear();
    fullText_.reset();
    shown_ = 0;
    Show(currentText_);
}

void TextAnimator::Finish() {
    currentText_.clear();
    if (fullText_)
        for (const std::string& c : *fullText_) currentText_ += c;
    if (fullText_) shown_ = fullText_->size();
    Show(currentText_);
    Complete();
}

void TextAnimator::OnComplete() { Complete(); }

std::string TextAnimator::GetIntendedText() const {
    std::string whole;
    if (fullText_)
        for (const std::string& c : *fullText_) whole += c;
    return whole;
}

void TextAnimator::Frame() {
    float dt = Time::deltaTime();
    // Counts down even when nothing is being typed, so a wait left from one text can run out
    // before the next.
    soundCooldown_ -= dt;
    if (complete_ || !fullText_) return;
    // The budget may go below zero, and the debt carries over. At 36 letters a second, a frame of
    // 0.1 s starting from 0 shows four letters and leaves about -0.011.
    remainder_ += dt;
    while (remainder_ > 0 && shown_ < fullText_->size()) remainder_ -= Reveal();
    // An empty text completes here on its first frame, whereas after a reset there is no text at
    // all and the frame returns earlier.
    if (shown_ >= fullText_->size()) Complete();
}

float TextAnimator::Reveal() {
    if (AudioSource* blip = sound.get(); blip && soundCooldown_ <= 0) {
        blip->Play();
        soundCooldown_ = 1 / soundRate;
    }
    const std::string& next = (*fullText_)[shown_++];
    currentText_ += next;
    Show(currentText_);
    return punctuationMap_.contains(next) ? 1 / punctuationRate : 1 / letterRate;
}

void TextAnimator::Show(const std::string& value) {
    if (Text* shown = text.get()) shown->SetText(value);
}

void TextAnimator::Complete() {
    complete_ = true;
    // Taken out first, so that an action that sets a new text keeps the new text's action.
    Action action = std::move(onComplete_);
    onComplete_ = nullptr;
    if (action) action();
}
