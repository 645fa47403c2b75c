/*
 * Lays out a temporary file and a listening socket on the loopback address, and asks the kernel
 * whether either was touched. The constructor sets up both, and wasTaken() looks at them without
 * using anything up, so a bait once taken stays taken.
 */
#include "tests/robustness/Bait.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace vexo::test {
namespace {

int checked(int result) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

} // namespace

Bait::Bait()
    : m_path(std::filesystem::temp_directory_path() / "bait-XXXXXX"), m_fileEvents(checked(inotify_init())),
      m_server(checked(socket(AF_INET, SOCK_STREAM, 0))) {
    // mkstemp writes the real name into m_path, which the watch needs. Its own opening comes
    // before the watch and is not noticed.
    close(checked(mkstemp(m_path.data())));
    checked(inotify_add_watch(m_fileEvents, m_path.c_str(), IN_OPEN));

    // The port is left at zero, so the kernel picks a free one, which getsockname reads back for
    // the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    checked(bind(m_server, reinterpret_cast<sockaddr*>(&address), size));
    checked(listen(m_server, 1));
    checked(getsockname(m_server, reinterpret_cast<sockaddr*>(&address), &size));
    m_url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/bait";
}

Bait::~Bait() {
    close(m_server);
    close(m_fileEvents);
    unlink(m_path.c_str());
}

bool Bait::wasTaken() const {
    // A timeout of zero asks without waiting. A connection shows up as readable although nobody
    // accepts it.
    pollfd sources[] = {{m_fileEvents, POLLIN}, {m_server, POLLIN}};
    return checked(poll(sources, std::size(sources), 0)) > 0;
}

} // namespace vexo::test
