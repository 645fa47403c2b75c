#pragma once

#include "rules/runtime/meta/IMetaEntity.h"

#include <stdexcept>

// Reading the parameters of a keyed query.

namespace ombrelrules_45_0 {

/// The parameter at `position`, which must exist and hold exactly a T; else throws std::runtime_error with `meldung`.
template <class T>
const T& getParameter(const MetaParameter& parameter, std::size_t position, std::string_view meldung) {
    const T* const wert = position < parameter.size() ? boost::any_cast<T>(&parameter[position]) : nullptr;
    if (!wert)
        throw std::runtime_error(std::string(meldung));
    return *wert;
}

/// The same for a pointer to T, which must not be null either.
template <class T>
T& getObjekt(const MetaParameter& parameter, std::size_t position, std::string_view meldung) {
    T* const objekt = getParameter<T*>(parameter, position, meldung);
    if (!objekt)
        throw std::runtime_error(std::string(meldung));
    return *objekt;
}

/// The name of the annotation that a query asks for: its one parameter.
inline const std::string& getAnnotationsname(const MetaParameter& parameter) {
    if (parameter.size() != 1)
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
    return getParameter<std::string>(parameter, 0,
                                     "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
}

} // namespace ombrelrules_45_0
