"""A web server on loopback that can misbehave. Prints its two addresses, and ends with its standard input.

usage: server.py CERTIFICATE KEY
"""
import http.server
import json
import ssl
import sys
import threading
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def answer(self, status, body=b"", **headers):
        self.send_response(status)
        for name, value in {"Content_Length": len(body), **headers}.items():
            self.send_header(name.replace("_", "-"), str(value))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def serve(self):
        address = urllib.parse.urlsplit(self.path)
        body = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode()
        match address.path.split("/")[1:]:
            case ["echo"]:
                headers = {name.lower(): value for name, value in self.headers.items()}
                self.answer(200, json.dumps({"method": self.command, "headers": headers, "body": body}).encode())
            case ["status", status]:
                self.answer(int(status), "grüße".encode(), X_Mixed_Case="Value")
            case ["challenge"]:
                self.answer(401, b"who?", WWW_Authenticate='Basic realm="here"')
            case ["bytes", count]:
                self.answer(200, b"\xff" * int(count))
            case ["redirect", status]:
                self.answer(int(status), b"moved", Location=address.query)
            case ["circle"]:
                self.answer(302, Location="/circle")
            case ["cut-chunks"]:
                self.wfile.write(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n")
                self.close_connection = True
            case _:
                self.answer(200, b"half", Content_Length=8)
                self.close_connection = True

    do_GET = do_HEAD = do_POST = do_PATCH = do_PUT = do_DELETE = serve

    def log_message(self, *_):
        pass


plain, secure = (http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler) for _ in range(2))
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(*sys.argv[1:])
secure.socket = context.wrap_socket(secure.socket, server_side=True)
for server in plain, secure:
    threading.Thread(target=server.serve_forever, daemon=True).start()
print(f"http://127.0.0.1:{plain.server_port} https://127.0.0.1:{secure.server_port}", flush=True)
sys.stdin.read()
