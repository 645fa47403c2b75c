/*
 * Builds a finding's text as one UTF-8 string: an overload for a value passes it on to another
 * overload until appendTextFragment() adds it.
 */
#include "reader/Core/Context/ErrorTextBuilder.h"

#include <xercesc/util/XMLDateTime.hpp>

namespace tarmeko_7_43 {

ErrorTextBuilder& ErrorTextBuilder::appendTextFragment(std::string_view fragment) {
    m_text += fragment;
    return *this;
}

ErrorTextBuilder& ErrorTextBuilder::appendParVal(std::string_view text) {
    return appendParVal(toUtf16(text)); // The detour repairs a value that was cut inside a character.
}

ErrorTextBuilder& ErrorTextBuilder::appendParVal(const char* text) {
    return appendParVal(std::string_view(text ? text : "NULL"));
}

ErrorTextBuilder& ErrorTextBuilder::appendParVal(std::u16string_view text) {
    return appendTextFragment(toUtf8(text));
}

ErrorTextBuilder& ErrorTextBuilder::appendParVal(const xercesc::XMLDateTime& value) {
    return appendParVal(value.getFormattedString());
}

// The sentence goes into the returned string and not into m_text, so the same builder can be read
// again with either flag.
std::string ErrorTextBuilder::getText(bool afterTransfer) const {
    if (afterTransfer)
        return m_text + " Der Fehler wurde nach Ausführung der Umgliederung/Überleitung festgestellt.";
    return m_text;
}

} // namespace tarmeko_7_43
