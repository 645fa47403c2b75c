/*
 * Reads a sender's name, address and contact data from the payload and writes each printed line to
 * a numbered variable. The three export methods differ in how the caller describes the fields, but
 * all read through `Fields`, which keeps a missing field apart from an empty one; the address
 * helpers choose their branch by that difference. The first two methods give up without a name,
 * while `exportAbsender3` writes whatever it finds. Phone and e-mail go through `exportDataField`
 * in the first two, whereas `AbsenderBlock::write` puts the prefix in front itself.
 */
#include "util/number/Conversions.h"
#include "util/number/NumberText.h"
#include "util/text/Trim.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/print/Variables.h"
#include "vexoorx2/print/fixations/BaseFixation2.h"
#include "vexoorx2/print/fixations/Prerequisites.h"

namespace vexo::print2::businesslogic {
namespace {

/// The last part of a sender variable's name.
namespace zeile {
constexpr std::string_view ueberschrift = "ueberschrift";
constexpr std::string_view name = "name";
constexpr std::string_view strasse = "strasseMitHausNr";
constexpr std::string_view plzOrt = "plzort";
constexpr std::string_view telefon = "telefonnr";
constexpr std::string_view email = "email";
} // namespace zeile

// Block number 2 and the line "name" give "export.absender.2.name".
std::string variableOf(const AbsenderBlock& block, std::string_view line) {
    return "export.absender." + util::toString(block.nummer) + '.' + std::string(line);
}

std::string prefixOf(const AbsenderBlock& block, std::string_view line) {
    return textOf(block.parameters, "absender.prefix." + std::string(line));
}

void set(const AbsenderBlock& block, std::string_view line, std::string_view text) {
    block.exports.setStringVariable(variableOf(block, line), text);
}

/// The payload's fields below a path.
struct Fields {
    // Only a reference, so a `Fields` must not outlive the service.
    const DataSetServiceVexoDataImpl& service;
    std::string pathPrefix{};

