/*
 * Records the target's levels once, then routes each line to the target or to standard error.
 */
#include "rules/runtime/boundary/PluvLoggerImpl.h"

#include <iostream>

namespace ombrelrules_45_0 {

// The null test comes first in each condition, so a missing target is not called.
PluvLoggerImpl::PluvLoggerImpl(ILogger* ziel)
    : m_ziel(ziel), m_debug(ziel && ziel->isDebugEnabled()), m_info(ziel && ziel->isInfoEnabled()),
      m_trace(ziel && ziel->isTraceEnabled()), m_warn(!ziel || ziel->isWarnEnabled()),
      m_error(!ziel || ziel->isErrorEnabled()), m_fatal(!ziel || ziel->isFatalEnabled()) {}

void PluvLoggerImpl::schreibe(Writer writer, bool enabled, std::string_view prefix, const std::string& text) const {
    // With a target, the recorded level is not consulted here; the target decides for itself.
    if (m_ziel)
        (m_ziel->*writer)(text);
    else if (enabled)
        std::cerr << prefix << text << std::endl;
}

} // namespace ombrelrules_45_0
