/*
 * Turns the coded keys of professions, legal forms and religions into the German texts to print.
 * Two constant tables hold the wording, and the lookups search them from the front and fall back
 * to one shared text. For religions the year also decides which wording applies, or whether the
 * key is known at all. getFreieReligionFeld uses no table: it works out by number which field
 * holds a community's name in free text.
 */
#include "vexoorx2/print/attendants/Schluesseltexte.h"

#include "util/number/Conversions.h"
#include "util/text/Substring.h"

#include <algorithm>
#include <limits>

namespace vexo::print2 {
namespace {

// Also stands inside the religion table, for a period in which a key has no wording. A caller
// therefore can't tell a key that is not in the table from one that is unknown in that year.
constexpr std::string_view unbekannt = "Schlüssel unbekannt";

// The text refers to a string literal, so the view that getBerufText returns stays valid for the
// whole run.
struct Beruf {
    std::int32_t schluessel;
    std::string_view text;
};

// The keys have gaps, such as 17, 18 and 30, so a key can't serve as an index. The search does not
// rely on the order, but if a key stood here twice, only the first entry would be found.
constexpr Beruf berufe[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"},
    {15, "Sonstige selbstständig tätige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"},
    {28, "Europäische wirtschaftliche Interessenvereinigung"},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"},
    {36, "Europäische Aktiengesellschaft"},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
    {42,
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben beschränkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"},
    {81, "Gebietskörperschaft"},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"},
    {91, "Ausländische Körperschaft"},
    {92, "Ausländische Personengesellschaft"},
    {99, "Sonstige ausländische Rechtsform"},
};

// One row carries both wordings of a key. Without a first year of its own, a row applies to years
// however early, since the default is the smallest possible number.
struct Religion {
    // The first year with the new wording: 2011 still takes the old text, 2012 the new one.
    static constexpr std::int32_t neufassung = 2012;

    std::string_view schluessel;
    std::string_view vorNeufassung;
    std::string_view abNeufassung;
    std::int32_t erstesJahr = std::numeric_limits<std::int32_t>::min();
};

// Key "24" is unknown in 2005, gives "jüdische Gemeinde Hamburg" in 2011 and "Jüdische Gemeinde
// Hamburg" in 2012. Key "06" has a text only before 2012, key "25" only from then on. The order of
// the columns matters, as the rows are filled by position.
constexpr Religion religionen[] = {
    {"01", "evangelisch-lutherisch", "Evangelisch-lutherisch"},
    {"02", "evangelisch", "Evangelisch"},
    {"03", "römisch-katholisch", "Römisch-katholisch"},
    {"04", "altkatholisch", "Altkatholisch"},
    {"05", "evangelisch-reformiert", "Evangelisch-reformiert"},
    {"06", "evangelisch-uniert", unbekannt},
    {"07", "franz. reformiert", "Französisch-reformiert"},
    {"08", "israelitisch", unbekannt},
    {"09", "jüdisch", unbekannt},
    {"10", "sonstige", "Sonstige"},
    {"11", "keine Religion", "nicht kirchensteuerpflichtig"},
    {"12", "israelitisch-württembergisch", "Israelitische Religionsgemeinschaft Württemberg"},
    {"13", "freireligiös - badisch", "Freireligiöse Landesgemeinde Baden"},
    {"14", "freireligiös - Pfalz", "Freireligiöse Landesgemeinde Pfalz"},
    {"15", "freireligiös - Mainz", "Freireligiöse Gemeinde Mainz"},
    {"16", "freie Religionsgemeinschaft Alzey", "Freie Religionsgemeinschaft Alzey"},
    {"17", "freireligiöse Gemeinde Offenbach", "Freireligiöse Gemeinde Offenbach"},
    {"18", "israelitische Kultussteuer Frankfurt", "Jüdische Gemeinde Frankfurt (Hessen)"},
    {"19", "israelitische Kultussteuer Land Hessen", "Jüdische Gemeinden im Landesverband Hessen"},
    {"20", "evangelisch-reformierte Kirche Bückeburg", "Evangelisch-reformierte Kirche Bückeburg", 2000},
    {"21", "evangelisch-reformierte Kirche Stadthagen", "Evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "evangelisch-reformierte Gemeinde Göttingen", "Evangelisch-reformierte Gemeinde Göttingen", 2000},
    {"23", "jüdische Gemeinde Hannover", "Jüdische Gemeinde Hannover", 2000},
    {"24", "jüdische Gemeinde Hamburg", "Jüdische Gemeinde Hamburg", 2006},
    {"25", unbekannt, "Israelitische Religionsgemeinschaft Baden"},
    {"26", unbekannt, "Landesverband der israelitischen Kultusgemeinden in Bayern"},
    {"27", unbekannt, "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz"},
    {"28", unbekannt, "Israelitisch (Saarland)"},
    {"29", unbekannt, "Nordrhein-Westfalen: Israelitisch (jüdisch)"},
};

} // namespace

std::string_view getBerufText(std::int32_t schluessel) {
    const auto* beruf = std::ranges::find(berufe, schluessel, &Beruf::schluessel);
    return beruf == std::end(berufe) ? unbekannt : beruf->text;
}

// Keys are compared as text, so "1" does not find "01". The first year is tested before the
// wording is chosen, because a row's old text must not appear for years before the key existed.
std::string_view getReligionText(std::string_view schluessel, std::int32_t jahr) {
    const auto* religion = std::ranges::find(religionen, schluessel, &Religion::schluessel);
    if (religion == std::end(religionen) || jahr < religion->erstesJahr)
        return unbekannt;
    return jahr < Religion::neufassung ? religion->vorNeufassung : religion->abNeufassung;
}

// The field with the name has a number 20 higher than the religion field. Only the listed numbers
// have such a partner; others give null.
std::optional<std::string> getFreieReligionFeld(std::string_view religionFeld) {
    constexpr std::size_t digits = 7;
    constexpr std::int32_t distance = 20;
    // Field names have seven digits, so 100402 becomes "0100402".
    const auto feldnummer = [](std::int32_t number) {
        return util::utf8str::padLeft(util::toString(number), digits, '0');
    };

    // Text that converts to the fallback 0 is outside the accepted numbers and so ends in null.
    const auto number = util::toInt(religionFeld, 0);
    const bool hasFreitext = number == 100402 || (number >= 100410 && number <= 100421) || number == 101002 ||
                             (number >= 101010 && number <= 101021);
    // Writing the number out again and comparing it demands the exact seven-digit form. "100402"
    // is refused although its number is in the list, while "0100410" passes and gives "0100430".
    if (!hasFreitext || religionFeld != feldnummer(number))
        return std::nullopt;
    return feldnummer(number + distance);
}

} // namespace vexo::print2
