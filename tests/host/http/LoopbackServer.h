/*
 * Gives tests a real TLS server inside their own process. A Certificate writes a key and a
 * certificate to disk, the LoopbackServer constructor loads both and starts a thread, and that
 * thread handles one connection at a time: handshake, request, fixed answer, close. The answer is
 * sent as raw bytes, so HttpAnswer is there to shape them into an HTTP response.
 */
#pragma once

#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

/// A certificate for "localhost" and 127.0.0.1, signed by itself, so that it is its own authority.
struct Certificate {
    // The process id keeps test programs that run at the same time out of each other's folder.
    std::string folder = std::filesystem::temp_directory_path() / ("pellucine-tls-" + std::to_string(getpid()));
    std::string cert = folder + "/cert.pem", key = folder + "/key.pem";

    Certificate() {
        std::filesystem::create_directories(folder);
        const std::string command =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost "
            "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
            key + " -out " + cert + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
    }
    ~Certificate() { std::filesystem::remove_all(folder); }
};

/// Answers every request on 127.0.0.1 with the same bytes, over TLS, until destroyed. Port 0 takes a free one.
class LoopbackServer {
public:
    LoopbackServer(const Certificate& certificate, std::string answer, int port = 0)
        : _answer(std::move(answer)), _context(SSL_CTX_new(TLS_server_method())) {
        SSL_CTX_use_certificate_chain_file(_context, certificate.cert.c_str());
        SSL_CTX_use_PrivateKey_file(_context, certificate.key.c_str(), SSL_FILETYPE_PEM);
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(_socket, 8) != 0)
            throw std::runtime_error("cannot listen on port " + std::to_string(port));
        socklen_t length = sizeof address;
        // With port 0 the kernel picks the port at bind, so the real number has to be read back
        // for Port().
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, since Serve uses the context and the listening socket at once.
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        _stopping = true;
        // Wakes the thread if it is blocked in accept, which then fails and lets Serve return. The
        // context is freed only after the join, because a connection in progress still uses it.
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
        _thread.join();
        SSL_CTX_free(_context);
    }

    int Port() const { return _port; }
    int Requests() const { return _requests; }

private:
    void Serve() {
        while (!_stopping) {
            const int client = accept(_socket, nullptr, nullptr);
            if (client < 0) return;
            SSL* tls = SSL_new(_context);
            SSL_set_fd(tls, client);
            // A client that breaks off the handshake, for example because it rejects the
            // certificate, gets no answer and is not counted.
            if (SSL_accept(tls) == 1) {
                std::string request;
                char buffer[1024];
                // Headers may arrive over several reads, so they are gathered until the blank line
                // that ends them. A body is not waited for.
                while (request.find("\r\n\r\n") == std::string::npos) {
                    const int got = SSL_read(tls, buffer, sizeof buffer);
                    if (got <= 0) break;
                    request.append(buffer, size_t(got));
                }
                // Counted before the answer goes out, so a client holding the answer already finds
                // its request in Requests().
                ++_requests;
                SSL_write(tls, _answer.data(), int(_answer.size()));
                SSL_shutdown(tls);
            }
            SSL_free(tls);
            close(client);
        }
    }

    std::string _answer;
    SSL_CTX* _context;
    int _socket = -1, _port = 0;
    std::atomic<int> _requests = 0;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

// HttpAnswer(404, "gone") announces a Content-Length of 4. "Connection: close" matches Serve,
// which answers once per connection.
inline std::string HttpAnswer(int status, std::string_view body) {
    return "HTTP/1.1 " + std::to_string(status) + " Whatever\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + std::string(body);
}
