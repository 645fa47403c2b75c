// The run, single values and comparisons. The other subjects of the library have a file each.

#include "rules/runtime/engine/RuntimeController.h"

#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/data/IdentifierResolution.h"
#include "rules/runtime/text/Pattern.h"
#include "rules/runtime/text/Strings.h"
#include "rules/runtime/text/Utf8.h"
#include "rules/runtime/values/Vergleich.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

/// A number that was taken from a text is as doubtful as the text, and cannot be less than it seems.
ORXRationalNumber numberFrom(const ORXString& text, RationalNumber value) {
    // Only the upper side is marked uncertain. An uncertain text of length 0 therefore gives a 0
    // that may grow but cannot become negative.
    return {value, {.ungueltig = text.istUngueltig(), .obenUnsicher = text.istUnsicher()}};
}

// The text comparisons use this as a gate: a text with either flag gives FALSCH, not an uncertain
// result.
bool isReliable(const ORXValue& value) {
    return !value.istUngueltig() && !value.istUnsicher();
}

} // namespace

// The reader gets the same store and metadata as the controller, so its readings and the direct
// lookups in m_feldWerte see the same data.
RuntimeController::RuntimeController(IErgebnis& ergebnis, FeldWerte& feldWerte, const ValidationLogger& logger,
                                     const ValidierungsModus& modus, const IMetaDataValidierung& meta)
    : m_meta(meta), m_ergebnis(ergebnis), m_logger(logger), m_modus(modus), m_feldWerte(feldWerte),
      m_reader(feldWerte, meta) {}

