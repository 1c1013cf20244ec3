#pragma once
// A text that shows one value through a composite format, such as "{0:N0}" or "x{0:0.0}": the level editor's number
// fields.

#include <string>

#include "platform/core/format.h"
#include "platform/ui/text.h"

class FormattedText : public Text {
public:
    static void Describe(Type<FormattedText>& type);

    /// Placeholder 0 takes the value.
    std::string format = "{0}";

    void SetNumber(float number) { SetValue(number); }
    /// A format that is malformed or does not suit the value logs an error naming the object and leaves the text.
    void SetValue(const FormatArg& value);

private:
    void SetValueText(const std::string& value) { SetValue(value); }
};
