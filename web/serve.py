#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 (never on other interfaces): make web-serve."""

import functools
import http.server
import sys
import threading


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")  # a rebuilt page is the page served
        super().end_headers()


class _Quiet(_Handler):
    def log_message(self, *args):
        pass


class PageServer:
    """The folder on 127.0.0.1 at `port` (0: a free one), in a thread while in a `with`."""

    def __init__(self, folder, port=0, quiet=True):
        handler = functools.partial(_Quiet if quiet else _Handler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()

    def url(self, path=""):
        return "http://127.0.0.1:%d/%s" % (self.httpd.server_address[1], path)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    try:
        port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
        if not 0 < port < 65536:
            raise ValueError
    except ValueError:
        print("web-serve: the port is a number from 1 to 65535, not %r" % sys.argv[2])
        return 2
    server = PageServer(folder, port, quiet=False)
    print("TRUNDLO on %s (this machine only; Ctrl-C stops)" % server.url("index.html"), flush=True)
    try:
        server.httpd.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.httpd.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
