/*
 * Assembles an XBRL filing in its envelope from a list of items that a test can change. The
 * constructor fills m_items with a sound base, the fluent methods edit that list, and xml() and
 * instanceXml() write it out anew on each call, so changes may come in any order before them.
 * InstanceContent does the writing: while it walks the facts, it gathers the contexts and units
 * they use, which are then placed ahead of the facts. lineOf() searches the written text and thus
 * relies on each fact starting a line.
 */
#include "tests/plugins/quorvel/common/reader/filing_support/FilingBuilder.h"

#include "config/BuildSettings.h"
#include "reader/Core/Text/LogRecord.h"
#include "reader/Core/Text/StandardUris.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace tarmeko_7_43::test {
namespace {

// Each instance declares all of these prefixes, whatever its entry point, so facts of any listed
// module can be added without further setup.
constexpr std::pair<std::string_view, Module> modulePrefixes[] = {
    {"gcd", Module::gcd}, {"gaap", Module::gaap}, {"bra", Module::bra},
    {"fi", Module::fi},   {"ins", Module::ins},   {"pi", Module::pi},
};

// Modules without a case of their own, gcd and gaap among them, get K.
std::string_view specialStandardOf(Module module) {
    switch (module) {
    case Module::bra: return "KHBV";
    case Module::fi: return "RKV";
    case Module::ins: return "RVV";
    case Module::pi: return "RZV";
    default: return "K";
    }
}

// Returns the number of matches at all depths, which remove() needs to detect a name that is not
// there. Erasing comes before the descent, so the children of an erased item go with it and are
// not counted.
std::size_t removeFrom(std::vector<Item>& items, const std::string& name) {
    std::size_t count = std::erase_if(items, [&](const Item& item) { return item.name == name; });
    for (Item& item : items)
        count += removeFrom(item.children, name);
    return count;
}

/// Writes facts, and the contexts and units that they need.
class InstanceContent {
public:
    void addContext(const Setting& context);
    void addFact(const Item& item);
    std::string xml() const;

private:
    std::set<std::string> m_contextIds;
    // Holds every unit used, but xml() writes only EUR and pure. A fact with another unit needs
    // its definition from addXml().
    std::set<std::string> m_unitIds;
    LogRecord m_contexts;
    LogRecord m_facts;
};

// The first context of an id wins; a later one is dropped even if its content differs.
// FilingBuilder::declare() depends on this.
void InstanceContent::addContext(const Setting& context) {
    if (!m_contextIds.insert(context.id).second)
        return;
    // Leaves out the element altogether if there is no content.
    const auto wrap = [](std::string_view tag, const std::string& content) {
        return content.empty() ? content : logText("<xbrli:", tag, ">", content, "</xbrli:", tag, ">");
    };
    m_contexts << "<xbrli:context id='" << context.id << "'><xbrli:entity>"
               << "<xbrli:identifier scheme='urn:vexo:steuernummer'>" << context.entity << "</xbrli:identifier>"
               << wrap("segment", context.segment) << "</xbrli:entity>" << wrap("period", context.period)
               << wrap("scenario", context.scenario) << "</xbrli:context>\n";
}

void InstanceContent::addFact(const Item& item) {
    m_facts << "<" << item.name;
    if (item.context) {
        // Safe to call in the middle of a start tag, as contexts go to a buffer of their own.
        addContext(*item.context);
        m_facts << " contextRef='" << item.context->id << "'";
    }
    if (!item.unit.empty()) {
        m_unitIds.insert(item.unit);
        m_facts << " unitRef='" << item.unit << "'";
    }
    // A nil fact keeps its context and unit but ends before decimals, which XBRL forbids on nil
    // items. Its children are not written either.
    if (!item.value) {
        m_facts << " xsi:nil='true'/>\n";
        return;
    }
    if (!item.decimals.empty())
        m_facts << " decimals='" << item.decimals << "'";
    // With children, the value is ignored and a line break takes its place, so that the first
    // child starts a line. The value must still be set, or the tuple is written as nil.
    m_facts << ">" << (item.children.empty() ? *item.value : "\n");
    for (const Item& child : item.children)
        addFact(child);
    m_facts << "</" << item.name << ">\n";
}

std::string InstanceContent::xml() const {
    LogRecord units;
    for (const auto& [id, measure] : {std::pair("EUR", "iso4217:EUR"), std::pair("pure", "xbrli:pure")})
        if (m_unitIds.contains(id))
            units << "<xbrli:unit id='" << id << "'><xbrli:measure>" << measure << "</xbrli:measure></xbrli:unit>\n";
    return m_contexts.getText() + units.getText() + m_facts.getText();
}

} // namespace

