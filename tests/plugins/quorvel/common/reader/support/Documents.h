#pragma once

#include "reader/Archive/Archive.h"

#include <map>
#include <string>
#include <string_view>

namespace tarmeko_7_43::test {

/// Contents by file name.
using Files = std::map<std::string, std::string>;

/// The stored form of an archive with these files and the bundled documents. The files need not be sound.
std::string packArchive(const Files& files = {});

/// That archive, read with its grammar pool.
Archive makeArchive(const Files& files = {});

/// The namespace of the schemas that schema() writes. Its prefix is t.
inline constexpr std::u16string_view testNamespace = u"urn:test";

/// Each of these puts its content into a root element, on the root's own line, so that line numbers stay as they are.
/// The root declares xsi, xlink, link, xbrli, xbrldt, xbrldi, iso4217 and t.

/// A schema that imports the instance's and that of Dimensions. `appinfo` takes linkbaseRefs, linkbases and role types.
std::string schema(std::string_view declarations, std::string_view appinfo = {});
std::string linkbase(std::string_view links);
/// An instance whose one schemaRef leads to `schemaFile`.
std::string instance(std::string_view content, std::string_view schemaFile = "t.xsd");

/// A payload block with a sound header around an instance, and the envelope around such blocks.
std::string block(std::string_view instance);
std::string envelope(std::string_view blocks);

} // namespace tarmeko_7_43::test
