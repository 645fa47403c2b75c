/*
 * Loads tax-office data from a line-based text and then answers lookups on Länder, offices,
 * check-digit methods and number formats. The constructor runs a Reader, which picks a read method
 * by the first value of each record and fills the register's containers; the query methods only
 * read them. A land record must precede the method, barred and office records that refer to it. A
 * malformed record ends construction with an exception. For an unknown Land some queries return an
 * empty result, while those that go through getLand throw.
 */
#include "host/api/TaxOfficeRegister.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <regex>
#include <stdexcept>

namespace vexo::host {
namespace {

using namespace plugin2::iface;

// A stored tax number or file number: the office, of which the Land is the beginning, one digit for the kind, the rest.
constexpr std::size_t landDigits = 2;
constexpr std::size_t officeDigits = 4;
// Skips the four office digits and the kind digit, so the rest starts at index 5.
constexpr std::size_t restBegin = officeDigits + 1;
constexpr std::size_t taxNumberDigits = 13;
// One factor for each digit before the last, which is the check digit.
constexpr std::size_t factorCount = taxNumberDigits - 1;

// An empty text does not count as digits. The explicit range keeps the test independent of the
// locale.
bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::int32_t> toNumber(std::string_view text) {
    std::int32_t number = 0;
    // The digit test comes first because from_chars alone would accept a minus and ignore trailing
    // characters. A number too large for 32 bits also gives nullopt.
    if (!isDigits(text) || std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

// Empty pieces are kept, so values keep their positions: "a;;b" gives three pieces, and an empty
// text gives one empty piece. Callers can therefore rely on front().
std::vector<std::string> splitAndTrim(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    boost::split(pieces, text, [separator](char c) { return c == separator; });
    for (auto& piece : pieces)
        boost::trim_if(piece, boost::is_any_of(" \t\r"));
    return pieces;
}

// Compiles the pattern merely to learn whether PCRE2 accepts it, and frees the result at once.
bool isRegularExpression(const std::string& text) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    const std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, &error, &offset, nullptr),
        &pcre2_code_free);
    return code != nullptr;
}

// Takes the last stellenTeil1 of the four office digits, since a Land may write fewer of them: for
// "1234" and a length of 2 it starts at index 2 and gives "34". The number must have at least four
// characters.
std::string officePart(const std::string& number, const SteuernummerFormat& format) {
    return number.substr(officeDigits - format.stellenTeil1, format.stellenTeil1);
}

} // namespace

/// Fills a register from its text.
class TaxOfficeRegister::Reader {
public:
    // Keeps a reference and a view, so target and source must outlive the reader.
    Reader(TaxOfficeRegister& target, std::string_view source) : m_target(target), m_source(source) {}

    void read(std::string_view text) {
        for (const auto& line : splitAndTrim(text, '\n')) {
            // Blank lines and comments are counted as well, so that messages give the true line of
            // the text.
            ++m_line;
            if (!line.empty() && !line.starts_with('#'))
                readRecord(splitAndTrim(line, ';'));
        }
    }

private:
    using Record = std::vector<std::string>;

    // Taken by value because the kind is removed and the record is padded below.
    void readRecord(Record record) {
        struct Kind {
            std::string_view name;
            std::size_t leastValues;
            std::size_t mostValues;
            void (Reader::*read)(const Record&);
        };
        // The limits count the values after the kind. A read method may index up to mostValues -
        // 1.
        static constexpr std::array kinds = {
            Kind{"land", 3, 3, &Reader::readLand},
            Kind{"method", 5, 6, &Reader::readMethod},
            Kind{"barred", 2, 3, &Reader::readBarred},
            Kind{"office", 2, 6, &Reader::readOffice},
            Kind{"test-office", 1, 1, &Reader::readTestOffice},
        };

        const auto kind = std::ranges::find(kinds, record.front(), &Kind::name);
        require(kind != kinds.end(), "Unbekannte Satzart '" + record.front() + "'.");
        record.erase(record.begin());
        require(kind->leastValues <= record.size() && record.size() <= kind->mostValues,
                "Die Anzahl der Werte passt nicht zur Satzart.");
        // Fills left-out optional values with empty strings, so the read methods can index them
        // without a check: an office record with two values grows to six.
        record.resize(kind->mostValues);
        (this->*kind->read)(record);
    }

    // Values: number, code, layout. emplace refuses a second record with the same number instead
    // of replacing the first.
    void readLand(const Record& record) {
        require(!record[1].empty(), "Das Kürzel des Landes fehlt.");
        const Land land{.code = record[1], .format = layout(record[2])};
        require(m_target.m_laender.emplace(number(record[0]), land).second, "Das Land ist schon angegeben.");
    }

