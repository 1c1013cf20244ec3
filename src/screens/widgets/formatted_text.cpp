/*
 * Formats one value into the text and reports a bad format in the log instead of letting the
 * exception out.
 */
#include "screens/widgets/formatted_text.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void FormattedText::Describe(Type<FormattedText>& type) {
    type.Base<Text>()
        .Field("format", &FormattedText::format)
        .Action("SetNumber", &FormattedText::SetNumber)
        .Action("SetValue", &FormattedText::SetValueText);
}

void FormattedText::SetValue(const FormatArg& value) {
    try {
        // A span of one gives only placeholder 0 an argument. Composite throws before SetText
        // runs, so the old text stays.
        SetText(Format::Composite(format, std::span<const FormatArg>(&value, 1)));
    } catch (const std::invalid_argument& error) {
        Log::Error("FormattedText at " + gameObject().path() + ": " + error.what());
    }
}