FilingBuilder::FilingBuilder(EntryPoint entryPoint, TaxonomyVersion version)
    : m_entryPoint(entryPoint), m_version(version) {
    // Has to come first: it assigns the whole item list, and addAssetsComparison() needs the tuple
    // of report elements that it creates.
    addGeneralInformation();
    if (entryPoint == EntryPoint::gaapFiscal || entryPoint == EntryPoint::braFiscal) {
        addStatements();
        if (version >= TaxonomyVersion::v6_6)
            addAssetsComparison();
    }
}

void FilingBuilder::addGeneralInformation() {
    m_items = {
        choice::reportType("JA"),
        choice::reportStatus("E"),
        choice::revisionStatus("E"),
        choice::reportElements("B", "GuV"),
        choice::statementType("E"),
        choice::accountingStandard("AO"),
        choice::specialStandards(specialStandardOf(getModule(m_entryPoint))),
        choice::incomeStatementFormat("GKV"),
        text("genInfo.report.id.incomeStatementendswithBalProfit", "false"),
        choice::consolidationRange("EA"),
        text("genInfo.report.period.fiscalYearBegin", "2022-01-01"),
        text("genInfo.report.period.fiscalYearEnd", "2022-12-31"),
        text("genInfo.report.period.balSheetClosingDate", "2022-12-31"),
        text("genInfo.company.id.name", "Beispiel GmbH"),
        text("genInfo.company.id.location.street", "Hauptstraße"),
        text("genInfo.company.id.location.houseNo", "1"),
        text("genInfo.company.id.location.zipCode", "80331"),
        text("genInfo.company.id.location.city", "München"),
        tuple("genInfo.company.id.idNo", {text("genInfo.company.id.idNo.type.companyId.ST13", "9198011310010")}),
        choice::legalStatus("GMBH"),
        choice::incomeClassification("trade"),
    };
}

void FilingBuilder::addStatements() {
    // The amounts agree with each other: 25000.00 subscribed and 1000.00 net income make up the
    // 26000.00 on both sides, and the income statement repeats the 1000.00. Changing one of them
    // alone breaks a sum.
    add(stock("bs.ass", "26000.00"));
    add(stock("bs.ass.fixAss", nil));
    add(stock("bs.ass.currAss", "26000.00"));
    add(stock("bs.ass.currAss.cashEquiv", "26000.00"));
    add(stock("bs.eqLiab", "26000.00"));
    add(stock("bs.eqLiab.equity", "26000.00"));
    add(stock("bs.eqLiab.equity.subscribed", "25000.00"));
    add(stock("bs.eqLiab.equity.netIncome", "1000.00"));
    add(flow("is.netIncome", "1000.00"));
    add(flow("is.netIncome.tax", nil));
    add(flow("all", nil).in(scheduleCell()));
    add(flow("grossCost.addition", nil).in(scheduleCell()));
}

void FilingBuilder::addAssetsComparison() {
    announce("BVV");
    // The profit is the difference of the assets, 26000.00 - 25000.00 = 1000.00, and equals the
    // net income above.
    add(flow("BVV.profitLoss", "1000.00"));
    add(flow("BVV.profitLoss.assetsCurrentYear", "26000.00"));
    add(flow("BVV.profitLoss.assetsPreviousYear", "25000.00"));
    add(flow("BVV.profitLoss.assetsPreviousYear.assets", "25000.00"));
}

FilingBuilder& FilingBuilder::set(Item item) {
    // An item without a context counts as having an empty id, so tuples without one are matched by
    // name alone.
    const auto contextIdOf = [](const Item& each) { return each.context ? each.context->id : std::string(); };
    const auto present = std::ranges::find_if(
        m_items, [&](const Item& each) { return each.name == item.name && contextIdOf(each) == contextIdOf(item); });
    if (present == m_items.end())
        return add(std::move(item));
    *present = std::move(item);
    return *this;
}