    // Values: Land, office range, district range, name, factors and optional summands. Methods are
    // appended in text order, which decides between overlapping ranges when one is looked up.
    void readMethod(const Record& record) {
        const Pruefziffernverfahren definition{
            .bezeichnung = record[3], .faktoren = numbers(record[4]), .summanden = numbers(record[5])};
        require(definition.faktoren.size() == factorCount, "Ein Verfahren braucht zwölf Faktoren.");
        require(definition.summanden.empty() || definition.summanden.size() == factorCount,
                "Ein Verfahren braucht zwölf Summanden oder keinen.");
        land(number(record[0])).methods.push_back({range(record[1]), range(record[2]), definition});
    }

    // Values: Land, pattern and an optional third text, which is empty when left out.
    void readBarred(const Record& record) {
        require(isRegularExpression(record[1]), "'" + record[1] + "' ist kein regulärer Ausdruck.");
        land(number(record[0])).barred.emplace_back(record[1], record[2]);
    }

    void readOffice(const Record& record) {
        const auto office = officeNumber(record[0]);
        // Called just for its check: it fails if the Land of the office is not declared yet.
        // Office "1234" needs Land 12.
        land(number(record[0].substr(0, landDigits)));
        const FinanzamtDaten data{
            .name1 = record[1], .name2 = record[2], .strasse = record[3], .postleitzahl = record[4], .ort = record[5]};
        require(m_target.m_offices.emplace(office, data).second, "Das Finanzamt ist schon angegeben.");
    }

    void readTestOffice(const Record& record) { m_target.m_testOffices.insert(officeNumber(record[0])); }

    Land& land(std::int32_t number) {
        // Checked first so that the failure names the line, which the exception from at would not.
        require(m_target.m_laender.contains(number), "Das Land " + std::to_string(number) + " ist nicht angegeben.");
        return m_target.m_laender.at(number);
    }

    std::int32_t number(const std::string& text) const {
        const auto value = toNumber(text);
        if (!value)
            fail("'" + text + "' ist keine Zahl.");
        return *value;
    }

    std::int32_t officeNumber(const std::string& text) const {
        // The length is checked on the text because leading zeros vanish in the number: "0101" is
        // accepted and becomes 101, while "101" is refused.
        require(text.size() == officeDigits, "Eine Finanzamtsnummer hat vier Ziffern.");
        return number(text);
    }

    std::vector<std::int32_t> numbers(const std::string& text) const {
        std::vector<std::int32_t> values;
        // An empty text means an empty list. Without this test it would split into one empty
        // piece, which number rejects.
        if (!text.empty())
            for (const auto& piece : splitAndTrim(text, ','))
                values.push_back(number(piece));
        return values;
    }

    Range range(const std::string& text) const {
        // The default Range spans all 32-bit values, so the star matches every office or district.
        if (text == "*")
            return {};
        const auto bounds = splitAndTrim(text, '-');
        // A single number serves as both bounds, as front and back are then the same piece: "7"
        // gives 7 to 7. "1-2-3" parses but fails the size check below.
        const Range result{number(bounds.front()), number(bounds.back())};
        require(bounds.size() <= 2 && result.first <= result.last, "'" + text + "' ist kein Bereich.");
        return result;
    }

    SteuernummerFormat layout(const std::string& text) const {
        // Runs of F, B and U stand for office, district and serial digits, and the final P for the
        // check digit. The text around them may not contain these letters, so each run is captured
        // whole.
        static const std::regex form("([^FBUP]*)(F{1,4})([^FBUP]*)(B+)([^FBUP]*)(U+)([^FBUP]*)P");
        std::smatch parts;
        require(std::regex_match(text, parts, form), "'" + text + "' ist kein Aufbau einer Steuernummer.");

        const auto digits = [&](int part) { return static_cast<std::uint32_t>(parts.length(part)); };
        // "FF/BBB/UUUUP" passes: 5 + 3 + 4 = 12. The F run is left out of the sum, because the
        // stored number has four office digits however many are shown.
        require(restBegin + digits(4) + digits(6) == factorCount,
                "Bezirk und laufende Nummer haben zusammen sieben Ziffern.");
        return {.stellenTeil1 = digits(2),
                .stellenTeil2 = digits(4),
                .stellenTeil3 = digits(6),
                .stellenZusatz = 1,
                .textVorTeil1 = parts[1],
                .textNachTeil1 = parts[3],
                .textNachTeil2 = parts[5],
                .textNachTeil3 = parts[7]};
    }

    void require(bool condition, const std::string& complaint) const {
        if (!condition)
            fail(complaint);
    }

    // Throwing here abandons the register under construction, so callers do not see a partly
    // filled one.
    [[noreturn]] void fail(const std::string& complaint) const {
        throw std::runtime_error(std::string(m_source) + ':' + std::to_string(m_line) + ": " + complaint);
    }

    TaxOfficeRegister& m_target;
    std::string_view m_source;
    std::size_t m_line = 0;
};

