// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/numeric_settings.h"

#include <cstdio>

namespace kornblitz {

// Turns numeric settings into the text that stands behind their cvar and hands finished lines to
// writeCvarSlot. Stepper positions become values through their list: position 40 of kRateList
// gives 5000 + 500 * 40, "25000", and position 6 of kGammaList gives 130 / 100, "1.300000". The
// list builder and the standard value share this conversion, so both spell a value alike.
std::string valueListEntry(const ValueList& list, int index) {
    const int value = list.first + list.step * index;
    if (list.scale == 1)
        return std::to_string(value);
    // Integer arithmetic, so that 1.05 reads "1.050000" and never "1.049999".
    const int whole = value / list.scale;
    // Scales the remainder to millionths: 130 % 100 = 30, times 10000, is 300000. This needs a
    // scale that divides 1000000 and values that are not negative.
    const long fraction = static_cast<long>(value % list.scale) * (1000000 / list.scale);
    char text[32];
    std::snprintf(text, sizeof text, "%d.%06ld", whole, fraction);
    return text;
}

std::vector<std::string> buildValueList(const ValueList& list) {
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(list.count));
    for (int index = 0; index < list.count; ++index)
        entries.push_back(valueListEntry(list, index));
    return entries;
}

std::string standardValue(const NumericSetting& setting) {
    switch (setting.input) {
        case NumericInput::ScrollBar:
            break;
        case NumericInput::Stepper:
            return valueListEntry(setting.values, setting.standard);
        case NumericInput::NameField:
            return std::string(setting.standardText);
    }
    // A scroll bar's standard is already the value itself, not an index.
    return std::to_string(setting.standard);
}

std::string_view speakerCaption(int position) {
    if (position < 0 || position >= static_cast<int>(std::size(kSpeakerCaptions)))
        return {};
    return kSpeakerCaptions[position];
}

void writeNumericSetting(CfgDocument& document, const NumericSetting& setting, std::string_view value) {
    writeCvarSlot(document, setting.slot, cvarLine(setting.cvar, value));
}

}  // namespace kornblitz
