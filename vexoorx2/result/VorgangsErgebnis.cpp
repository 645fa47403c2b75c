/*
 * Fills the findings and success data of a request. The short forms of `addFehler` build an entry
 * and end in the one that stores it, while success values are kept by ticket, the first one
 * winning.
 */
#include "vexoorx2/result/VorgangsErgebnis.h"

#include "util/number/Conversions.h"

namespace vexo::orx2 {

void VorgangsErgebnis::addFehler(std::string ticket, std::int32_t code, std::string text) {
    // Items not named here stay empty, and the result document leaves out their elements.
    addFehler({.nutzdatenticket = std::move(ticket), .fachlicheId = util::toString(code), .text = std::move(text)});
}

void VorgangsErgebnis::addFehler(std::string ticket, std::int32_t code, const RequestContext& kontext) {
    addFehler(std::move(ticket), code, kontext.messages.getText(ResultCode{code}));
}

void VorgangsErgebnis::addTelenummer(std::string telenummer, std::string ticket) {
    m_telenummern.try_emplace(std::move(ticket), std::move(telenummer));
}

void VorgangsErgebnis::addOrdnungsbegriff(std::string ordnungsbegriff, std::string ticket) {
    m_ordnungsbegriffe.try_emplace(std::move(ticket), std::move(ordnungsbegriff));
}

} // namespace vexo::orx2