TaxOfficeRegister::TaxOfficeRegister() : TaxOfficeRegister(sampleTaxOffices(), "sample-tax-offices.txt") {}

TaxOfficeRegister::TaxOfficeRegister(std::string_view text, std::string_view source) {
    Reader(*this, source).read(text);
}

bool TaxOfficeRegister::istBekannteNummer(std::int32_t office) const {
    return m_offices.contains(office);
}

std::optional<FinanzamtDaten> TaxOfficeRegister::getFinanzamtDaten(const std::string& office) const {
    // The lookup is by value, so "0101" and "101" find the same office.
    const auto number = toNumber(office);
    if (!number || !istBekannteNummer(*number))
        return std::nullopt;
    return m_offices.at(*number);
}

std::string TaxOfficeRegister::getLandEmpfaenger(std::int32_t land) const {
    const auto* found = findLand(land);
    return found ? found->code : std::string();
}

// Returns a copy that the caller owns. An unknown Land throws in getLand.
std::unique_ptr<SteuernummerFormat> TaxOfficeRegister::getFormatierung(std::int32_t land) const {
    return std::make_unique<SteuernummerFormat>(getLand(land).format);
}

std::unique_ptr<Pruefziffernverfahren>
TaxOfficeRegister::getPruefziffernverfahren(std::int32_t land, std::int32_t office, std::int32_t district) const {
    // The first method that covers both office and district wins, so a narrow range must stand
    // before a wider one in the text.
    for (const auto& method : getLand(land).methods)
        if (method.offices.contains(office) && method.districts.contains(district))
            return std::make_unique<Pruefziffernverfahren>(method.definition);
    throw std::runtime_error("Die Finanzamtsdaten kennen kein Prüfziffernverfahren für das Finanzamt " +
                             std::to_string(office) + " und den Bezirk " + std::to_string(district) + '.');
}

SteuernummerMuster TaxOfficeRegister::getSteuernummerMuster(std::int32_t land) const {
    const auto* found = findLand(land);
    return found ? found->barred : SteuernummerMuster();
}

std::optional<std::string> TaxOfficeRegister::formatiereSteuernummer(const std::string& steuernummer) const {
    const auto* land = findLandOf(steuernummer);
    // The digit after the office must be 0 for a tax number; other kinds, lengths or unknown
    // Länder give nullopt.
    if (!land || steuernummer.size() != taxNumberDigits || steuernummer[officeDigits] != '0')
        return std::nullopt;

    // With the layout "FF/BBB/UUUUP", "1234056789012" splits into office "34", district "567",
    // serial "8901" and check digit "2", giving "34/567/89012".
    const auto& format = land->format;
    const auto district = steuernummer.substr(restBegin, format.stellenTeil2);
    const auto serial = steuernummer.substr(restBegin + format.stellenTeil2, format.stellenTeil3);
    return format.textVorTeil1 + officePart(steuernummer, format) + format.textNachTeil1 + district +
           format.textNachTeil2 + serial + format.textNachTeil3 + steuernummer.back();
}

bool TaxOfficeRegister::existsEWAzBundesland(const std::string& landCode) const {
    return std::ranges::any_of(m_laender, [&](const auto& entry) { return entry.second.code == landCode; });
}

bool TaxOfficeRegister::existsEWAzTestBundesfinanzamtnummer(std::int32_t office) const {
    return m_testOffices.contains(office);
}

std::optional<std::string> TaxOfficeRegister::convertToBescheidEWAz(const std::string& fileNumber) const {
    const auto* land = findLandOf(fileNumber);
    // The length is a minimum here, unlike for a tax number, and the kind digit is not tested.
    if (!land || fileNumber.size() < taxNumberDigits)
        return std::nullopt;
    // The kind digit is dropped: with two office digits shown, "1234700000012" becomes
    // "34/00000012".
    return officePart(fileNumber, land->format) + '/' + fileNumber.substr(restBegin);
}

const TaxOfficeRegister::Land* TaxOfficeRegister::findLand(std::int32_t number) const {
    const auto entry = m_laender.find(number);
    return entry == m_laender.end() ? nullptr : &entry->second;
}

const TaxOfficeRegister::Land& TaxOfficeRegister::getLand(std::int32_t number) const {
    if (const auto* land = findLand(number))
        return *land;
    throw std::runtime_error("Die Finanzamtsdaten kennen das Land " + std::to_string(number) + " nicht.");
}

const TaxOfficeRegister::Land* TaxOfficeRegister::findLandOf(std::string_view number) const {
    // substr accepts a shorter text, so "5" would look up Land 5; callers check the length
    // themselves.
    const auto land = toNumber(number.substr(0, landDigits));
    return land && isDigits(number) ? findLand(*land) : nullptr;
}

} // namespace vexo::host
