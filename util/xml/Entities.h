#pragma once

#include <string>
#include <string_view>

namespace vexo::util::xml {

/// Resolves the five predefined entities, in any case, and character references. Everything else stays as it stands:
/// markup, white space, and all of a CDATA section, comment or processing instruction.
///
/// A reference that cannot be resolved makes the whole result empty. A character reference without digits throws
/// XmlResultSet::ParseException.
std::string decodeXmlEntities(std::string_view raw);

} // namespace vexo::util::xml
