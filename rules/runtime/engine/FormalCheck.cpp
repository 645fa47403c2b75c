/*
 * Checks each delivered entry for its form and fills the store with what passes. An entry goes
 * through its index, USB, relevance and value checks in turn, and the first failure ends its way.
 * Accepted values gather in m_values, keyed by instance, until the walk is over; then enclosing
 * groups are added and the map is emptied into the store. Defaults for index fields, exclusions
 * and the report on unknown fields follow, since they depend on the finished walk.
 */
#include "rules/runtime/engine/FormalCheck.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/boundary/IDaten.h"
#include "rules/runtime/boundary/ValidationLogger.h"
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/data/IdentifierResolution.h"
#include "rules/runtime/engine/FeldWerteIteratorWrapper.h"
#include "rules/runtime/formats/FormatDefinitionString.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/meta/MetaFeld.h"
#include "rules/runtime/text/Paths.h"
#include "rules/runtime/text/Strings.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

using Id = FormalerFehlerId;

constexpr std::size_t maxValueLength = 99'999;

/// The value of an instance of which only the presence counts.
constexpr const char* presenceMark = "X";

// Used for indices and USBs below 1: the error is still reported, but marked as not logged.
FormalError unlogged(FormalError error) {
    error.logged = false;
    return error;
}

bool isUnchecked(const IFormatDefinition& format) {
    // Any other kind of format gives null here and so counts as checked.
    const auto* text = dynamic_cast<const FormatDefinitionString*>(&format);
    return text && text->isUngeprueft();
}

} // namespace

// Dereferences the store's data at once, so they must be set before, and must outlive this object.
FormalCheck::FormalCheck(FeldWerte& store, const IMetaDataValidierung& meta, const ValidierungsModus& modus,
                         const ValidationLogger& logger, IErgebnis& ergebnis)
    : m_store(store), m_daten(*store.getDaten()), m_meta(meta), m_modus(modus), m_logger(logger), m_ergebnis(ergebnis),
      m_reporter(ergebnis, m_daten, logger, modus.regelart, meta.istQuelldatenart()),
      m_charTester(meta.getErlaubteZeichen()) {}

FormalCheckSummary FormalCheck::run(const std::set<RtInternalIdentifier>& relevant) {
    if (m_logger.isDebugEnabled())
        m_logger.debug("Starte die formale Pruefung");
    const auto start = m_logger.starteZeitmessung();

    // Comes first because checkField() asks for relevance while the data are walked.
    restrictTo(relevant);
    for (FeldWerteIteratorWrapper entry(&m_logger.getLogger(), m_daten.getIterator()); entry.hasNext(); entry.next())
        checkEntry(entry.current());
    // Has to run before loadStore(), which takes the entries out of m_values.
    if (!m_meta.istNichtModellDV())
        markEnclosingGroups();
    loadStore();
    reportUnknownFields();

    m_logger.logDauer("Die formale Pruefung benoetigt ", start);
    return m_summary;
}

void FormalCheck::restrictTo(const std::set<RtInternalIdentifier>& relevant) {
    for (const RtInternalIdentifier& id : relevant) {
        m_relevant.add(id);
        if (m_meta.istNichtModellDV())
            continue;
        // A relevant field makes its enclosing groups relevant too, so that their presence is not
        // filtered away.
        for (const RtInternalIdentifier& group : getEnclosingGroups(id, m_meta))
            m_relevant.add(group);
    }
}

bool FormalCheck::isRelevant(const RtInternalIdentifier& id) const {
    // An empty set is handed on as null, not as a set without members.
    return isRelevantField(id, m_relevant.isEmpty() ? nullptr : &m_relevant);
}

void FormalCheck::checkEntry(const IIdentifier& feld) {
    if (const MetaFeld* field = m_meta.sucheFeld(feld.getName()))
        checkField(feld, *field);
    else if (!m_meta.istNichtModellDV() && m_meta.istContainerDefiniert(feld.getName()))
        checkGroup(feld);
    else
        m_store.addUnknownField(feld);
}

void FormalCheck::checkField(const IIdentifier& feld, const MetaFeld& field) {
    // Index and USB errors are reported even for an instance that is not relevant; its value,
    // however, is never read.
    if (!passes(feld, findIndexError(feld, m_meta.getMaxIndices(field))))
        return;
    const bool hasUsb = field.getMaxUsb() != noUsb;
    if (hasUsb)
        m_summary.maxUsbMeta = std::max(m_summary.maxUsbMeta, std::optional(field.getMaxUsb()));
    if (!passes(feld, findUsbError(feld.getUsb(), field.getMaxUsb())))
        return;

    if (m_logger.isTraceEnabled())
        m_logger.trace("Field == " + m_daten.getFeldpfad(feld));
    RtInternalIdentifier id(field.getUniqueName(), feld.getIndizes(), feld.getUsb());
    if (!isRelevant(id))
        return;

    std::optional<Value> value = checkValue(feld, field.getFormatDefinition());
    if (!value) {
        // Noted so that loadStore() can exclude the instance, which keeps a rejected value from
        // looking like an empty field. Entries that fail on their index or USB are not noted.
        m_store.addInvalidInstance(feld);
        return;
    }
    // If an instance is delivered twice, the first value stays and the second is dropped without
    // registering its USB again. The identifier has been moved into the map by now, so the entry's
    // own key is used.
    if (const auto [entry, isNew] = m_values.try_emplace(std::move(id), std::move(*value)); isNew && hasUsb)
        m_store.getUsbZuordnung().registriere(entry->first, entry->second.internal);
}

