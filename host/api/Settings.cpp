/*
 * Stores settings as text and converts them on each read. The typed getters share find and write
 * to the caller's variable only when they return delivered, so a default put there beforehand
 * survives an unknown or malformed setting.
 */
#include "host/api/Settings.h"

#include "vexo/SettingKeys.h"

#include <charconv>

namespace vexo::host {

Settings::Settings() {
    // The plug-in asks for these on every run, and logs it when the host does not know them.
    set(settings::testDate, "");
    set(settings::printTemplate, "");
}

void Settings::set(std::string_view key, std::string_view value) {
    // An existing key gets the new value.
    m_values[std::string(key)] = value;
}

Settings::Status Settings::getString(std::string_view key, std::string& value) const {
    const auto* text = find(key);
    if (!text)
        return Status::unknown;
    value = *text;
    return Status::delivered;
}

Settings::Status Settings::getInt(std::string_view key, std::int32_t& value) const {
    const auto* text = find(key);
    if (!text)
        return Status::unknown;
    std::int32_t number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // The whole text must be consumed: "12a" stops at the a and is malformed, as are an empty
    // text, "+5" and a number beyond 32 bits.
    if (error != std::errc() || stop != end)
        return Status::malformed;
    value = number;
    return Status::delivered;
}

Settings::Status Settings::getBool(std::string_view key, bool& value) const {
    const auto* text = find(key);
    if (!text)
        return Status::unknown;
    // The comparison is exact, so "True" is malformed.
    const bool isTrue = *text == "true" || *text == "1";
    if (!isTrue && *text != "false" && *text != "0")
        return Status::malformed;
    value = isTrue;
    return Status::delivered;
}

const std::string* Settings::find(std::string_view key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? nullptr : &entry->second;
}

} // namespace vexo::host
