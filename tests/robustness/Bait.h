#pragma once

#include <string>

namespace vexo::test {

/// A file and a URL that notice when they are opened.
class Bait {
public:
    /// Throws std::system_error if either cannot be laid out.
    Bait();
    ~Bait();
    Bait(const Bait&) = delete;
    Bait& operator=(const Bait&) = delete;

    const std::string& path() const { return m_path; }
    const std::string& url() const { return m_url; }

    bool wasTaken() const;

private:
    std::string m_path;
    std::string m_url;
    int m_fileEvents;
    int m_server;
};

} // namespace vexo::test
