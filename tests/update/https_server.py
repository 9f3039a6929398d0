#!/usr/bin/env python3
"""A small HTTPS server on 127.0.0.1 for the updater's tests.

Serves the files of a folder, and a few addresses that misbehave on purpose.
A second server on another port answers the same addresses over plain
http, so a redirect to it would work if the client followed it. Every
request is appended to "requests.log" in the folder as the path and
query, a tab, and the user agent. Prints the https port and the http port on one
line, then serves until it is ended.
"""
import http.server
import os
import ssl
import sys
import threading
import time
import urllib.parse

folder, cert, key = sys.argv[1:4]


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send_body(self, body, status=200, length=True):
        self.send_response(status)
        if length:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def serve_file(self, name):
        path = os.path.join(folder, name)
        if not name or name == "requests.log" or not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            self.send_body(f.read())

    def do_GET(self):
        with open(os.path.join(folder, "requests.log"), "a") as log:
            log.write(self.path + "\t" + self.headers.get("User-Agent", "") + "\n")
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/hang":
            # A good answer, but two minutes late.
            time.sleep(120)
            self.send_response(200)
            self.send_header("Content-Length", "4")
            self.end_headers()
            self.wfile.write(b"late")
        elif url.path.startswith("/status/"):
            self.send_error(int(url.path[len("/status/"):]))
        elif url.path == "/endless":
            # No length: the body ends only when the connection does.
            self.send_response(200)
            self.end_headers()
            chunk = b"x" * 65536
            try:
                for _ in range(2000):
                    self.wfile.write(chunk)
            except OSError:
                pass
        elif url.path == "/to-http":
            self.send_response(302)
            self.send_header("Location", "http://127.0.0.1:%d/update.txt" % plain.server_address[1])
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif url.path == "/to-https":
            self.send_response(302)
            self.send_header("Location", "https://127.0.0.1:%d/update.txt" % server.server_address[1])
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif url.path == "/download.php":
            names = urllib.parse.parse_qs(url.query).get("f", [""])
            if os.path.exists(os.path.join(folder, "download.php.off")):
                self.send_error(503)
            else:
                self.serve_file(names[0])
        else:
            self.serve_file(urllib.parse.unquote(url.path[1:]))


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
plain = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
plain.daemon_threads = True
threading.Thread(target=plain.serve_forever, daemon=True).start()
print(server.server_address[1], plain.server_address[1], flush=True)
server.serve_forever()