void FormalCheck::checkGroup(const IIdentifier& feld) {
    if (!passes(feld, findIndexError(feld, m_meta.getMaxIndicesContainer(feld.getName()))))
        return;
    // A group has no format, so its text serves as both the delivered and the internal value.
    // Empty text leaves no entry.
    if (const std::string text = m_daten.getWert(feld); !text.empty())
        m_values.try_emplace(erzeugeInternenIdentifier(feld, m_meta), Value{text, text});
}

std::optional<FormalCheck::Value> FormalCheck::checkValue(const IIdentifier& feld, const IFormatDefinition& format) {
    // Returns before the value is fetched, so the content of such a field never reaches the store,
    // just the mark that it is there.
    if (isUnchecked(format))
        return Value{presenceMark, presenceMark};

    const std::string delivered = m_daten.getWert(feld);
    // Counts UTF-8 characters, not bytes, in the text before its line ends are changed: 99,999
    // pass and 100,000 are reported.
    if (utf8Length(delivered) > maxValueLength) {
        m_reporter.report(feld, m_reporter.describe(errorKey::wertZuLang, Id::wertZuLang));
        return std::nullopt;
    }
    // Line ends are unified here so that the text check, the format and the stored value all see
    // the same text.
    FormatCheckContext context{.wert = replaceAll(delivered, "\r\n", "\n"),
                               .identifier = feld,
                               .ergebnis = m_ergebnis,
                               .ohneMeldung = !m_reporter.isEnabled(),
                               .darstellungsKonfiguration = m_store.getDarstellung(),
                               .defdaten = m_modus.defdatenSteuernummer,
                               .logger = m_logger,
                               .daten = m_daten,
                               .pluvTexte = m_meta.istQuelldatenart()};
    if (!passes(feld, findTextError(context.wert, format)))
        return std::nullopt;

    const FormatErgebnis verdict = format.validiere(context, m_meta);
    // No report is made here, as the format was given the sink through its context.
    if (verdict == FormatErgebnis::ungueltig)
        return std::nullopt;
    // A test value is counted as tolerated and then stored like a valid one.
    if (verdict == FormatErgebnis::testwert)
        ++m_summary.toleriertAnzahl;
    std::string internal = format.konvertiere(context.wert, context.darstellungsKonfiguration, false, context.defdaten);
    return Value{std::move(context.wert), std::move(internal)};
}

// Reports an error if there is one, and tells the caller whether to go on.
bool FormalCheck::passes(const IIdentifier& feld, const std::optional<FormalError>& error) const {
    if (error)
        m_reporter.report(feld, *error);
    return !error;
}

/// The first index numbers the form and the last one the row; those between them number groups.
std::optional<FormalError> FormalCheck::findIndexError(const IIdentifier& feld, const Indices& maxima) const {
    const Indices& indices = feld.getIndizes();
    // The loops below use one layer number for both vectors, so their sizes must agree first.
    if (indices.size() != maxima.size())
        return m_reporter.describe(errorKey::falscheAnzahlIndices, Id::falscheAnzahlIndices,
                                   {{"<fieldPathName>", feld.getName()},
                                    {"<numberOfIndicesSpecified>", std::ssize(indices)},
                                    {"<numberOfIndicesExpected>", std::ssize(maxima)}});

    const auto groupError = [&](std::string_view key, Id id, std::size_t layer) {
        return m_reporter.describe(key, id,
                                   {{"<groupName>", getPathPrefix(feld.getName(), layer)},
                                    {"<groupIndexSpecified>", indices[layer]},
                                    {"<maxGroupIndex>", maxima[layer]}});
    };
    // Too small is looked for on every layer before too large on any. Indices 5 and 0 with maxima
    // 3 and 9 thus give the error for the row, not the one for the form. With a single layer, the
    // index counts as the form's.
    for (std::size_t layer = 0; layer < indices.size(); ++layer) {
        if (indices[layer] >= 1)
            continue;
        if (layer == 0)
            return unlogged(m_reporter.describe(errorKey::zuKleineLfdNummer, Id::vordrucknummerUngueltig));
        if (layer + 1 == indices.size())
            return unlogged(m_reporter.describe(errorKey::zuKleineZeile, Id::zeileUngueltig));
        return unlogged(groupError(errorKey::zuKleineKontextnummer, Id::kontextIndexZuKlein, layer));
    }
    for (std::size_t layer = 0; layer < indices.size(); ++layer) {
        if (indices[layer] <= maxima[layer])
            continue;
        if (layer == 0)
            return m_reporter.describe(errorKey::zuGrosseLfdNummer, Id::vordrucknummerZuGross);
        if (layer + 1 == indices.size())
            return m_reporter.describe(errorKey::zuGrosseZeile, Id::zeileZuGross);
        return groupError(errorKey::zuGrosseKontextnummer, Id::kontextIndexZuGross, layer);
    }
    return std::nullopt;
}

