#pragma once
// A test in a drive script: "Type.member OP VALUE" with OP one of == != < <= > >= (numbers are equal within 0.001;
// a value that is not a number compares as printed text, for == and != only), "scene NAME" (the active scene),
// "text TEXT" (a text of the interface that shows now holds TEXT; see ShownTexts) or "log TEXT" (a line logged since
// the start holds TEXT).

#include <optional>
#include <string>
#include <vector>

#include "member_path.h"

class LogRecord;

class Condition {
public:
    /// From the words of the test; throws std::runtime_error for one that cannot be a test.
    static Condition Parse(const std::vector<std::string>& words);

    /// Whether the test holds now; `found` tells what was there instead. A test that cannot be made (no such part,
    /// a text compared by order) throws std::runtime_error.
    bool Check(LogRecord& log, std::string& found) const;
    const std::string& text() const { return text_; }

private:
    enum class Kind { Member, Scene, Text, Log };
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    bool Compare(double actual, double expected) const;

    Kind kind_ = Kind::Member;
    std::string text_;
    std::optional<MemberPath> member_;
    Op op_ = Op::Equal;
    std::string value_;  // the expected value, scene name, shown text or log text
};
