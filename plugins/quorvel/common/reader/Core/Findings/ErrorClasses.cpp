/*
 * Words a finding from its catalogue row and passes it to the context. `deliver` looks up the row,
 * `buildText` walks its text with `readText`, and each placeholder is replaced by the operand at
 * the place where its name stands in the parameter list. The same parsing functions run at compile
 * time over the whole catalogue, so a faulty placeholder stops the build rather than a report. The
 * first operand is the subject and gives the position.
 */
#include "reader/Core/Findings/ErrorClasses.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace tarmeko_7_43::findings {
namespace {

using Operands = std::span<const Operand* const>;

/// What a placeholder shows of its operand.
enum class Aspect { value, location, namespaceUri };

constexpr Aspect readAspect(std::string_view suffix) {
    if (suffix.empty())
        return Aspect::value;
    if (suffix == ".location")
        return Aspect::location;
    if (suffix == ".namespace")
        return Aspect::namespaceUri;
    throw std::logic_error("a placeholder has an unknown suffix");
}

/// The place of a name in a parameter list such as "(Id<Link> link, Text from, Text to)".
constexpr std::size_t findParameter(std::string_view parameters, std::string_view name) {
    // For "(Id<Link> link, Text from, Text to)" and "from", the first round reads "(Id<Link> link"
    // and compares "link"; the second reads " Text from" and returns 1. Each comma ends a
    // parameter, so a type that contained one would shift the index.
    for (std::size_t index = 0; !parameters.empty(); ++index) {
        const std::string_view parameter = parameters.substr(0, parameters.find_first_of(",)"));
        if (parameter.substr(parameter.rfind(' ') + 1) == name)
            return index;
        parameters.remove_prefix(parameter.size() + 1);
    }
    throw std::logic_error("a placeholder names no parameter");
}

/// Goes through a row's text: fixed fragments and placeholders in turn.
constexpr void readText(const Row& row, auto onFragment, auto onPlaceholder) {
    // "{from.location}" splits into the name "from" and the suffix ".location". The 2 added when
    // the prefix is removed stands for the two braces. Fragments may be empty, as between adjacent
    // placeholders.
    std::string_view rest = row.text;
    for (std::size_t open = rest.find('{'); open != std::string_view::npos; open = rest.find('{')) {
        const std::string_view placeholder = rest.substr(open + 1, rest.find('}') - open - 1);
        const std::string_view name = placeholder.substr(0, placeholder.find('.'));
        onFragment(rest.substr(0, open));
        onPlaceholder(findParameter(row.parameters, name), readAspect(placeholder.substr(name.size())));
        rest.remove_prefix(open + placeholder.size() + 2);
    }
    onFragment(rest);
}

/// Whether the text shows every parameter but, perhaps, the subject. Throws for a faulty placeholder.
constexpr bool showsItsOperands(const Row& row) {
    // Bit 0 is set beforehand, since the subject need not appear in the text.
    unsigned shown = 1;
    readText(
        row, [](std::string_view) {}, [&](std::size_t index, Aspect) { shown |= 1U << index; });
    // Two commas mean three parameters: (2 << 2) - 1 is 7, the bits 0 to 2. A row without
    // parameters gives 1, which the preset bit already meets.
    return shown == (2U << std::ranges::count(row.parameters, ',')) - 1;
}

static_assert(std::ranges::all_of(catalogue, showsItsOperands));
static_assert(std::ranges::adjacent_find(catalogue, std::ranges::greater_equal(), &Row::code) == catalogue.end(),
              "the codes ascend, so that none is used twice");

// Amounts with 1 and 3 places give 3. Operands of other kinds are passed over, and without amounts
// the result is 0.
std::size_t commonDecimalPlaces(Operands operands) {
    std::size_t places = 0;
    for (const Operand* operand : operands)
        if (const auto* amount = std::get_if<const VytDecimal*>(&operand->value))
            places = std::max(places, (*amount)->getNumberOfDecimalPlaces());
    return places;
}

// `std::visit` needs an overload for each alternative of `Operand::Value`, so a new alternative
// needs one here. The writer refers to the text and must not outlive it.
struct ValueWriter {
    ErrorTextBuilder& text;
    std::size_t decimalPlaces;

    void operator()(std::u16string_view value) const { text.appendParVal(value); }
    void operator()(std::size_t count) const { text.appendParVal(count); }
    void operator()(const xercesc::DOMAttr* attribute) const { text.appendParVal(*attribute); }
    void operator()(const xercesc::XMLDateTime* date) const { text.appendParVal(*date); }
    void operator()(const VytDecimal* amount) const { text.appendParVal(amount->format(decimalPlaces)); }
};

ErrorTextBuilder buildText(const Row& row, Operands operands) {
    ErrorTextBuilder text;
    const ValueWriter write{text, commonDecimalPlaces(operands)};
    const auto appendFragment = [&](std::string_view fragment) { text.appendTextFragment(fragment); };
    const auto appendOperand = [&](std::size_t index, Aspect aspect) {
        const Operand& operand = *operands[index];
        // The location and the namespace are read from the element, so a text may ask for them
        // only where the operand brings one.
        switch (aspect) {
        case Aspect::value: return std::visit(write, operand.value);
        case Aspect::location: return write(getLocationText(*operand.element, UriForm::fileName));
        case Aspect::namespaceUri: return write(namespaceOf(*operand.element));
        }
    };
    readText(row, appendFragment, appendOperand);
    return text;
}

} // namespace

void deliver(FindingId id, std::initializer_list<const Operand*> list, const char* key, ProcessingContext& context) {
    const Row& row = getRow(id);
    const Operands operands(list);
    const ErrorTextBuilder text = buildText(row, operands);
    // This must come before `front()`, which needs at least one operand.
    if (operands.empty())
        return context.reportErrorWithoutField(row.code, text, key);

    const Operand& subject = *operands.front();
    // The first operand wrapped in `Field` supplies the field in place of the subject. The
    // position still comes from the subject, and without an element the finding is reported
    // without a node.
    const auto namer = std::ranges::find_if(operands, &Operand::namesField);
    const std::u16string& field = namer != operands.end() ? (*namer)->field : subject.field;
    if (subject.element)
        context.reportError(row.code, field, text, key, *subject.element);
    else
        context.reportErrorWithoutNode(row.code, field, text, key);
}

// The position comes from the exception, not from an element. For an `XMLException` the document
// is empty and line and column are 0.
void deliver(FindingId id, const Caught& error, ProcessingContext& context) {
    const Row& row = getRow(id);
    const Operand* const operands[] = {&error};
    context.reportErrorAt(row.code, buildText(row, operands), error.document, error.line, error.column);
}

} // namespace tarmeko_7_43::findings
