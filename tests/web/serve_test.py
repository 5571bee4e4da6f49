#!/usr/bin/env python3
"""make web-serve's server against clients that say nothing, say half, or say the wrong thing:
each is answered or timed out, and none holds up the others. Loopback only, short timeouts."""

import os
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
from serve import PageServer  # noqa: E402

IDLE = 0.4          # the server's idle timeout under test, seconds
PATIENCE = 5.0      # how long a client here waits for an answer before it counts as none
HALF_CLIENT_HELLO = bytes([0x16, 0x03, 0x01, 0x02, 0x00, 0x01, 0x00, 0x01, 0xfc, 0x03, 0x03])


def connect(server):
    s = socket.create_connection(("127.0.0.1", server.httpd.server_address[1]), timeout=PATIENCE)
    return s


def answer(s, data=None):
    """What the server sends back until it closes, or until PATIENCE runs out."""
    if data:
        s.sendall(data)
    got = b""
    try:
        while len(got) < 65536:
            chunk = s.recv(4096)
            if not chunk:
                break
            got += chunk
    except socket.timeout:
        got += b"<no answer>"
    except ConnectionResetError:
        pass
    return got


def status_of(got):
    return got.split(b"\r\n", 1)[0]


class Server(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="trundlo-serve-")
        with open(os.path.join(cls.folder, "index.html"), "w") as f:
            f.write("<!doctype html><title>t</title>\n")
        cls.tls = None
        if shutil.which("openssl"):
            cert, key = os.path.join(cls.folder, "c.pem"), os.path.join(cls.folder, "k.pem")
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days",
                            "1", "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert],
                           check=True, capture_output=True)
            cls.tls = (cert, key)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def serve(self, tls=False, **bounds):
        if tls and not self.tls:
            self.skipTest("no openssl to make a certificate")
        server = PageServer(self.folder, tls=self.tls if tls else None, idle_timeout=IDLE,
                            **bounds).__enter__()
        self.addCleanup(server.__exit__, None, None, None)
        return server

    def fetch(self, server):
        """The status line of a GET of index.html over the server's own scheme."""
        s = connect(server)
        if server.scheme == "https":
            context = ssl.create_default_context(cafile=self.tls[0])
            context.check_hostname = False
            s = context.wrap_socket(s)
        with s:
            return status_of(answer(s, b"GET /index.html HTTP/1.0\r\n\r\n"))

    def test_silent_and_half_spoken_clients_hold_up_no_one(self):
        for scheme in ("http", "https"):
            with self.subTest(scheme):
                server = self.serve(tls=scheme == "https")
                idle, half = connect(server), connect(server)
                half.sendall(HALF_CLIENT_HELLO if scheme == "https" else b"GET /index.ht")
                self.assertEqual(self.fetch(server), b"HTTP/1.0 200 OK")
                # Then both are closed once they have been quiet for the idle timeout.
                for s in (idle, half):
                    with s:
                        self.assertNotIn(b"<no answer>", answer(s))
                self.assertGreaterEqual(server.httpd.request_queue_size, 128)

    def test_connections_past_the_bound_are_closed_and_service_goes_on(self):
        server = self.serve(max_connections=3)
        held = [connect(server) for _ in range(6)]
        try:
            # Those past the bound are closed at once, not left open.
            closed = 0
            for s in held:
                s.settimeout(IDLE / 4)
                try:
                    closed += s.recv(1) == b""
                except (socket.timeout, ConnectionResetError):
                    pass
            self.assertGreaterEqual(closed, 3)
        finally:
            for s in held:
                s.close()
        deadline = time.monotonic() + PATIENCE
        while self.fetch(server) != b"HTTP/1.0 200 OK" and time.monotonic() < deadline:
            pass
        self.assertEqual(self.fetch(server), b"HTTP/1.0 200 OK")

    def test_bad_requests_get_a_400(self):
        plain, secure = self.serve(), self.serve(tls=True)
        cases = (("a raw NUL in the path", plain, b"GET /index.html\0 HTTP/1.0\r\n\r\n"),
                 ("an escaped NUL", plain, b"GET /index.html%00 HTTP/1.0\r\n\r\n"),
                 ("an escaped NUL over TLS", secure, None),
                 ("plain http to the TLS port", secure, b"GET /index.html HTTP/1.0\r\n\r\n"))
        for case, server, request in cases:
            with self.subTest(case):
                s = connect(server)
                if request is None:
                    context = ssl.create_default_context(cafile=self.tls[0])
                    context.check_hostname = False
                    s = context.wrap_socket(s)
                    request = b"GET /index.html%00 HTTP/1.0\r\n\r\n"
                with s:
                    self.assertIn(b" 400 ", status_of(answer(s, request)))


if __name__ == "__main__":
    unittest.main(verbosity=2)
