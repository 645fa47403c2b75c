/*
 * Formats a log line in a string stream, with nested sections that can mute it. m_enabled is the
 * current state and m_outerStates keeps the state from before each open section, so every
 * pushCondition() needs its popCondition().
 */
#include "reader/Core/Text/LogRecord.h"

#include <locale>

namespace tarmeko_7_43 {

LogRecord::LogRecord(std::string_view start) {
    // Comes before the first insertion, so that numbers get a decimal point and no grouping.
    m_text.imbue(std::locale::classic());
    m_text << start;
}

LogRecord& LogRecord::operator<<(std::ostream& (*manipulator)(std::ostream&)) {
    m_text << manipulator;
    return *this;
}

LogRecord& LogRecord::setPrecision(int digits) {
    m_text.precision(digits);
    return *this;
}

LogRecord& LogRecord::setFixedPrecision2() {
    m_text << std::fixed;
    return setPrecision(2);
}

LogRecord& LogRecord::pushCondition(bool condition) {
    m_outerStates.push_back(m_enabled);
    return setCondition(condition);
}

LogRecord& LogRecord::setCondition(bool condition) {
    // An inner section cannot switch output on inside a muted one, and neither can
    // elseCondition().
    m_enabled = condition && enabledOutsideSection();
    return *this;
}

LogRecord& LogRecord::popCondition() {
    // Must come before the pop, since the last entry is the state to return to.
    m_enabled = enabledOutsideSection();
    if (!m_outerStates.empty())
        m_outerStates.pop_back();
    return *this;
}

std::string LogRecord::getIndentedText(std::size_t depth) const {
    return std::string(2 * depth, ' ') + getText();
}

} // namespace tarmeko_7_43
