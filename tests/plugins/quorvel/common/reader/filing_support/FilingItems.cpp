/*
 * Turns short names and values into the contexts, dimensions and facts that a test filing is made
 * of. Names pass through withPrefix() on their way into an item or into dimension XML, and cell()
 * hangs dimension members onto a period. An item starts in the fiscal year or at the balance-sheet
 * date, and Item::in() then gives a copy of it elsewhere. The functions return new values and
 * share no state.
 */
#include "tests/plugins/quorvel/common/reader/filing_support/FilingItems.h"

#include "reader/Core/Text/LogRecord.h"

#include <cctype>

namespace tarmeko_7_43::test {

std::string withPrefix(std::string_view name) {
    // A colon anywhere counts as a prefix, so a name that has passed through here once is left
    // alone the next time. "bs.ass" becomes "gaap:bs.ass".
    if (name.find(':') != name.npos)
        return std::string(name);
    return std::string(name.starts_with("genInfo") ? "gcd:" : "gaap:").append(name);
}

Setting duration(std::string id, std::string_view start, std::string_view end) {
    return {std::move(id),
            logText("<xbrli:startDate>", start, "</xbrli:startDate><xbrli:endDate>", end, "</xbrli:endDate>")};
}

Setting instant(std::string id, std::string_view date) {
    return {std::move(id), logText("<xbrli:instant>", date, "</xbrli:instant>")};
}

Setting fiscalYear() {
    return duration("D", "2022-01-01", "2022-12-31");
}

Setting balanceSheetDate() {
    return instant("I", "2022-12-31");
}

Setting previousYear() {
    return duration("D-1", "2021-01-01", "2021-12-31");
}

Setting previousBalanceSheetDate() {
    return instant("I-1", "2021-12-31");
}

Coordinate member(std::string_view axis, std::string_view name) {
    return {std::string(name), logText("<xbrldi:explicitMember dimension='", withPrefix(axis), "'>", withPrefix(name),
                                       "</xbrldi:explicitMember>")};
}

Coordinate typedKey(std::string_view axis, std::string_view text) {
    // The prefixed axis also names the element that holds the key: axis "x" gives gaap:x.domain.
    const std::string name = withPrefix(axis);
    return {std::string(text), logText("<xbrldi:typedMember dimension='", name, "'><", name, ".domain>", text, "</",
                                       name, ".domain></xbrldi:typedMember>")};
}

Setting cell(const std::vector<Coordinate>& coordinates, Setting period) {
    for (const Coordinate& coordinate : coordinates) {
        // The id gains a dash and the value, with an underscore for each character that is not a
        // letter or digit. scheduleCell() without arguments gives "D-bs_ass_fixAss-dim_taxBal".
        period.id += '-';
        // std::isalnum is undefined for negative values, which a plain char can have, hence the
        // cast.
        for (const char character : coordinate.value)
            period.id += std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
        period.scenario += coordinate.xml;
    }
    return period;
}

Setting scheduleCell(std::string_view asset, std::string_view taxTrans) {
    return cell({member("dim_changes.nt.ass.gross", asset), member("dim_taxTrans", taxTrans)});
}

Item Item::in(const Setting& setting) const {
    Item moved = *this;
    // A tuple has to stay without a context, or it would turn into an item; only its children
    // move.
    if (context)
        moved.context = setting;
    for (Item& child : moved.children)
        child = child.in(setting);
    return moved;
}

Item Item::withUnit(std::string id) const {
    Item changed = *this;
    // Children keep their own units.
    changed.unit = std::move(id);
    return changed;
}

Item stock(std::string_view name, Value amount) {
    return {withPrefix(name), std::move(amount), balanceSheetDate(), "EUR", "2"};
}

Item flow(std::string_view name, Value amount) {
    return {withPrefix(name), std::move(amount), fiscalYear(), "EUR", "2"};
}

Item text(std::string_view name, Value value) {
    return {withPrefix(name), std::move(value), fiscalYear()};
}

// "INF" is XBRL's way to call a value exact, whereas the "2" of stock() and flow() means correct
// to two decimal places.
Item number(std::string_view name, Value value) {
    return {withPrefix(name), std::move(value), fiscalYear(), "pure", "INF"};
}

Item tuple(std::string_view name, std::vector<Item> children) {
    return {.name = withPrefix(name), .value = "", .children = std::move(children)};
}

// reportStatus with the end "V" gives genInfo.report.id.reportStatus.reportStatus.V, to which
// text() adds the prefix gcd.
Item Choice::option(std::string_view end, Value value) const {
    return text(logText(name, infix, end), std::move(value));
}

Item transferEntry(std::string_view type, std::string_view target, Value amount) {
    const std::string entry = logText("hbst.transfer.", type);
    // One type names its target in a ".position" item and the others in a ".name" item.
    const char* label = type == "netProfitUseRecogInTheIncomeStatement" ? ".position" : ".name";
    return tuple(
        entry, {text(entry + label, std::string(target)), flow(entry + ".changeValueActualPeriod", std::move(amount))});
}

} // namespace tarmeko_7_43::test
