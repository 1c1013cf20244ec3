/*
 * Turns the words of a drive script's test into a Condition once, then checks it against the live
 * game as often as asked. Parse settles what needs no running game: the kind of test, the operator
 * and the expected text. Check looks everything else up anew at each call, so the same Condition
 * can be polled frame after frame while objects come and go. Numbers go through Compare; other
 * values are compared as printed text.
 */
#include "condition.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "log_record.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "shown_texts.h"

namespace {

std::string Join(const std::vector<std::string>& words, size_t from) {
    std::string text;
    for (size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
    return text;
}

// The whole text must be a number: "12" gives 12, while "12px" stops short of the end and gives
// nothing, so Check falls back to comparing text.
std::optional<double> NumberOf(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

/// Whether a text of the interface shows `wanted`; `found` lists what is shown instead.
bool ShowsText(const std::string& wanted, std::string& found) {
    std::vector<std::string> shown = ShownTexts::All();
    for (const std::string& text : shown)
        if (text.find(wanted) != std::string::npos) return true;
    if (shown.empty()) {
        found = "no text shows";
        return false;
    }
    found = "shown:";
    for (size_t i = 0; i < shown.size() && i < 12; ++i) found += (i ? ", \"" : " \"") + shown[i] + "\"";
    // At most 12 texts are quoted; with 15 shown, the message ends in "and 3 more".
    if (shown.size() > 12) found += " and " + std::to_string(shown.size() - 12) + " more";
    return false;
}

}  // namespace

Condition Condition::Parse(const std::vector<std::string>& words) {
    Condition c;
    c.text_ = Join(words, 0);
    if (words.empty()) throw std::runtime_error("a test is missing");
    if (words[0] == "scene" || words[0] == "text" || words[0] == "log") {
        c.kind_ = words[0] == "scene" ? Kind::Scene : words[0] == "text" ? Kind::Text : Kind::Log;
        c.value_ = Join(words, 1);
        if (c.value_.empty())
            throw std::runtime_error(words[0] + " needs a " + (c.kind_ == Kind::Scene ? "name" : "text"));
        return c;
    }
    static const std::pair<const char*, Op> ops[] = {{"==", Op::Equal},  {"!=", Op::NotEqual},
                                                     {"<", Op::Less},    {"<=", Op::LessOrEqual},
                                                     {">", Op::Greater}, {">=", Op::GreaterOrEqual}};
    if (words.size() < 3) throw std::runtime_error("expected Type.member OP VALUE, scene NAME, text TEXT or log TEXT");
    // The operator is checked before the member path, so a line with both wrong reports the
    // operator.
    bool known = false;
    for (const auto& [name, op] : ops)
        if (words[1] == name) {
            c.op_ = op;
            known = true;
        }
    if (!known) throw std::runtime_error("unknown comparison " + words[1]);
    c.member_ = MemberPath::Parse(words[0]);
    c.value_ = Join(words, 2);
    return c;
}

bool Condition::Compare(double actual, double expected) const {
    // The margin grows with the expected value: about 0.001 near zero, but 1.001 for an expected
    // 1000000. The strict orders leave it out and the others take it in, so 9.9995 against 10
    // fails < and passes both == and <=.
    bool equal = std::abs(actual - expected) <= 0.001 + 1e-6 * std::abs(expected);
    switch (op_) {
        case Op::Equal:
            return equal;
        case Op::NotEqual:
            return !equal;
        case Op::Less:
            return actual < expected && !equal;
        case Op::LessOrEqual:
            return actual < expected || equal;
        case Op::Greater:
            return actual > expected && !equal;
        case Op::GreaterOrEqual:
            return actual > expected || equal;
    }
    return false;
}

bool Condition::Check(LogRecord& log, std::string& found) const {
    switch (kind_) {
        case Kind::Scene:
            found = "the scene is " + World::Current().activeScene().name();
            return World::Current().activeScene().name() == value_;
        case Kind::Text:
            return ShowsText(value_, found);
        case Kind::Log:
            found = "no line holds it";
            // Claim has a lasting effect: it marks the matching errors, so a log test also decides
            // which errors are left over at the end.
            return log.Claim(value_);
        case Kind::Member:
            break;
    }
    void* self = member_->Find(found);
    // A missing target makes the test false instead of throwing, so an until can wait for an
    // object that does not exist yet.
    if (!self) return false;
    const MemberInfo& member = member_->member();
    std::optional<double> expected = NumberOf(value_);
    double actual = 0;
    bool isNumber = member.getNumber && member.getNumber(self, member_->part(), actual);
    if (!member_->part().empty() && !isNumber)
        throw std::runtime_error(member_->text() + ": " + member.name + " has no part " + member_->part());
    if (isNumber && expected) {
        found = "is " + detail::PrintNumber(actual);
        return Compare(actual, *expected);
    }
    // Whether the member gives a number is known only from the live object, so this mistake shows
    // when the test is made, not in Parse.
    if (op_ != Op::Equal && op_ != Op::NotEqual)
        throw std::runtime_error(member_->text() + " " + value_ + ": only numbers compare by order");
    std::string text = member.print(self);
    found = "is " + text;
    // With == both sides are true when the texts match; with != both are false when they differ,
    // and so equal again.
    return (text == value_) == (op_ == Op::Equal);
}
