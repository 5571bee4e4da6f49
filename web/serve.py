#!/usr/bin/env python3
"""Serves the browser build as a phone reaches it: make web-serve.

Only the page's own files (those at the top of the build folder with a page file's type), each
with its right MIME type and revalidated on every load so the service worker always sees the
newest build. 127.0.0.1 unless told another address (HOST=0.0.0.0 for a phone on the same
network); over TLS with a certificate and key the phone trusts."""

import argparse
import functools
import http.server
import os
import socket
import ssl
import sys
import threading
import urllib.parse

# Every type the page loads; nothing else in the build folder (its CMake and ninja files) is
# served.
PAGE_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}


# Pre-compressed copies written by the build (web/precompress.py), best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def encoded_file(path, accept_encoding):
    """The pre-compressed copy of `path` to send a client that sent `accept_encoding`, as
    (its path, its Content-Encoding), or None: the file as it is. A copy older than its file
    is left alone (a build caught halfway)."""
    taken = set()
    for part in (accept_encoding or "").split(","):
        name, _, params = part.strip().partition(";")
        if name and params.replace(" ", "") not in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
            taken.add(name.lower())
    for encoding, suffix in ENCODINGS:
        copy = path + suffix
        if encoding in taken and os.path.isfile(copy) and \
                os.path.getmtime(copy) >= os.path.getmtime(path):
            return copy, encoding
    return None


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = PAGE_TYPES

    def send_head(self):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path == "/":
            path = "/index.html"
        name = urllib.parse.unquote(path[1:])
        # No file name holds a control character; the path functions refuse a NUL outright.
        if any(ord(c) < 32 or ord(c) == 127 for c in name):
            self.send_error(400, "Not a file name")
            return None
        folder = os.path.realpath(self.directory)
        real = os.path.realpath(os.path.join(folder, name))
        if ("/" in name or name.startswith(".") or os.path.splitext(name)[1] not in PAGE_TYPES
                or os.path.dirname(real) != folder or not os.path.isfile(real)):
            self.send_error(404, "Not a file of the page")
            return None
        self.path = path
        encoded = encoded_file(real, self.headers.get("Accept-Encoding"))
        if encoded is None:
            return super().send_head()
        copy, encoding = encoded
        f = open(copy, "rb")
        self.send_response(200)
        self.send_header("Content-Type", PAGE_TYPES[os.path.splitext(name)[1]])
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(os.path.getmtime(real)))
        self.end_headers()
        return f

    def end_headers(self):
        # Revalidated on every load: the service worker keeps the files for offline play, and
        # the browser's own cache must never hand it an older build's.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()


class _Quiet(_Handler):
    def log_message(self, *args):
        pass


# A plain-http request to the TLS port gets this, not silence.
_NOT_TLS = (b"HTTP/1.1 400 Bad Request\r\nContent-Type: text/plain; charset=utf-8\r\n"
            b"Connection: close\r\nContent-Length: 32\r\n\r\nThis port speaks https, not http\n")
_TLS_HANDSHAKE = 0x16  # the first byte of a TLS record that opens a handshake


class _BoundedServer(http.server.ThreadingHTTPServer):
    """One thread a connection, at most `max_connections` of them; a connection that says
    nothing for `idle_timeout` seconds (before its request, inside it or between two) is
    closed. Over TLS the handshake runs in the connection's thread, under the same timeout, so
    a client that never finishes one holds up nobody else."""

    request_queue_size = 128

    def __init__(self, address, handler, idle_timeout, max_connections, tls_context):
        self.idle_timeout = idle_timeout
        self.tls_context = tls_context
        self.slots = threading.BoundedSemaphore(max_connections)
        super().__init__(address, handler)

    def process_request(self, request, client_address):
        # Past the bound a connection is closed at once: the threads and open files stay few,
        # and the ones held open by silent clients free up when their timeout runs out.
        if not self.slots.acquire(blocking=False):
            self.shutdown_request(request)
            return
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.slots.release()
            raise

    def process_request_thread(self, request, client_address):
        try:
            request.settimeout(self.idle_timeout)
            if self.tls_context:
                request = self._handshake(request)
            if request is not None:
                super().process_request_thread(request, client_address)
        except OSError:
            self.shutdown_request(request)
        finally:
            self.slots.release()

    def _handshake(self, request):
        """The connection over TLS, or None when it was answered or dropped here."""
        try:
            first = request.recv(1, socket.MSG_PEEK)
        except OSError:
            first = b""
        if not first:
            self.shutdown_request(request)
            return None
        if first[0] != _TLS_HANDSHAKE:
            try:
                request.sendall(_NOT_TLS)
            except OSError:
                pass
            self.shutdown_request(request)
            return None
        try:
            return self.tls_context.wrap_socket(request, server_side=True)
        except (OSError, ssl.SSLError):
            self.shutdown_request(request)
            return None


class PageServer:
    """The folder on `host` at `port` (0: a free one), in a thread while in a `with`.
    `idle_timeout` (seconds) and `max_connections` bound what silent clients can hold."""

    def __init__(self, folder, port=0, quiet=True, host="127.0.0.1", tls=None,
                 idle_timeout=20.0, max_connections=64):
        handler = functools.partial(_Quiet if quiet else _Handler, directory=folder)
        context = None
        self.scheme = "http"
        if tls:
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(*tls)
            self.scheme = "https"
        self.httpd = _BoundedServer((host, port), handler, idle_timeout, max_connections,
                                    context)
        self.host = host
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()

    def url(self, path="", host=None):
        host = host or ("127.0.0.1" if self.host in ("0.0.0.0", "") else self.host)
        return "%s://%s:%d/%s" % (self.scheme, host, self.httpd.server_address[1], path)


def network_address():
    """This machine's address on its network (the way out it would use), or None."""
    probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        probe.connect(("192.0.2.1", 9))  # no packet is sent: it only picks the route
        return probe.getsockname()[0]
    except OSError:
        return None
    finally:
        probe.close()


def main():
    parser = argparse.ArgumentParser(description="Serves the browser build (make web-serve).")
    parser.add_argument("folder", nargs="?", default="build-web")
    parser.add_argument("port", nargs="?", default="8000")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--cert", help="a PEM certificate: serve over TLS")
    parser.add_argument("--key", help="the certificate's PEM key")
    args = parser.parse_args()
    try:
        port = int(args.port)
        if not 0 < port < 65536:
            raise ValueError
    except ValueError:
        print("web-serve: the port is a number from 1 to 65535, not %r" % args.port)
        return 2
    if bool(args.cert) != bool(args.key):
        print("web-serve: TLS needs both a certificate (CERT=) and its key (KEY=)")
        return 2
    try:
        server = PageServer(args.folder, port, quiet=False, host=args.host,
                            tls=(args.cert, args.key) if args.cert else None)
    except (OSError, ssl.SSLError) as e:
        print("web-serve: cannot serve on %s:%d: %s" % (args.host, port, e))
        return 1
    if args.host in ("127.0.0.1", "localhost", "::1"):
        print("TRUNDLO on %s (this machine only; Ctrl-C stops)" % server.url("index.html"),
              flush=True)
    else:
        address = network_address() if args.host in ("0.0.0.0", "") else args.host
        print("TRUNDLO on %s for every machine on this network (Ctrl-C stops)"
              % server.url("index.html", address or "THIS-MACHINE"), flush=True)
        if server.scheme == "http":
            print("  A phone plays it over plain http, but installs it and plays offline only\n"
                  "  from a secure origin: see the README's \"Install it on a phone\".",
                  flush=True)
    try:
        server.httpd.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.httpd.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