    // Null for a missing field. With an empty `pathPrefix` an empty name is null as well, so a
    // path that is not given counts as a missing field.
    std::optional<std::string> operator[](const std::string& name) const {
        return findValue(service, pathPrefix + name);
    }
    // Here the difference between missing and empty is lost; use the operator where it matters.
    std::string text(const std::string& name) const { return (*this)[name].value_or(""); }
    /// With a blank behind it; nothing for a missing field.
    std::string leading(const std::string& name) const {
        const auto value = (*this)[name];
        return value ? *value + ' ' : std::string();
    }
};

// The caller must leave on false, because it dereferences the pointer next.
bool isAvailable(const DataSetServiceVexoDataImpl* service) {
    if (!service)
        orx2::logError("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
    return service != nullptr;
}

// The two address lines as printed. `strasse` holds the post office box when that is what the
// address consists of.
struct Anschrift {
    std::string strasse{};
    std::string plzOrt{};
};

std::string nameOf(const AbsenderFelder& felder, const Fields& fields) {
    using enum AbsenderFelder::NameMode;
    const auto& name = felder.name;
    switch (felder.nameMode) {
    // "X", "Y" and "Z" give "X Y Z"; without the first part the text is "Y Z".
    case partsACD: return fields.leading(name.partA) + fields.text(name.partC) + spaced(fields[name.partD]);
    case partB: return fields.text(name.partB);
    case partD:
    case alsoPartD: return fields.text(name.partD);
    }
    // Reached only by a value that is none of the four modes.
    return {};
}

// The postcode fields decide which address is used, not the street. The caller trims both lines.
Anschrift anschriftOf(const AbsenderFelder& felder, const Fields& fields) {
    const auto strasse = [&](const AbsenderFelder::Adresse& adresse) {
        return fields.text(adresse.strasse) + spaced(fields[adresse.zusatz1]) + spaced(fields[adresse.zusatz2]);
    };
    const auto plzOrt = [&](const AbsenderFelder::Adresse& adresse) {
        return fields.text(adresse.plz) + spaced(fields[adresse.ort]);
    };

    // The domestic address wins over the foreign one, and that over the post office box. Presence
    // is enough, even with an empty value.
    if (fields[felder.inland.plz])
        return {strasse(felder.inland), plzOrt(felder.inland)};
    // Here a place can stand before the postcode as well as behind it. If that first place is
    // missing, the line starts with a blank, which the caller trims off.
    if (fields[felder.ausland.plz])
        return {strasse(felder.ausland), fields.text(felder.ausland.ortVorPlz) + ' ' + plzOrt(felder.ausland)};
    if (const auto postfach = fields[felder.postfach.postfach])
        return {"Postfach " + *postfach, plzOrt(felder.postfach)};
    // With none of the three fields present the street is left out too.
    return {};
}

std::string nameOf(const AbsenderPfade& pfade, const Fields& fields) {
    const auto name = fields.leading(pfade.name1) + fields.text(pfade.name2);
    const auto name3 = fields[pfade.name3];
    // With `name3` alone, "Z", the joined text is " Z"; trimming takes off the blank in front.
    return name3 ? util::trim(name + spaced(name3)) : name;
}

Anschrift anschriftOf(const AbsenderPfade& pfade, const Fields& fields) {
    auto hausnummer = fields[pfade.hausnummer];
    // Only a number that is there gets normalised. A missing one stays null, so `spaced` adds no
    // blank for it.
    if (hausnummer)
        hausnummer = util::normaliseDecimal(*hausnummer);
    const auto strasse = fields.text(pfade.strasse) + spaced(hausnummer) + spaced(fields[pfade.hausnummerZusatz]);

    const auto ort = fields[pfade.ort];
    const auto ort2 = fields[pfade.ort2];
    // The first postcode present wins, in the order `plz1`, `plz2`, `plz3`, and the post office
    // box comes last. Each has its own rule for the place behind it.
    if (const auto plz = fields[pfade.plz1])
        return {strasse, *plz + spaced(ort)};
    // The only branch that appends `nachsatz`.
    if (const auto plz = fields[pfade.plz2])
        return {strasse, *plz + spaced(ort) + spaced(fields[pfade.nachsatz])};
    // `ort2` replaces `ort` as soon as it is present, even when it is empty.
    if (const auto plz = fields[pfade.plz3])
        return {strasse, *plz + spaced(ort2 ? ort2 : ort)};
    if (const auto postfach = fields[pfade.postfach])
        return {"Postfach " + *postfach, fields.text(pfade.postfachPlz) + spaced(ort2 ? ort2 : ort)};
    // Without a postcode or box the street is kept and the place line is empty, unlike in the
    // overload for `AbsenderFelder`.
    return {strasse};
}

void exportKontakt(FormatFixationExternalClass& fixation, FormatState& state, const AbsenderBlock& block,
                   const std::string& pathPrefix, const std::string& telefon, const std::string& email) {
    const auto exportLine = [&](std::string_view line, const std::string& field) {
        // The field is passed as optional, and its prefix from the parameters goes along, so value
        // and prefix are put together there.
        fixation.exportDataField(state, pathPrefix + field, block.exports, variableOf(block, line), /*optional=*/true,
                                 prefixOf(block, line));
    };
    exportLine(zeile::telefon, telefon);
    // An empty path means that the caller names no e-mail field.
    if (!email.empty())
        exportLine(zeile::email, email);
}

} // namespace

// Expects finished texts, not paths. Heading, name, street and place are set even when empty, so
// they replace what an earlier export left under the same number.
void AbsenderBlock::write(const Absender& absender) const {
    set(*this, zeile::ueberschrift, ueberschrift);
    set(*this, zeile::name, absender.name);
    set(*this, zeile::strasse, absender.strasse);
    set(*this, zeile::plzOrt, absender.plz.empty() ? absender.ort : absender.plz + ' ' + absender.ort);
    // Skipped when empty, so that the prefix never stands alone; the e-mail follows the same rule.
    if (!absender.telefon.empty())
        set(*this, zeile::telefon, prefixOf(*this, zeile::telefon) + absender.telefon);
    if (!absender.email.empty())
        set(*this, zeile::email, prefixOf(*this, zeile::email) + absender.email);
}

bool BaseFixation2::exportAbsender(FormatState& state, const AbsenderBlock& block, const AbsenderFelder& felder) {
    const auto* service = getDataSetService(state);
    if (!isAvailable(service))
        return false;
    const Fields fields{*service, felder.pathPrefix};

    set(block, zeile::ueberschrift, block.ueberschrift);
    const auto name = nameOf(felder, fields);
    if (name.empty())
        return false;
    set(block, zeile::name, util::trim(name));

    const auto anschrift = anschriftOf(felder, fields);
    // An empty street sets no variable, whereas the place line is set in any case.
    if (!anschrift.strasse.empty())
        set(block, zeile::strasse, util::trim(anschrift.strasse));
    set(block, zeile::plzOrt, util::trim(anschrift.plzOrt));
    // Gets the path prefix separately because it does not read through `fields`.
    exportKontakt(*this, state, block, felder.pathPrefix, felder.name.telefon, felder.name.email);
    return true;
}

bool BaseFixation2::exportAbsender2(FormatState& state, const AbsenderBlock& block, const AbsenderPfade& pfade) {
    const auto* service = getDataSetService(state);
    if (!isAvailable(service))
        return false;
    // No prefix here: `AbsenderPfade` holds whole paths.
    const Fields fields{*service};
    // Either `name1` or `name3` has to be present; `name2` alone is not enough. This leaves before
    // the heading is set, unlike `exportAbsender`.
    if (!fields[pfade.name1] && !fields[pfade.name3])
        return false;

    set(block, zeile::name, nameOf(pfade, fields));
    set(block, zeile::ueberschrift, block.ueberschrift);

    const auto anschrift = anschriftOf(pfade, fields);
    if (!anschrift.strasse.empty())
        set(block, zeile::strasse, anschrift.strasse);
    set(block, zeile::plzOrt, anschrift.plzOrt);
    exportKontakt(*this, state, block, "", pfade.telefon, pfade.email);
    return true;
}

void BaseFixation2::exportAbsender3(FormatState& state, const AbsenderBlock& block, const Absender& pfade) {
    const auto* service = getDataSetService(state);
    if (!isAvailable(service))
        return;
    const Fields fields{*service};
    // The members of `pfade` hold paths, those of the new `Absender` the values found there. A
    // missing field becomes an empty text, and there is no check for a name.
    block.write({.name = fields.text(pfade.name),
                 .strasse = fields.text(pfade.strasse),
                 .plz = fields.text(pfade.plz),
                 .ort = fields.text(pfade.ort),
                 .telefon = fields.text(pfade.telefon),
                 .email = fields.text(pfade.email)});
}

} // namespace vexo::print2::businesslogic