// The false result is what tells the caller to skip the rule; the message alone goes to a pure
// virtual hook that a subclass fills in.
bool RuntimeController::pruefeUsbIndexFelder() {
    if (!m_feldWerte.getUsbZuordnung().hatKonflikt())
        return true;
    regelWirdNichtAusgewertet("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
    return false;
}

std::int32_t RuntimeController::getMaxSemanticIndex() const {
    return m_feldWerte.getMaxSemanticIndex();
}

std::int32_t RuntimeController::getMaxUsb() const {
    return m_feldWerte.getMaxIndex(usbPosition);
}

// An empty field counts as relevant here, since only the status nichtRelevant gives false.
bool RuntimeController::istFeldRelevant(const RtInternalIdentifier& id, bool mitModellDV) const {
    return getFeldStatus(id, mitModellDV) != FeldStatus::nichtRelevant;
}

FeldStatus RuntimeController::getFeldStatus(const RtInternalIdentifier& id, bool mitModellDV) const {
    return m_reader.read(id, mitModellDV ? ModellDV::apply : ModellDV::ignore).getStatus();
}

const std::string& RuntimeController::getRohwert(const RtInternalIdentifier& id) const {
    return m_reader.read(id).getText();
}

// The value getters work in two steps: the reader first fetches a reading with its status, then
// turns it into a typed value whose flags reflect that status.
ORXString RuntimeController::getStringWert(const RtInternalIdentifier& id) const {
    return m_reader.asString(m_reader.read(id));
}

ORXString RuntimeController::getStringWert(const IterationState& state, const RtIdentifierTemplate& feld) const {
    return m_reader.asString(m_reader.read(state, feld));
}

ORXRationalNumber RuntimeController::getZahlWert(const RtInternalIdentifier& id) const {
    return m_reader.asNumber(m_reader.read(id));
}

ORXRationalNumber RuntimeController::getZahlWert(const IterationState& state, const RtIdentifierTemplate& feld) const {
    return m_reader.asNumber(m_reader.read(state, feld));
}

// The reading is built by hand with the relevance set to true, so no relevance check runs. Callers
// have to make that check first, as summeProdukte does.
ORXRationalNumber RuntimeController::getZahlWertOhnePruefung(const RtInternalIdentifier& id) const {
    return m_reader.asNumber(FieldReading(id.getName(), id.getColumn(), true, m_feldWerte.findValue(id)));
}

ORXDate RuntimeController::getDatumWert(const RtInternalIdentifier& id) const {
    return m_reader.asDate(m_reader.read(id));
}

ORXDate RuntimeController::getDatumWert(const IterationState& state, const RtIdentifierTemplate& feld) const {
    return m_reader.asDate(m_reader.read(state, feld));
}

// The flags of the whole value carry over even when the part is empty, so a caller can still tell
// an uncertain or invalid source from a text that is merely too short.
ORXString RuntimeController::getTeilString(const RtInternalIdentifier& id, std::int32_t von, std::int32_t bis) const {
    const ORXString whole = getStringWert(id);
    const std::int32_t first = std::max(von, 0);
    // A negative start is clamped to 0, but an end beyond the text is not clamped. For "ABCDE",
    // [-2, 3) gives "ABC", while [3, 7) gives an empty text and not "DE". The comparison of a
    // signed bound with the length goes through std::cmp_less_equal, so no sign conversion can
    // distort it.
    const bool fits = first < bis && std::cmp_less_equal(bis, utf8Length(whole.getWert()));
    return ORXString(fits ? utf8Substring(whole.getWert(), first, bis - first) : "", whole.istUnsicher(),
                     whole.istUngueltig());
}

ORXRationalNumber RuntimeController::getTeilZahl(const RtInternalIdentifier& id, std::int32_t von,
                                                 std::int32_t bis) const {
    const ORXString part = getTeilString(id, von, bis);
    // The digits are checked before the conversion, so "42" becomes 42 and "4A" becomes 0. The
    // value alone does not tell that 0 from a real one.
    return numberFrom(part, isDigits(part.getWert()) ? RationalNumber(part.getWert()) : nullRational);
}

ORXRationalNumber RuntimeController::getLaenge(const IterationState& state, const RtIdentifierTemplate& feld) const {
    const ORXString text = getStringWert(state, feld);
    // Counting UTF-8 characters gives 5 for "Größe", although it takes 7 bytes.
    return numberFrom(text, utf8Length(text.getWert()));
}

ORXRationalNumber RuntimeController::getErsterIndex(const IterationState& state,
                                                    const RtIdentifierTemplate& feld) const {
    const RtInternalIdentifier id = toRtInternalIdentifier(state, feld);
    // Only the status of the field matters, not its content: the result is the index at position 0
    // of the resolved identifier.
    return m_reader.read(id).isFilled() ? ORXRationalNumber(id.getIndices().at(0))
                                        : ORXRationalNumber::ungueltigeZahl();
}

ORXRationalNumber RuntimeController::getAufgeloesterIndex(const IterationState& state,
                                                          const RtIdentifierTemplate& feld) const {
    // The field itself is not read, so an empty one still yields its index, unlike in
    // getErsterIndex. The marker noRepetitionFound is turned into an invalid number so that it
    // cannot enter a calculation as an index.
    const std::int32_t index = letzterIndex(m_feldWerte.resolveSemanticIndex(toRtInternalIdentifier(state, feld)));
    return index == noRepetitionFound ? ORXRationalNumber::ungueltigeZahl() : ORXRationalNumber(index);
}

// An uncertain value fails even if it has content, so a positive answer carries no doubt.
Pruefergebnis RuntimeController::istWerthaltig(const ORXValue& wert) {
    return alsPruefergebnis(wert.hatWert() && isReliable(wert));
}

// This is not the negation of istWerthaltig: an invalid value fails both, and so does an uncertain
// one that has content. The uncertainty is passed on, which makes the result for an empty field an
// uncertain one.
Pruefergebnis RuntimeController::istLeer(const ORXValue& wert) {
    return alsPruefergebnis(!wert.hatWert() && !wert.istUngueltig(), wert.istUnsicher());
}

Pruefergebnis RuntimeController::vergleicheZahlen(Vergleichsoperator op, const ORXRationalNumber& a,
                                                  const ORXRationalNumber& b) {
    return vergleicheZahl(op, a, b);
}

Pruefergebnis RuntimeController::vergleicheDaten(Vergleichsoperator op, const ORXDate& a, const ORXDate& b) {
    // An invalid date fails before the dates are compared. Uncertainty on either side does not
    // reject the comparison, as it does for texts, but is passed on to the result.
    return alsPruefergebnis(!a.istUngueltig() && !b.istUngueltig() && vergleicheDatum(op, a.getDatum(), b.getDatum()),
                            a.istUnsicher() || b.istUnsicher());
}

// The check of b happens here and that of a in vergleicheStringMitText, so both sides are tested
// before the texts meet.
Pruefergebnis RuntimeController::vergleicheStrings(Vergleichsoperator op, const ORXString& a, const ORXString& b) {
    return isReliable(b) ? vergleicheStringMitText(op, a, b.getWert()) : Pruefergebnis::FALSCH;
}

Pruefergebnis RuntimeController::vergleicheStringMitText(Vergleichsoperator op, const ORXString& a,
                                                         std::string_view b) {
    return isReliable(a) ? vergleicheTexte(op, a.getWert(), b) : Pruefergebnis::FALSCH;
}

// The operands keep their order, because swapping them would reverse operators such as less than.
Pruefergebnis RuntimeController::vergleicheTextMitString(Vergleichsoperator op, std::string_view a,
                                                         const ORXString& b) {
    return isReliable(b) ? vergleicheTexte(op, a, b.getWert()) : Pruefergebnis::FALSCH;
}

Pruefergebnis RuntimeController::vergleicheTexte(Vergleichsoperator op, std::string_view a, std::string_view b) {
    return alsPruefergebnis(vergleicheString(op, a, b));
}

Pruefergebnis RuntimeController::vergleicheMuster(Vergleichsoperator op, const ORXString& wert, const Pattern& muster) {
    // With passtNicht the right side is false, so the test holds when the pattern does not match;
    // with every other operator it holds when the pattern matches. A value without content fails
    // in both cases, so the two tests are not opposites.
    return alsPruefergebnis(wert.hatWert() && muster.matches(wert.getWert()) == (op != Vergleichsoperator::passtNicht));
}

} // namespace ombrelrules_45_0
