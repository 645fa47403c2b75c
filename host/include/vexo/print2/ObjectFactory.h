#pragma once

#include "vexo/print2/BaseObject.h"

#include <map>
#include <memory>
#include <string>

namespace vexo::print2 {

/// Makes the objects of one class.
class VEXO_API ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase() = default;

    virtual BaseIntrusivePtr<BaseObject> createInstance() const = 0;
    /// Called with each new object before it is used.
    virtual void initInstance(BaseObject&) const {}
};

template <typename T>
class ObjectAllocator final : public ObjectAllocatorBase {
public:
    BaseIntrusivePtr<BaseObject> createInstance() const override { return makeObject<T>(); }
};

/// The classes that a template may name.
class VEXO_API ObjectFactory {
public:
    /// Replaces an allocator of the same name.
    void registerAllocator(std::string className, std::unique_ptr<ObjectAllocatorBase> allocator);

    /// Null for a name that is not registered.
    BaseIntrusivePtr<BaseObject> createObject(const std::string& className) const;

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>> m_allocators;
};

} // namespace vexo::print2
