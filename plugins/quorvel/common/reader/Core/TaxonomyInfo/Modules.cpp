/*
 * Translates between entry points, modules and the addresses that name them in a filing. One table
 * ties each entry point to its module and file suffix, and both directions use it: an address is
 * composed from the table and a date, and a given address is recognised by composing the
 * candidates again and comparing. Since the same helpers build the text both ways, a change to a
 * name or suffix affects writing and recognising alike. Namespaces carry the date, role addresses
 * do not.
 */
#include "reader/Core/TaxonomyInfo/Modules.h"

#include "config/BuildSettings.h"

#include <algorithm>
#include <array>

namespace tarmeko_7_43 {
namespace {

struct Shell {
    EntryPoint entryPoint;
    Module module;
    std::u16string_view suffix;
};

// Entry points of one module must differ in their suffix, as nothing else separates their
// addresses.
constexpr auto shells = std::to_array<Shell>({
    {EntryPoint::gcd, Module::gcd, u"-shell.xsd"},
    {EntryPoint::gaapFiscal, Module::gaap, u"-shell-fiscal.xsd"},
    {EntryPoint::gaapMicroBilG, Module::gaap, u"-shell-fiscal-microbilg.xsd"},
    {EntryPoint::braFiscal, Module::bra, u"-shell-fiscal.xsd"},
    {EntryPoint::braMicroBilG, Module::bra, u"-shell-fiscal-microbilg.xsd"},
    {EntryPoint::fi, Module::fi, u"-shell-staffelform-fiscal.xsd"},
    {EntryPoint::ins, Module::ins, u"-shell-fiscal.xsd"},
    {EntryPoint::pi, Module::pi, u"-shell-staffelform-fiscal.xsd"},
});

constexpr std::size_t dateLength = std::string_view("YYYY-MM-DD").size();

// An entry point without a row, such as `none`, yields a zeroed `Shell`, so `getModule` answers
// `Module::none`.
Shell findShell(EntryPoint entryPoint) {
    const auto* shell = std::ranges::find(shells, entryPoint, &Shell::entryPoint);
    return shell != shells.end() ? *shell : Shell{};
}

std::u16string getName(Module module) {
    switch (module) {
    case Module::gaap: return u"de-gaap-ci";
    case Module::bra: return u"de-bra";
    case Module::fi: return u"de-fi";
    case Module::ins: return u"de-ins";
    case Module::pi: return u"de-pi";
    case Module::gcd: return u"de-gcd";
    case Module::none: break;
    }
    return {};
}

std::u16string getDatedName(Module module, std::u16string_view date) {
    return getName(module).append(u"-").append(date);
}

std::u16string belowBase(std::u16string_view path) {
    return std::u16string(vexo::build::taxonomyBase16).append(path);
}

std::u16string getFileName(const Shell& shell, std::u16string_view date) {
    return getDatedName(shell.module, date).append(shell.suffix);
}

} // namespace

Module getModule(EntryPoint entryPoint) {
    return findShell(entryPoint).module;
}

std::u16string makeModuleNamespace(Module module, std::u16string_view date) {
    return belowBase(getDatedName(module, date));
}

std::u16string makeRoleAddress(Module module, std::u16string_view role) {
    return belowBase(getName(module)).append(u"/role/").append(role);
}

std::u16string makeEntryPointAddress(EntryPoint entryPoint, std::u16string_view date) {
    const Shell shell = findShell(entryPoint);
    return makeModuleNamespace(shell.module, date) + u'/' + getFileName(shell, date);
}

RecognisedEntryPoint recogniseEntryPoint(std::u16string_view href) {
    const std::size_t separator = href.find_last_of(u"/\\");
    // Without ten characters before the separator, the subtraction below would wrap around and
    // `substr` would throw.
    if (separator == std::u16string_view::npos || separator < dateLength)
        return {};
    const std::u16string_view folder = href.substr(0, separator);
    const std::u16string_view date = folder.substr(separator - dateLength);

    // The date is taken from the address itself, so the comparison really checks the base, the
    // module name, the suffix and that folder and file bear the same date.
    for (const Shell& shell : shells)
        if (folder == makeModuleNamespace(shell.module, date) && href.substr(separator + 1) == getFileName(shell, date))
            return {shell.entryPoint, date};
    return {};
}

} // namespace tarmeko_7_43
