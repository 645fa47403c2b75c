#pragma once

#include <string_view>

namespace vexo::bench {

/// One quantity, for the plug-in and for the floor.
struct Figures {
    double check;
    double floor;
    std::string_view unit;
};

/// What the plug-in's figure may be, as a multiple of the floor's.
struct Limit {
    enum Kind { atMost, atLeast } kind;
    double ratio;
};

/// Goes to standard output line by line, beginning with its heading.
class Table {
public:
    Table();

    void add(std::string_view measure, const Figures& figures, Limit limit);
    bool anyIsOver() const { return m_anyIsOver; }

private:
    bool m_anyIsOver = false;
};

} // namespace vexo::bench
