#pragma once

#include "rules/runtime/boundary/RtExternalIdentifier.h"
#include "rules/runtime/transfer/IfCondition.h"
#include "rules/runtime/transfer/Konvertierung.h"

#include <functional>
#include <set>

namespace ombrelrules_45_0 {

using Feldliste = std::vector<RtExternalIdentifier>;
using Feldnamen = std::set<std::string, std::less<>>;

/// Reads "A[1,2];B[-1]"; the identifiers have no Usb. Throws boost::bad_lexical_cast for anything else.
Feldliste leseFeldliste(std::string_view text);

/// How the repetitions of a source group become assignments. The candidates are the repetitions that the source data
/// kind offers for one alternative; each assignment is filed under one of them.
enum class Wiederholungsart : std::uint32_t {
    erste = 0,        ///< One assignment, from the first candidate.
    jede = 1,         ///< One from each candidate.
    festFuerJede = 2, ///< The fields as they are written, under each candidate; see `ersteZieleWiederverwenden`.
    festEinmal = 3,   ///< The fields as they are written, under the smallest first candidate of all alternatives.
    summe = 4,        ///< One assignment, the sum over all candidates.
};

/// Source fields that make one value. Unless they are summed, several are joined with blanks.
struct QuellGruppe {
    Feldliste felder{};
    Wiederholungsart wiederholungsart = Wiederholungsart::erste;
    /// The position of the index that counts the group's repetitions, from 0.
    std::size_t ebene = 0;
};

/// Where a value goes, and what happens to it on the way.
struct ZielFeldSpezifikation {
    /// In each, the first `indexFromState` stands for the target repetition. The first field decides the format.
    Feldliste zielFelder{};
    /// Only its kind and parameter count.
    Konvertierung konvertierung{};
    /// A number that comes out negative becomes zero.
    bool transformationsOption = false;
    /// A value that cannot be transformed becomes empty, instead of failing the query.
    bool leerBeiFehler = false;
    /// A source value that does not meet it becomes empty.
    IfCondition bedingung{};
    /// The target is left out when it holds the value already.
    bool nurBeiAenderung = false;
};

/// The targets of one source group. Without any, the group is passed over.
struct ZielGruppe {
    std::vector<ZielFeldSpezifikation> felder{};
    bool benutzerEntscheidet = false;
};

/// How some fields of a source data kind pre-fill its target data kind.
///
///     {.quellGruppen = {{leseFeldliste("/Lohn/brutto[1,1]"), Wiederholungsart::summe}},
///      .alternativen = {{{.felder = {{.zielFelder = leseFeldliste("/N/lohn[-1,1]")}}}}}}
struct ZuordnungsDefinition {
    /// One target group for each source group, in their order.
    using Alternative = std::vector<ZielGruppe>;

    /// By which IQuelldatenart::ermittleKandidaten knows it.
    std::uint32_t id = 0;
    std::vector<QuellGruppe> quellGruppen{};
    std::vector<Alternative> alternativen{};
    /// The target fields whose present values a caller has to pass.
    Feldliste benoetigteFelder{};
    Feldliste weitereBenoetigteFelder{};
    /// With `festFuerJede`, every candidate gets the value, and not only the smallest first one of all alternatives.
    bool ersteZieleWiederverwenden = false;

    /// Whether a source group has a field with one of these names.
    bool liestEinesVon(const Feldnamen& namen) const;
};

} // namespace ombrelrules_45_0
