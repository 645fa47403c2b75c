#include "reader/Core/Instance/XbrlDecimals.h"

#include "reader/Core/Text/RuntimeError.h"

#include <xercesc/util/XMLString.hpp>

namespace tarmeko_7_43 {
namespace {

std::runtime_error invalidAccess() {
    return runtimeError(R"(Ungueltiger Abruf einer "decimals"- oder "precision"-Information.)");
}

} // namespace

void XbrlDecimals::parse(std::u16string_view text) {
    if (text == u"INF")
        m_state = State::infinite;
    else if (text.find_first_not_of(u"0123456789+-") == text.npos)
        setValue(xercesc::XMLString::parseInt(std::u16string(text).c_str()));
    else
        throw runtimeError("Nicht numerischer Wert '", text, R"( fuer "decimals"- oder "precision"-Attribut.)");
}

void XbrlDecimals::setValue(std::int32_t value) {
    m_state = State::finite;
    m_value = value;
}

bool XbrlDecimals::isINF() const {
    if (!isSet())
        throw invalidAccess();
    return m_state == State::infinite;
}

std::int32_t XbrlDecimals::getValue() const {
    if (isINF())
        throw invalidAccess();
    return m_value;
}

} // namespace tarmeko_7_43