std::optional<FormalError> FormalCheck::findUsbError(std::int32_t usb, std::int32_t maxUsb) const {
    if (maxUsb == noUsb && usb == noUsb)
        return std::nullopt;
    if (maxUsb == noUsb)
        return m_reporter.describe(errorKey::usbAngegebenBeiMaxUsbNull, Id::usbNichtErlaubt);
    // A missing USB is tested ahead of the range, so that it gets its own error and not the one
    // for a number out of bounds.
    if (usb == noUsb)
        return m_reporter.describe(errorKey::keinUsbAngegeben, Id::usbFehlt);
    if (usb > maxUsb)
        return m_reporter.describe(errorKey::zuGrosserUsb, Id::usbZuGross);
    if (usb < 1)
        return unlogged(m_reporter.describe(errorKey::zuKleinerUsb, Id::usbUngueltig));
    return std::nullopt;
}

std::optional<FormalError> FormalCheck::findTextError(const std::string& text, const IFormatDefinition& format) const {
    // What an enumeration displays is never stored, and so need not keep to the character set.
    const bool isDisplayText =
        m_store.getDarstellung().isKonvertiereEnumerationen() && format.getFeldtyp() == "Enumeration";
    // The order decides which error is reported, since the first that applies is returned. Empty
    // text comes first and so never reaches the tests for blanks.
    if (text.empty())
        return m_reporter.describe(errorKey::feldLeer, Id::wertLeer);
    if (!isDisplayText && !m_charTester.test(text))
        return m_reporter.describe(errorKey::zeichenNichtImZeichensatz, Id::zeichenUngueltig);
    if (startsWithBlank(text))
        return m_reporter.describe(errorKey::fuehrendesBlank, Id::fuehrendesBlank);
    if (endsWithBlank(text))
        return m_reporter.describe(errorKey::nachfolgendesBlank, Id::nachfolgendesBlank);
    return std::nullopt;
}

/// Makes every group present that holds a value. The groups join the map while it is walked, which does no harm.
void FormalCheck::markEnclosingGroups() {
    for (const auto& [id, value] : m_values) {
        if (!isRelevant(id))
            continue;
        for (RtInternalIdentifier& group : getEnclosingGroups(id, m_meta)) {
            // An entry that is present keeps its value, so a delivered group text is not
            // overwritten by the mark. It also ends the search, which makes the order of
            // getEnclosingGroups() matter.
            if (!m_values.try_emplace(std::move(group), Value{presenceMark, presenceMark}).second)
                break;
        }
    }
}

void FormalCheck::loadStore() {
    while (!m_values.empty()) {
        // Taking the node out makes its key movable, which it is not inside the map, and releases
        // each entry as soon as it is stored.
        auto entry = m_values.extract(m_values.begin());
        m_store.addWert(m_store.withInternalUsb(std::move(entry.key())), std::move(entry.mapped().delivered),
                        std::move(entry.mapped().internal));
    }
    // Needs the delivered values in the store, since these decide which keys are missing.
    loadIndexFieldDefaults();
    for (const RtExternalIdentifier& invalid : m_store.getInvalidInstances())
        m_store.exclude(m_store.withInternalUsb(erzeugeInternenIdentifier(invalid, m_meta)));
}

void FormalCheck::loadIndexFieldDefaults() {
    for (const RtInternalIdentifier& id : m_store.getMissingIndexFieldDefaults()) {
        // A partial validation cannot tell a missing key from one that it has not loaded.
        if (!m_store.getPartialCheckFields().empty()) {
            m_store.exclude(id);
            continue;
        }
        const std::string internal = m_store.getSValue(id.getName());
        const IFormatDefinition& format = m_meta.getMetaFeld(id.getName()).getFormatDefinition();
        // Converts the other way from checkValue(), as the flag shows: the internal key is known,
        // and the delivered form is derived from it.
        m_store.addWert(id, format.konvertiere(internal, m_store.getDarstellung(), true, m_modus.defdatenSteuernummer),
                        internal);
    }
}

void FormalCheck::reportUnknownFields() const {
    for (const auto& [name, first] : m_store.getUnknownFields()) {
        // Stands for all instances of the name by putting anyIndex on each layer. The number of
        // layers, and whether there is a USB, are taken from the first instance seen: indices 2,
        // 1, 3 give three wildcards.
        const RtExternalIdentifier everyInstance(name, Indices(first.getIndizes().size(), anyIndex),
                                                 first.getUsb() == noUsb ? noUsb : anyIndex);
        m_reporter.report(everyInstance, m_reporter.describe(errorKey::feldUnbekannt, Id::feldUnbekannt));
    }
}

} // namespace ombrelrules_45_0
