#pragma once

#include "vexo/Export.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include <iosfwd>

namespace vexo::print2 {

/// The base of the print framework's objects. The count of references is a plain one: a print runs on one thread.
/// An object that is never given to a `BaseIntrusivePtr` may as well live on the stack.
class VEXO_API BaseObject : public boost::intrusive_ref_counter<BaseObject, boost::thread_unsafe_counter> {
public:
    virtual ~BaseObject() = default;

    /// Describes the object for a developer.
    virtual void dump(std::ostream& out) const;
};

template <typename T>
using BaseIntrusivePtr = boost::intrusive_ptr<T>;

template <typename T, typename... Arguments>
BaseIntrusivePtr<T> makeObject(Arguments&&... arguments) {
    return new T(std::forward<Arguments>(arguments)...);
}

} // namespace vexo::print2
