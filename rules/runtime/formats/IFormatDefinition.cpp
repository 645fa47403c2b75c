/*
 * Keeps the properties of a format in one map of boost::any values. The constructor enters the
 * three that every format has, and setWert adds to them or replaces them.
 */
#include "rules/runtime/formats/IFormatDefinition.h"

#include <utility>

namespace ombrelrules_45_0 {

IFormatDefinition::IFormatDefinition(std::string_view feldtyp, std::int32_t minLaenge, std::int32_t maxLaenge)
    : m_eigenschaften{{formatKey::feldtyp, std::string(feldtyp)},
                      {formatKey::minLaenge, minLaenge},
                      {formatKey::maxLaenge, maxLaenge}} {}

const boost::any& IFormatDefinition::getWert(std::string_view key) const {
    // Static, so that the returned reference stays valid after a miss.
    static const boost::any leer;
    const auto gefunden = m_eigenschaften.find(key);
    return gefunden == m_eigenschaften.end() ? leer : gefunden->second;
}

const std::string& IFormatDefinition::getFeldtyp() const {
    // Throws boost::bad_any_cast if setWert ever replaces this property with something other than
    // a std::string.
    return boost::any_cast<const std::string&>(getWert(formatKey::feldtyp));
}

std::string IFormatDefinition::getNullwert(const IFormatMetaDaten&, const DarstellungsInformation&) const {
    return {};
}

void IFormatDefinition::setWert(std::string_view key, boost::any wert) {
    m_eigenschaften[key] = std::move(wert);
}

} // namespace ombrelrules_45_0
