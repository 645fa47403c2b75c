/*
 * Maps the order letters J, M and T to year, month and day; other characters throw, lower-case
 * ones included.
 */
#include "rules/runtime/dates/Datumsbestandteil.h"

#include <stdexcept>
#include <string>

namespace ombrelrules_45_0 {

Datumsbestandteil Datumsbestandteil::fuerReihenfolgeZeichen(char zeichen) {
    switch (zeichen) {
    case 'J': return jahr;
    case 'M': return monat;
    case 'T': return tag;
    default: throw std::runtime_error(std::string("Unerlaubte Eingabe ") + zeichen);
    }
}

} // namespace ombrelrules_45_0
