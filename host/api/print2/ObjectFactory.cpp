/*
 * Creates objects by class name through registered allocators. A later registration under the same
 * name replaces the earlier one, and an unknown name yields null.
 */
#include "vexo/print2/ObjectFactory.h"

namespace vexo::print2 {

void ObjectFactory::registerAllocator(std::string className, std::unique_ptr<ObjectAllocatorBase> allocator) {
    m_allocators[std::move(className)] = std::move(allocator);
}

BaseIntrusivePtr<BaseObject> ObjectFactory::createObject(const std::string& className) const {
    const auto entry = m_allocators.find(className);
    if (entry == m_allocators.end())
        return nullptr;
    // Creation and initialisation are separate allocator steps, and both must run before the
    // object is given out.
    auto object = entry->second->createInstance();
    entry->second->initInstance(*object);
    return object;
}

} // namespace vexo::print2
