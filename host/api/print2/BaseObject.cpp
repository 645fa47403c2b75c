/*
 * Writes an object's demangled dynamic class name as its whole dump, one line.
 */
#include "vexo/print2/BaseObject.h"

#include <boost/core/demangle.hpp>

#include <ostream>
#include <typeinfo>

namespace vexo::print2 {

void BaseObject::dump(std::ostream& out) const {
    out << boost::core::demangle(typeid(*this).name()) << '\n';
}

} // namespace vexo::print2
