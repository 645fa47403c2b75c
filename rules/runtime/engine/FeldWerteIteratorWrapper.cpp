/*
 * Puts tracing and an end check around an iterator that it owns. current() refuses to read behind
 * the end, while next() passes the step on without a check, so a loop asks hasNext() first.
 * Messages name the iterator by its address, which tells concurrent walks apart.
 */
#include "rules/runtime/engine/FeldWerteIteratorWrapper.h"

#include "rules/runtime/boundary/ILogger.h"

#include <sstream>
#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

std::string addressOf(const void* object) {
    // Inserting into a temporary stream gives back the string stream itself, not its base class,
    // so str() can be called on the result.
    return (std::ostringstream() << object).str();
}

} // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : m_logger(logger), m_iterator(std::move(iterator)) {
    // Asked before the message is put together, so that a disabled trace builds no strings.
    if (isTracing())
        m_logger->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + addressOf(m_iterator.get()));
}

const IIdentifier& FeldWerteIteratorWrapper::current() const {
    if (!hasNext()) {
        const std::string message = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                    addressOf(m_iterator.get()) +
                                    " abzufragen, aber dieser iterator ist nicht gueltig.";
        if (m_logger && m_logger->isErrorEnabled())
            m_logger->error(message);
        throw std::runtime_error(message);
    }
    const IIdentifier& identifier = m_iterator->getIdentifier();
    if (isTracing())
        m_logger->trace("Aktuelles Element des FeldWerteIterators @" + addressOf(m_iterator.get()) + " liefert <" +
                        addressOf(&identifier) + ">.");
    return identifier;
}

void FeldWerteIteratorWrapper::next() {
    if (isTracing())
        m_logger->trace("FeldWerteIterator @" + addressOf(m_iterator.get()) + " wird weitergeschaltet.");
    m_iterator->next();
}

bool FeldWerteIteratorWrapper::isTracing() const {
    return m_logger && m_logger->isTraceEnabled();
}

} // namespace ombrelrules_45_0