FilingBuilder& FilingBuilder::add(Item item) {
    m_items.push_back(std::move(item));
    return *this;
}

FilingBuilder& FilingBuilder::remove(std::string_view name) {
    if (removeFrom(m_items, withPrefix(name)) == 0)
        throw std::invalid_argument(logText("The filing has no fact ", name));
    return *this;
}

FilingBuilder& FilingBuilder::addTo(std::string_view tupleName, Item child) {
    const auto parent = std::ranges::find(m_items, withPrefix(tupleName), &Item::name);
    if (parent == m_items.end())
        throw std::invalid_argument(logText("The filing has no tuple ", tupleName));
    parent->children.push_back(std::move(child));
    return *this;
}

FilingBuilder& FilingBuilder::announce(std::string_view reportElement) {
    return addTo(choice::reportElements.name, choice::reportElements.option(reportElement));
}

// Both steps use set(), so the standard AO of the base is replaced, and a second call replaces the
// earlier entries instead of adding to them.
FilingBuilder& FilingBuilder::transfer(std::vector<Item> entries) {
    return set(choice::accountingStandard("HGBM")).set(tuple("hbst.transfer", std::move(entries)));
}

FilingBuilder& FilingBuilder::declare(Setting context) {
    // Goes to the front because instanceXml() writes declared contexts in this order, before those
    // of the facts, and the first of an id wins. Of two declarations with the same id, the later
    // one is therefore written.
    m_declaredContexts.insert(m_declaredContexts.begin(), std::move(context));
    return *this;
}

FilingBuilder& FilingBuilder::addXml(std::string_view content) {
    m_extraXml.append(content).append("\n");
    return *this;
}

std::string FilingBuilder::xml() const {
    return logText("<?xml version='1.0' encoding='UTF-8'?>\n<Umschlag xmlns='", vexo::build::envelopeNamespace, "'>\n",
                   "<Nutzdatenblock>\n<NutzdatenHeader>\n<NutzdatenTicket>1</NutzdatenTicket>\n"
                   "<Empfaenger id='F'>9198</Empfaenger>\n<stichtag>20221231</stichtag>\n</NutzdatenHeader>\n"
                   "<Nutzdaten>\n",
                   instanceXml(), "</Nutzdaten>\n</Nutzdatenblock>\n</Umschlag>\n");
}

std::string FilingBuilder::instanceXml() const {
    InstanceContent content;
    for (const Setting& context : m_declaredContexts)
        content.addContext(context);
    for (const Item& item : m_items)
        content.addFact(item);

    LogRecord instance;
    instance << "<xbrli:xbrl xmlns:xsi='" << ns::xsi << "' xmlns:xlink='" << ns::xlink << "' xmlns:link='" << ns::link
             << "' xmlns:xbrli='" << ns::xbrli << "' xmlns:xbrldi='" << ns::xbrldi << "' xmlns:iso4217='" << ns::iso4217
             << "'";
    for (const auto& [prefix, module] : modulePrefixes)
        instance << " xmlns:" << prefix << "='" << makeModuleNamespace(module, m_version.getDate()) << "'";
    instance << ">\n";
    for (const EntryPoint entryPoint : {EntryPoint::gcd, m_entryPoint})
        instance << "<link:schemaRef xlink:type='simple' xlink:href='"
                 << makeEntryPointAddress(entryPoint, m_version.getDate()) << "'/>\n";
    return (instance << content.xml() << m_extraXml << "</xbrli:xbrl>\n").getText();
}

std::uint64_t FilingBuilder::lineOf(std::string_view name) const {
    const std::string payload = xml();
    const std::string tag = "\n<" + withPrefix(name);
    // The blank or bracket after the name keeps bs.ass from matching bs.ass.fixAss. A failed
    // search yields npos, the largest value, so the minimum is the earlier match, or npos if both
    // fail.
    const std::size_t lineBreak = std::min(payload.find(tag + ' '), payload.find(tag + '>'));
    if (lineBreak == payload.npos)
        throw std::invalid_argument(logText("The filing has no fact ", name));
    return 1 + std::ranges::count(payload.substr(0, lineBreak + 1), '\n');
}

} // namespace tarmeko_7_43::test
